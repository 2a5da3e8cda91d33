#pragma once

// ProductPriceAdjustmentPage ("Make Price Change"): the family, products, customers and
// points of sale whose placements change, each row offered once the row above has a value,
// then the mode ("Price Change" or "Enhanced Price Change", "By Percent") and the number.
// Every row shows the price adjustment bloc's state; the page clears it when it opens.
//
// ProductPriceAdjustmentPreviewPage: every placement that will change, with its current
// and new price and the deviation, searchable.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "blocs/products/ProductPriceAdjustmentBloc.h"
#include "core/rx/Subscription.h"
#include "pages/products/product_adjustment/PriceAdjustmentTexts.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace olp {

class AppTable;
class AppTableGroup;

class ProductPriceAdjustmentPage : public QWidget {
    Q_OBJECT
public:
    explicit ProductPriceAdjustmentPage(std::shared_ptr<ProductPriceAdjustmentBloc> bloc, QWidget* parent = nullptr);
    ~ProductPriceAdjustmentPage() override;

    // The row of a kind, none while it is hidden.
    QWidget* row(ProductPriceEntityType type) const;
    QString rowText(ProductPriceEntityType type) const;
    QString warningText(ProductPriceEntityType type) const;
    // The value as the row draws it (cut with an ellipsis where the row is too narrow).
    QString shownValueText(ProductPriceEntityType type) const;
    // The arrow or the cancel icon at the row's right edge.
    QWidget* trailingIcon(ProductPriceEntityType type) const;
    QPushButton* segmentButton(int segment) const { return segments_[segment == 1 ? 1 : 0]; }
    QWidget* pricePart() const { return pricePart_; }
    QLineEdit* priceField() const { return price_; }
    QLabel* priceErrorLabel() const { return priceError_; }
    QCheckBox* percentSwitch() const { return percent_; }
    int segment() const { return segment_; }

    void openPicker(ProductPriceEntityType type);
    void clearRow(ProductPriceEntityType type);
    void chooseSegment(int segment);
    void togglePercent();

private:
    void refresh();

    std::shared_ptr<ProductPriceAdjustmentBloc> bloc_;
    int segment_ = 0;
    bool percentOn_ = false;
    std::array<std::optional<ProductPriceEntityList>, 4> chosen_;
    std::vector<ProductPriceErrors> errors_;
    bool placementsLoaded_ = false;
    QVBoxLayout* rows_ = nullptr;
    std::array<QWidget*, 4> rowWidgets_{};
    std::array<QLabel*, 4> warnings_{};
    std::array<QLabel*, 4> values_{};
    std::array<QLabel*, 4> labels_{};
    std::array<QPushButton*, 4> icons_{};
    QWidget* customersLoading_ = nullptr;
    QWidget* pricePart_ = nullptr;
    QPushButton* segments_[2] = {nullptr, nullptr};
    QWidget* percentRow_ = nullptr;
    QCheckBox* percent_ = nullptr;
    QLabel* percentText_ = nullptr;
    QLabel* priceLabel_ = nullptr;
    QLineEdit* price_ = nullptr;
    QLabel* suffix_ = nullptr;
    QLabel* priceError_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

class ProductPriceAdjustmentPreviewPage : public QWidget {
    Q_OBJECT
public:
    explicit ProductPriceAdjustmentPreviewPage(std::shared_ptr<ProductPriceAdjustmentBloc> bloc, QWidget* parent = nullptr);
    ~ProductPriceAdjustmentPreviewPage() override;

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
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
