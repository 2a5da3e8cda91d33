/*
 * Builds the parts of the route details view from a route: title line, progress, tag chips,
 * point-of-sale cards and the picker that starts scheduling a point. The free functions derive
 * texts and counts, and the widget constructors read the route once, so a widget has to be
 * recreated to show a change. Chips and card lines carry object names that the text accessors
 * search for, so the two must change together. Taps leave through the page openers or the
 * navigator, with the schedules bloc set up before the next page is made.
 */
#include "pages/routes/RouteDetailsWidgets.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QSet>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/routes/SchedulesBloc.h"
#include "models/Timestamps.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "models/UITruck.h"
#include "models/UIVisit.h"
#include "pages/routes/AddToRoutePage.h"
#include "ui/Navigator.h"
#include "ui/TickingLabel.h"
#include "ui/pickers/PosPicker.h"
#include "ui/pickers/PosTypePicker.h"
#include "ui/shell/PageOpeners.h"
#include "ui/tags/StatusTags.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/ShrinkToFitLabel.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

// Driver name that stands for no driver; compared exactly, including case.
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
        // Shoulders: Qt counts angles in sixteenths of a degree, so 180 * 16 is half a turn from
        // the right edge over the top. The chord's flat side lies at y 34, the middle of the
        // 22-high box starting at 23.
        p.drawChord(QRectF(7, 23, 26, 22), 0, 180 * 16);
    }

private:
    bool assigned_;
};

} // namespace

// Driver and truck are handled separately: "Not Assigned" with no truck gives "No driver assigned,
// No truck assigned". A truck whose code is empty counts as no truck, and its plate is then left
// out.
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

// The set keeps each id once, so a point in both lists isn't counted twice: ids 1, 2 today and 2,
// 3 in all give 3. Absent lists and null entries are skipped.
int routePosCount(const UIRoute& route)
{
    QSet<int> ids;
    for (const auto* list : {&route.todayPoses, &route.allPoses})
        if (*list)
            for (const auto& pos : **list)
                if (pos)
                    ids.insert(pos->id);
    return static_cast<int>(ids.size());
}

QStringList routeTagChipTexts(const UIRoute& route)
{
    QStringList out;
    for (const auto& [category, values] : route.tags)
        for (const auto& value : values)
            out << category + QStringLiteral(": ") + value;
    return out;
}

