#include "pages/routes/RouteDetailsWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/routes/SchedulesBloc.h"
#include "models/Timestamps.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UITruck.h"
#include "models/UIVisit.h"
#include "pages/schedule/AddToRoutePage.h"
#include "ui/Navigator.h"
#include "ui/TickingLabel.h"
#include "ui/pickers/PosPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ShrinkToFitLabel.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

const QString kNotAssigned = QStringLiteral("Not Assigned");

// A round account figure: grey for a route without driver, the brand colour otherwise.
class Avatar : public QWidget {
public:
    Avatar(bool assigned, QWidget* parent) : QWidget(parent), assigned_(assigned) { setFixedSize(40, 40); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(assigned_ ? ZizidTheme::kBrand : ZizidTheme::kGrey));
        p.drawEllipse(rect());
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(13, 7, 14, 14));
        p.drawChord(QRectF(7, 23, 26, 22), 0, 180 * 16);
    }

private:
    bool assigned_;
};

} // namespace

QString routeSubtitle(const UIRoute& route)
{
    const QString driver = route.driverName.value_or(QString());
    QString text = driver == kNotAssigned ? QStringLiteral("No driver assigned") : driver;
    if (route.truck && !route.truck->code.isEmpty())
        text += QStringLiteral(", ") + route.truck->code + QStringLiteral(", ") + route.truck->licensePlate;
    else
        text += QStringLiteral(", No truck assigned");
    return text;
}

int completedVisits(const UIRoute& route)
{
    int done = 0;
    if (route.todayVisits)
        for (const auto& v : *route.todayVisits)
            if (v && v->status.compare(QLatin1String("completed"), Qt::CaseInsensitive) == 0)
                ++done;
    return done;
}

RouteTitle::RouteTitle(const UIRoute& route, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("routeTitle"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new Avatar(route.driverName.value_or(kNotAssigned) != kNotAssigned, this));
    auto* text = new QVBoxLayout();
    text->setSpacing(2);
    text->addWidget(ZizidTheme::label(route.code, ZizidTheme::bodyText(18, 400, Qt::black), this));
    subtitle_ = ZizidTheme::label(routeSubtitle(route), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey600)), this);
    subtitle_->setObjectName(QStringLiteral("routeSubtitle"));
    text->addWidget(subtitle_);
    row->addLayout(text, 1);
    auto* countCol = new QVBoxLayout();
    countCol->setSpacing(0);
    count_ = ZizidTheme::label(QString::number(route.allPoses ? route.allPoses->size() : 0), ZizidTheme::bodyText(22, 400, Qt::black), this);
    count_->setAlignment(Qt::AlignCenter);
    countCol->addWidget(count_);
    auto* pos = ZizidTheme::label(QStringLiteral("POS"), ZizidTheme::bodyText(15), this);
    pos->setAlignment(Qt::AlignCenter);
    countCol->addWidget(pos);
    row->addLayout(countCol);
}

QString RouteTitle::subtitle() const
{
    return subtitle_->text();
}

QString RouteTitle::count() const
{
    return count_->text();
}

RouteProgressBar::RouteProgressBar(const UIRoute& route, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("routeProgressBar"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    const int due = route.todayPoses ? static_cast<int>(route.todayPoses->size()) : 0;
    const int all = route.allPoses ? static_cast<int>(route.allPoses->size()) : 0;
    if (due == 0 && all == 0) {
        text_ = ZizidTheme::label(QStringLiteral("No planned visits"), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), this);
        col->addWidget(text_, 0, Qt::AlignRight);
        return;
    }
    const int done = completedVisits(route);
    auto* line = new QHBoxLayout();
    if (route.routeStartedAt) {
        const qint64 elapsed = route.routeStartedAt->msecsTo(Platform::instance().clock().now());
        line->addWidget(new TickingLabel(elapsed, ZizidTheme::bodyText(16, 400, Qt::black), this));
    }
    line->addStretch(1);
    text_ = ZizidTheme::label(QStringLiteral("%1/%2").arg(done).arg(due), ZizidTheme::bodyText(16, 400, Qt::black), this);
    line->addWidget(text_);
    col->addLayout(line);
    bar_ = new QProgressBar(this);
    bar_->setTextVisible(false);
    bar_->setFixedHeight(15);
    bar_->setRange(0, 1000);
    bar_->setValue(due > 0 ? done * 1000 / due : 0);
    bar_->setStyleSheet(QStringLiteral("QProgressBar { background: #EEEEEE; border: none; border-radius: 4px; }"
                                       "QProgressBar::chunk { background: #4CAF50; border-radius: 4px; }"));
    col->addWidget(bar_);
}

QString RouteProgressBar::text() const
{
    return text_->text();
}

AddPosPage::AddPosPage(std::shared_ptr<UIRoute> route, QWidget* parent) : QWidget(parent), route_(std::move(route))
{
    setObjectName(QStringLiteral("addPosPage"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    auto routeRef = route_;
    QWidget* self = this;
    col->addWidget(new PosPicker([routeRef, self](const UIPosPtr& pos) {
        if (!pos || !routeRef || !routeRef->id)
            return;
        auto schedules = blocProvider().schedules();
        schedules->setRouteId(*routeRef->id);
        schedules->setPosId(pos->id);
        if (Navigator* nav = Navigator::of(self))
            nav->push(scheduleRangesPage(pos, routeRef, {}));
    }));
}

} // namespace olp
