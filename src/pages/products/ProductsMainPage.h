#pragma once

// ProductsMainPage: the "Products" page: every product as a card in the category search,
// "Save to XLS", "Add Product" and "Make Price Change".

#include <memory>

#include "models/UIProduct.h"
#include "pages/products/ProductPageBlocs.h"
#include "ui/shell/ShellPage.h"

class QPushButton;

namespace olp {

class LazyScrollView;
class ProductsBloc;

class ProductsMainPage : public ShellPage {
    Q_OBJECT
public:
    explicit ProductsMainPage(ProductPageBlocs blocs, QWidget* parent = nullptr);

    QPushButton* action(const QString& text) const;
    LazyScrollView* grid() const { return grid_; }

    // Writes every active product of the catalogue into a workbook and saves it; the
    // progress overlay closes whatever happens.
    void saveToXls();

private:
    ProductPageBlocs blocs_;
    std::shared_ptr<ProductsBloc> bloc_;
    QList<QPushButton*> actions_;
    LazyScrollView* grid_ = nullptr;
};

} // namespace olp
