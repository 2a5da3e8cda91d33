#pragma once

// ProductPriceAdjustmentPreviewPage: every placement that will change, with its current
// and new price and the deviation, searchable.

#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "blocs/products/ProductPriceAdjustmentBloc.h"
#include "pages/products/product_adjustment/PriceAdjustmentTexts.h"

class QLabel;
class QLineEdit;

namespace olp {

class AppTable;
class AppTableGroup;

class ProductPriceAdjustmentPreviewPage : public QWidget {
    Q_OBJECT
public:
    explicit ProductPriceAdjustmentPreviewPage(std::shared_ptr<ProductPriceAdjustmentBloc> bloc, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return search_; }
    AppTable* table() const { return table_; }
    const ProductPricePlacementList& shownRows() const;
    bool showsNoItems() const;

private:
    void showRows();

    std::shared_ptr<ProductPriceAdjustmentBloc> bloc_;
    // The rows shown, copied from the list searched when asked for.
    mutable std::optional<ProductPricePlacementList> shown_;
    // The table's row objects, one per row of the list searched and made when first shown,
    // so that a row still in view keeps its cells while the search changes.
    std::vector<std::shared_ptr<AppTableGroup>> rowObjects_;
    // The bloc's rows, searched a keystroke at a time.
    adjustmenttexts::PlacementsSearch rowsSearch_;
    bool anyRows_ = false;
    // The rows the table shows: the list searched and the positions found in it.
    std::shared_ptr<const ProductPricePlacementList> shownFrom_;
    std::vector<std::size_t> shownFound_;
    QLineEdit* search_ = nullptr;
    QLabel* empty_ = nullptr;
    AppTable* table_ = nullptr;
};

} // namespace olp
