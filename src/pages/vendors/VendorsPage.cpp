/*
 * Stacks an app bar above a VendorsGrid that takes the remaining height. The page holds no vendor
 * data itself: the bloc is handed to the grid and to the editor behind the bar's button.
 */
#include "pages/vendors/VendorsPage.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "pages/vendors/VendorsGrid.h"
#include "pages/vendors/EditVendorPage.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

VendorsPage::VendorsPage(std::shared_ptr<VendorsBloc> bloc, std::shared_ptr<ProductsBloc> products, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("vendorsPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ZizidTheme::themed(QStringLiteral("#vendorsPage { background: $grey200; }")));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.showPinsDashboard = false;
    auto* add = new QPushButton(QStringLiteral("Add Vendor"));
    add->setObjectName(QStringLiteral("addVendor"));
    add->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; padding: 8px; }")));
    // The null vendor means the editor is opened without an existing one to edit.
    connect(add, &QPushButton::clicked, this, [this, bloc]() { openVendorEditor(this, bloc, nullptr); });
    bar.notCombinedActions = {add};
    col->addWidget(new ZizidAppBar(bar, this));
    // The empty handler makes a tap open the details from the grid itself, inside whichever
    // navigator holds this page.
    grid_ = new VendorsGrid(bloc, std::move(products), {}, this);
    col->addWidget(grid_, 1);
}

} // namespace olp
