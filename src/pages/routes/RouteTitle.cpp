/*
 * Builds the heading of a route's details: a painted driver figure, the code above the subtitle,
 * and the count of points of sale at the right. The route is read only during construction and no
 * reference to it is kept, so a changed route needs a new title.
 */
#include "pages/routes/RouteTitle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "models/UIRoute.h"
#include "pages/routes/RouteDetailsRules.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// A round account figure: grey for a route without driver, the brand colour otherwise.
class RouteDriverAvatar : public QWidget {
public:
    RouteDriverAvatar(bool assigned, QWidget* parent) : QWidget(parent), assigned_(assigned) { setFixedSize(40, 40); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(assigned_ ? ZizidTheme::kBrand : ZizidTheme::kGrey));
        p.drawEllipse(rect());
        p.setBrush(Qt::white);
        // The head is centred: 13 + 14 + 13 makes the 40 pixel width, and it ends at y 21, two
        // pixels above the shoulders.
        p.drawEllipse(QRectF(13, 7, 14, 14));
        // Angles are in sixteenths of a degree, so 180 * 16 paints the upper half of the ellipse.
        // The shoulders span y 23 to 34 and their corners stay inside the round background.
        p.drawChord(QRectF(7, 23, 26, 22), 0, 180 * 16);
    }

private:
    bool assigned_;
};

} // namespace

RouteTitle::RouteTitle(const UIRoute& route, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("routeTitle"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new RouteDriverAvatar(routeHasDriver(route), this));
    auto* text = new QVBoxLayout();
    text->setSpacing(2);
    text->addWidget(ZizidTheme::label(route.code, ZizidTheme::bodyText(18, 400, Qt::black), this));
    subtitle_ = ZizidTheme::label(routeSubtitle(route), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey600)), this);
    subtitle_->setObjectName(QStringLiteral("routeSubtitle"));
    text->addWidget(subtitle_);
    // The stretch gives the spare width to the text column, which keeps the count at the right
    // edge.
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

} // namespace olp
