/*
 * Lays out the rows of the routes list and its header through one helper, so their columns and
 * insets match. A tap either goes to the caller's callback or opens the details page, which needs
 * a Navigator around the widget and a route with an id.
 */
#include "pages/routes/RouteCard.h"

#include <QHBoxLayout>
#include <QMouseEvent>

#include "blocs/routes/RoutesBloc.h"
#include "models/UIRoute.h"
#include "pages/routes/RouteCardRules.h"
#include "pages/routes/RouteDetailsPage.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

// One stretch per text cell, indexed by routeRowCard, so a row may hold at most five texts; the
// arrow adds a sixth column of stretch 1, making 13 parts in all.
constexpr int kRouteColumnStretch[] = {2, 3, 2, 3, 2};

QWidget* routeRowCard(const QStringList& texts, const TextStyle& style, bool arrow, CornerRadii radii)
{
    auto* content = new QWidget();
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < texts.size(); ++i) {
        auto* label = ZizidTheme::label(texts[i], style);
        label->setObjectName(QStringLiteral("routeCell%1").arg(i));
        row->addWidget(label, kRouteColumnStretch[i]);
    }
    // The header gets an empty label here rather than none, so its columns take the same shares as
    // the rows'.
    row->addWidget(ZizidTheme::label(arrow ? QStringLiteral("›") : QString(), ZizidTheme::bodyText(15, 400, QColor(ZizidTheme::kGrey))), 1,
                   Qt::AlignRight);
    ZizidCardStyle s;
    s.margin = QMargins(1, 0, 1, 0);
    s.padding = QMargins(12, 10, 12, 10);
    s.borderRadius = radii;
    return new ZizidCard(content, s);
}

} // namespace

void openRouteDetails(QWidget* from, const RoutePageBlocs& blocs, const std::shared_ptr<UIRoute>& route)
{
    Navigator* nav = Navigator::of(from);
    if (!nav || !route || !route->id)
        return;
    // The bloc is pointed at this route before the page that listens to it is created.
    blocs.routes->setCurrentRouteId(*route->id);
    nav->push(new RouteDetailsPage(blocs, *route->id));
}

RouteCard::RouteCard(RoutePageBlocs blocs, std::shared_ptr<UIRoute> route, OnTap onTap, bool lastRow, QWidget* parent)
    : QWidget(parent), blocs_(std::move(blocs)), route_(std::move(route)), onTap_(std::move(onTap)), lastRow_(lastRow)
{
    setObjectName(QStringLiteral("routeCard"));
    setCursor(Qt::PointingHandCursor);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    // Uses route_ since the parameter was moved from; it must not be null, because cellTexts takes
    // a reference.
    col->addWidget(routeRowCard(routecard::cellTexts(*route_), ZizidTheme::bodyText(14, 600, Qt::black), true,
                                lastRow_ ? CornerRadii{0, 0, 10, 10} : CornerRadii::all(0)));
}

QWidget* RouteCard::header()
{
    return routeRowCard({QStringLiteral("Route"), QStringLiteral("Driver"), QStringLiteral("Truck"), QStringLiteral("License plate"),
                         QStringLiteral("POS")},
                        ZizidTheme::bodyText(14, 600, QColor(ZizidTheme::kGrey700)), false, CornerRadii{10, 10, 0, 0});
}

void RouteCard::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // Releasing outside the row cancels the tap.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    if (onTap_)
        onTap_(route_);
    else
        openRouteDetails(this, blocs_, route_);
}

} // namespace olp
