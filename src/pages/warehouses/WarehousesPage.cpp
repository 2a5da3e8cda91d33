/*
 * Puts together the "Warehouses" page: a title and an "Add Warehouse" button for the bar, and the
 * grid as the body. The grid gets no tap handler here, so its onTap stays the empty default.
 */
#include "pages/warehouses/WarehousesPage.h"

#include <QLabel>
#include <QPushButton>

#include "pages/warehouses/WarehousesGrid.h"
#include "pages/warehouses/WarehousesPages.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

WarehousesPage::WarehousesPage(std::shared_ptr<WarehousesBloc> bloc, QWidget* parent) : ShellPage(parent)
{
    setObjectName(QStringLiteral("warehousesPage"));
    auto* add = new QPushButton(QStringLiteral("Add Warehouse"));
    add->setObjectName(QStringLiteral("addWarehouse"));
    add->setCursor(Qt::PointingHandCursor);
    add->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; padding: 8px 12px; font-size: 16px; color: black; }"));
    connect(add, &QPushButton::clicked, this, [this]() {
        // The menu that holds the button is closed first, so it does not stay open behind the
        // editor.
        if (bar())
            bar()->closeMenu();
        // A null warehouse makes the editor start a new one.
        openWarehouseEditor(this, nullptr);
    });
    setBar(ZizidTheme::label(QStringLiteral("Warehouses"), ZizidTheme::appText(20, Qt::black, 500)), {add});
    grid_ = new WarehousesGrid(std::move(bloc));
    setBody(grid_);
}

} // namespace olp
