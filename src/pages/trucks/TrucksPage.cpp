/*
 * Stacks an app bar over a TrucksGrid that takes the remaining height. The grid gets no tap
 * handler, so a tapped row goes to openTruckDetails, while "Add" opens the editor with a null
 * truck.
 */
#include "pages/trucks/TrucksPage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/trucks/TrucksGrid.h"
#include "pages/trucks/EditTruckPage.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

TrucksPage::TrucksPage(TrucksBlocs blocs, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("trucksPage"));
    // A QWidget subclass paints a style sheet background only with this attribute. The id selector
    // below keeps the grey off the child widgets.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ZizidTheme::themed(QStringLiteral("#trucksPage { background: $grey200; }")));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.showPinsDashboard = false;
    auto* title = new QLabel(QStringLiteral("Trucks"));
    ZizidTheme::appText(18, Qt::black, 500).applyTo(title);
    bar.title = title;
    auto* add = new QPushButton(QStringLiteral("Add"));
    add->setObjectName(QStringLiteral("addTruck"));
    add->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; padding: 8px; }")));
    // Only the trucks bloc is copied into the click handler.
    auto trucks = blocs.trucks;
    connect(add, &QPushButton::clicked, this, [this, trucks]() { openTruckEditor(this, trucks, nullptr); });
    bar.notCombinedActions = {add};
    col->addWidget(new ZizidAppBar(bar, this));
    grid_ = new TrucksGrid(blocs, {}, this);
    col->addWidget(grid_, 1);
}

} // namespace olp