RouteTagsLine::RouteTagsLine(const UIRoute& route, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("routeTags"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    auto* label = ZizidTheme::label(QStringLiteral("Tags"), ZizidTheme::bodyText(15, 400, QColor(ZizidTheme::kGrey)), this);
    row->addWidget(label, 0, Qt::AlignTop);
    auto* chips = new QWidget(this);
    auto* flow = new FlowLayout(chips, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const auto& text : routeTagChipTexts(route)) {
        auto* chip = ZizidTheme::label(text, ZizidTheme::bodyText(14, 400, Qt::black), chips);
        // chipTexts() finds the chips by this name, which also keeps the "Tags" label out of its
        // result.
        chip->setObjectName(QStringLiteral("routeTagChip"));
        chip->setStyleSheet(QStringLiteral("QLabel { background: #EEEEEE; border-radius: 14px; padding: 4px 12px; }"));
        flow->addWidget(chip);
    }
    row->addWidget(chips, 1);
}

QStringList RouteTagsLine::chipTexts() const
{
    QStringList out;
    for (const auto* chip : findChildren<QLabel*>(QStringLiteral("routeTagChip")))
        out << chip->text();
    return out;
}

RouteTitle::RouteTitle(const UIRoute& route, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("routeTitle"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // A route without a driver name gets the marker as fallback, so it is drawn as unassigned just
    // like the marker itself.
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
    count_ = ZizidTheme::label(QString::number(routePosCount(route)), ZizidTheme::bodyText(22, 400, Qt::black), this);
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

// Shows either a plain notice or a count with a bar, depending on the route's lists; text_ is set
// on both paths, so text() works after either.
RouteProgressBar::RouteProgressBar(const UIRoute& route, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("routeProgressBar"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    const int due = route.todayPoses ? static_cast<int>(route.todayPoses->size()) : 0;
    const int all = route.allPoses ? static_cast<int>(route.allPoses->size()) : 0;
    // The notice needs both lists empty. With nothing due today but points in the full list, the
    // count and an empty bar are still shown.
    if (due == 0 && all == 0) {
        text_ = ZizidTheme::label(QStringLiteral("No planned visits"), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), this);
        col->addWidget(text_, 0, Qt::AlignRight);
        return;
    }
    const int done = completedVisits(route);
    auto* line = new QHBoxLayout();
    if (route.routeStartedAt) {
        // Milliseconds from the route's start to now, read once here and positive once the start
        // has passed.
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
    // The bar runs in thousandths: 3 of 5 done gives 600. Integer division rounds down, so 1 of 3
    // gives 333, and the check avoids dividing by zero when nothing is due.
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
        // The shared bloc gets route and point before scheduleRangesPage() is called, so it has
        // been given this pair when the new page is built.
        auto schedules = blocProvider().schedules();
        schedules->setRouteId(*routeRef->id);
        schedules->setPosId(pos->id);
        if (Navigator* nav = Navigator::of(self))
            nav->push(scheduleRangesPage(pos, routeRef, {}));
    }));
}

// The starting blank stands for no filter and has to be tested first, since otherwise it would
// match only codes containing a blank. An empty search passes everything, and "r5" finds "AR51".
bool routePosPasses(const UIPos& pos, const QString& search)
{
    if (search == QLatin1String(" "))
        return true;
    return pos.code.toLower().contains(search.toLower());
}

namespace {

// The fill of a completed visit: green on grey with the percentage over it.
class FillBar : public QWidget {
public:
    FillBar(double ratio, QWidget* parent) : QWidget(parent), ratio_(ratio) { setFixedSize(100, 14); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0xFFE0E0E0));
        // A ratio of 0 is still drawn as a sliver, 5 of the 100 pixels. Others are limited to 0 to
        // 1, so 1.2 fills the bar without running past it.
        const double shown = ratio_ == 0 ? 0.05 : std::clamp(ratio_, 0.0, 1.0);
        p.fillRect(QRectF(0, 0, width() * shown, height()), QColor(0xFF4CAF50));
        QFont f = font();
        f.setPointSizeF(10);
        p.setFont(f);
        p.setPen(Qt::white);
        // Uses the unclamped ratio, so 0 reads "0.00%" over its sliver and 1.2 reads "120.00%".
        p.drawText(rect(), Qt::AlignCenter, QString::number(ratio_ * 100, 'f', 2) + QLatin1Char('%'));
    }

private:
    double ratio_;
};

} // namespace

