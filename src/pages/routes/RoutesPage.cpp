/*
 * Stacks an app bar with a title and an "Add" button over the routes grid. The grid takes all the
 * remaining height and works on the blocs handed in.
 */
#include "pages/routes/RoutesPage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/routes/RoutesGrid.h"
#include "pages/routes/RoutesPages.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

RoutesPage::RoutesPage(RoutePageBlocs blocs, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("routesPage"));
    setAutoFillBackground(true);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.showPinsDashboard = false;
    auto* title = new QLabel(QStringLiteral("Routes"));
    ZizidTheme::appText(18, Qt::black, 500).applyTo(title);
    bar.title = title;
    auto* add = new QPushButton(QStringLiteral("Add"));
    add->setObjectName(QStringLiteral("addRoute"));
    add->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; padding: 8px; }")));
    // A null route asks the editor for a new one. The false makes the truck required here, unlike
    // the "Add Route" action of the settings pane.
    connect(add, &QPushButton::clicked, this, [this]() { openRouteEditor(this, nullptr, false); });
    bar.notCombinedActions = {add};
    col->addWidget(new ZizidAppBar(bar, this));
    // The empty tap handler leaves taps to the card's own handling.
    grid_ = new RoutesGrid(std::move(blocs), {}, this);
    col->addWidget(grid_, 1);
}

} // namespace olp
