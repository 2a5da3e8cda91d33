/*
 * Stacks an app bar over the families grid and lets the bar's button open the editor for a new
 * family. Grid and button work on the same bloc, so both use one editing state.
 */
#include "pages/products/ProductFamiliesPage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/products/ProductsBloc.h"
#include "pages/products/ProductFamiliesGrid.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

ProductFamiliesPage::ProductFamiliesPage(std::shared_ptr<ProductsBloc> bloc, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("productFamiliesPage"));
    setAutoFillBackground(true);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.showPinsDashboard = false;
    auto* title = new QLabel(QStringLiteral("Product Families"));
    ZizidTheme::appText(18, Qt::black, 500).applyTo(title);
    bar.title = title;
    auto* add = new QPushButton(QStringLiteral("Add Product Family"));
    add->setObjectName(QStringLiteral("addProductFamily"));
    add->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; padding: 8px; }")));
    // The null family selects the create path of openFamilyEditor. The lambda holds its own shared
    // reference, as the page has no bloc member, and the connection ends with the page or the
    // button.
    connect(add, &QPushButton::clicked, this, [this, bloc]() { openFamilyEditor(this, bloc, nullptr); });
    bar.notCombinedActions = {add};
    col->addWidget(new ZizidAppBar(bar, this));
    grid_ = new ProductFamiliesGrid(bloc, this);
    // The stretch gives the grid the height the bar leaves over.
    col->addWidget(grid_, 1);
}

} // namespace olp
