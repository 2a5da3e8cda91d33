#pragma once

// The pieces the pages of a product across points of sale share (its placements, its
// inventories): the white page, the bar's back arrow, the product's picture with its code
// and default price, the filters' row with the point-of-sale type chip and the search, and
// the table in its card behind the progress while the rows load.

#include <functional>
#include <memory>

#include <QWidget>

#include "ui/EditDialog.h"

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class QVBoxLayout;

namespace olp {

class AppTable;
class ProductsBloc;
class UIProduct;

// The page on white, and its column without margins.
QVBoxLayout* whitePlacementsColumn(QWidget* page);

// The bar's title ("<product> <what>") and its back arrow, with their object names.
QLabel* placementsBarTitle(const std::shared_ptr<UIProduct>& product, const QString& what, const QString& objectName);
QPushButton* placementsBackButton(const QString& objectName, QObject* context, std::function<void()> back);

// The row under the product's header, right-aligned: the type chip and a 300-wide search
// field that lets go of the focus when it is emptied, each change handed on.
struct PlacementsFilters {
    QHBoxLayout* row = nullptr;
    QPushButton* posTypeChip = nullptr;
    QLineEdit* search = nullptr;
};
PlacementsFilters placementsFilters(const std::shared_ptr<ProductsBloc>& bloc, const QString& searchName, QObject* context,
                                    std::function<void(const QString&)> changed);

// The progress (page 0) and the table in its card (page 1).
struct PlacementsBody {
    QStackedLayout* stack = nullptr;
    AppTable* table = nullptr;
};
PlacementsBody placementsBody(const QString& tableName);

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
