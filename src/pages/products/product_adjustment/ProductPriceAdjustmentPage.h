#pragma once

// ProductPriceAdjustmentPage ("Make Price Change"): the family, products, customers and
// points of sale whose placements change, each row offered once the row above has a value,
// then the mode ("Price Change" or "Enhanced Price Change", "By Percent") and the number.
// Every row shows the price adjustment bloc's state; the page clears it when it opens.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

#include "blocs/products/ProductPriceAdjustmentBloc.h"
#include "pages/products/product_adjustment/PriceAdjustmentTexts.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace olp {

class ProductPriceAdjustmentPage : public QWidget {
    Q_OBJECT
public:
    explicit ProductPriceAdjustmentPage(std::shared_ptr<ProductPriceAdjustmentBloc> bloc, QWidget* parent = nullptr);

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
    // Whether errors_ holds what the bloc last published.
    bool errorsKnown_ = false;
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
};

} // namespace olp