// completed_ can be true only with a visit present, and every later read of visit stands behind
// it, so a null visit is fine; pos must not be null.
RoutePosCard::RoutePosCard(std::shared_ptr<UIPos> pos, bool today, std::shared_ptr<UIVisit> visit, QWidget* parent)
    : QWidget(parent), pos_(std::move(pos)), today_(today)
{
    setObjectName(QStringLiteral("routePosCard"));
    // A QWidget subclass paints its style sheet background only with this attribute; the id
    // selector keeps the white box off the child labels.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#routePosCard { background: white; border-radius: 6px; }"));
    setFixedHeight(210);
    setMaximumWidth(400);
    setMinimumWidth(260);
    setCursor(Qt::PointingHandCursor);
    // The backend writes the status in either case.
    completed_ = today_ && visit && visit->status.compare(QLatin1String("Completed"), Qt::CaseInsensitive) == 0;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    auto* left = new QVBoxLayout();
    left->setSpacing(2);
    // Lines added here share the object name that texts() looks up, so a text added in another way
    // would be missing there.
    const auto line = [this, left](const QString& text, const TextStyle& style, int lines) {
        auto* l = new ShrinkToFitLabel(text, style, lines, this);
        l->setObjectName(QStringLiteral("routePosCardText"));
        left->addWidget(l);
    };
    line(pos_->code, ZizidTheme::bodyText(16, 600, Qt::black), 1);
    line(pos_->customerLocation ? QString::fromStdString(pos_->customerLocation->title()) : QString(),
         ZizidTheme::bodyText(18, 400, Qt::black), 1);
    line(pos_->title, ZizidTheme::bodyText(16, 400, Qt::black), 1);
    line(pos_->address.value_or(QString()), ZizidTheme::bodyText(16, 400, QColor(0xFF9E9E9E)), 3);
    if (completed_)
        line(QStringLiteral("Bag ") + (visit->cashBagNumber.isEmpty() ? QStringLiteral("-") : visit->cashBagNumber),
             ZizidTheme::bodyText(15, 400, Qt::black), 1);
    left->addStretch(1);
    row->addLayout(left, 1);
    auto* right = new QVBoxLayout();
    right->setSpacing(6);
    // The type is dereferenced inside, so this relies on an unset type giving no colour.
    if (const auto colour = UIPosType::posTypeToUiColor(pos_->posType)) {
        auto* box = new QLabel(PosTypePicker::label(*pos_->posType).left(1), this);
        box->setObjectName(QStringLiteral("routePosType"));
        box->setFixedSize(30, 25);
        box->setAlignment(Qt::AlignCenter);
        box->setStyleSheet(QStringLiteral("QLabel { background: %1; color: white; border-radius: 3px; font-weight: 600; }")
                               .arg(QColor(*colour).name()));
        right->addWidget(box, 0, Qt::AlignRight);
    }
    if (today_)
        right->addWidget(completed_ ? new BorderedLabel(QStringLiteral("Completed"), QColor(0xFF4CAF50), true, 12, 6, this)
                                    : new BorderedLabel(QStringLiteral("Scheduled"), QColor(0xFFFF9800), true, 12, 6, this),
                         0, Qt::AlignRight);
    if (completed_)
        right->addWidget(new FillBar(visit->filledToParEnd, this), 0, Qt::AlignRight);
    right->addStretch(1);
    if (completed_) {
        if (visit->stockout)
            right->addWidget(new BorderedLabel(QStringLiteral("Stockout"), QColor(0xFFDB2800), false, 12, 6, this), 0, Qt::AlignRight);
        if (visit->hasActualPlanogram)
            right->addWidget(new BorderedLabel(QStringLiteral("Planogram"), QColor(0xFF3F51B5), false, 12, 6, this), 0, Qt::AlignRight);
        // Shown only if the point has hasDex set and the visit has neither a refId nor a
        // dexFileId; either one is enough to drop the badge.
        if (pos_->hasDex && visit->refId.isEmpty() && visit->dexFileId == 0)
            right->addWidget(new BorderedLabel(QStringLiteral("Missing DEX"), QColor(0xFFF44336), true, 12, 6, this), 0, Qt::AlignRight);
    }
    row->addLayout(right);
}

// Returns the left column's lines first and then the badges; the type letter is a plain QLabel and
// isn't included.
QStringList RoutePosCard::texts() const
{
    QStringList out;
    for (auto* l : findChildren<ShrinkToFitLabel*>(QStringLiteral("routePosCardText")))
        out << l->text();
    for (auto* b : findChildren<BorderedLabel*>())
        out << b->text();
    return out;
}

void RoutePosCard::mouseReleaseEvent(QMouseEvent* event)
{
    // The opener is a hook that may be unset, so it is tested before use, and a tap without one
    // does nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && pageOpeners().openPointOfSale)
        pageOpeners().openPointOfSale(this, pos_->id);
}

} // namespace olp
