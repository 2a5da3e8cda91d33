#pragma once

// The pieces the pages of a product across points of sale share: the product's picture
// with its code and default price, and the point-of-sale type chip of the shared filter.

#include <memory>

#include <QWidget>

#include "ui/EditDialog.h"

class QPushButton;

namespace olp {

class ProductsBloc;
class UIProduct;

// The picture (70 wide, 3:4), "Product Code" and "Default Price" of the product.
QWidget* placementProductHeader(const std::shared_ptr<UIProduct>& product, QWidget* parent = nullptr);

// "POS Type", or the chosen types' names; the cross clears the filter, a tap opens the
// type picker whose Done sets it.
class PosTypeFilterChip : public QWidget {
    Q_OBJECT
public:
    explicit PosTypeFilterChip(std::shared_ptr<ProductsBloc> bloc, QWidget* parent = nullptr);
    ~PosTypeFilterChip() override;
    QPushButton* chip() const { return chip_; }
    QPushButton* clearButton() const { return clear_; }

private:
    std::shared_ptr<ProductsBloc> bloc_;
    QPushButton* chip_ = nullptr;
    QPushButton* clear_ = nullptr;
    EditDialogHandle dialog_;
};

} // namespace olp
