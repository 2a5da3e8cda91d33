#pragma once

// The parts of the stocked product page under its switcher: the three figure columns, the
// SKUs, the tag and vendor-product chips, and the activity table with its kind switcher.
// Each is built afresh from the page's stock when the page's choices change.

#include <functional>
#include <optional>

#include <QWidget>

#include "pages/products/StockProductRules.h"

class QGridLayout;

namespace olp {

class SegmentedControl;

namespace stocksections {

// Three columns of a value above its label ("stockFigures").
QWidget* figures(const std::vector<std::vector<stockproduct::Figure>>& columns);
// "Unit of Measure", "Conversion Factor", "Barcodes", "Price" over one row per SKU, each
// with its default-for chips; none for a product without SKUs.
QWidget* skus(const UIProduct& product);
// A label over wrapping chips; none without chips.
QWidget* chips(const QString& label, const QStringList& texts, const QString& name);

} // namespace stocksections

// The activity of the chosen warehouse: the kind switcher over the table of the chosen kind.
class StockActivitySection : public QWidget {
    Q_OBJECT
public:
    StockActivitySection(const std::vector<stockproduct::UIProductStockActivity>& rows, std::optional<int> representation,
                         std::function<void(int representation)> onChoose, QWidget* parent = nullptr);

    SegmentedControl* switcher() const { return switcher_; }
    QStringList headerTexts() const { return header_; }
    // The cells of every shown row, in order.
    const std::vector<QStringList>& rowTexts() const { return rows_; }

private:
    SegmentedControl* switcher_ = nullptr;
    QStringList header_;
    std::vector<QStringList> rows_;
};

} // namespace olp
