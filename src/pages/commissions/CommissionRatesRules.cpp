/*
 * Turns a rule's flat list of lines into table rows and its rates into text. Lines are first
 * filtered by kind into family or product lines, each with a row key, then grouped into one row
 * per key with a cell per sale type. The details table searches and sorts the family rows, while
 * the editor grid keeps the order of the lines. The rule is not changed, and the cells point at
 * its own lines.
 */
#include "pages/commissions/CommissionRatesRules.h"

#include <algorithm>
#include <optional>

#include <QLocale>
#include <QRegularExpression>

#include "models/ProtoStrings.h"

namespace olp::commissionrates {

namespace {

// The index into Row::cells; -1 for the value all, which has no column of its own.
int columnOf(CommissionSubsidyItemSaleType sale)
{
    switch (sale) {
    case CommissionSubsidyItemSaleType::vending:
        return 0;
    case CommissionSubsidyItemSaleType::market:
        return 1;
    case CommissionSubsidyItemSaleType::delivery:
        return 2;
    case CommissionSubsidyItemSaleType::all:
        break;
    }
    return -1;
}

// A rule line on its way into a row: the key decides which row it joins, and the first line of a
// key gives the row its label.
struct Line {
    // The family or product id of the line's row; none for "All".
    std::optional<int> key;
    QString label;
    UICommissionSubsidyItemPtr item;
};

// The "All" record (id -1) of either stands for all products.
bool hasProduct(const UICommissionSubsidyItem& item)
{
    return item.product && item.product->id() != -1;
}

bool hasFamily(const UICommissionSubsidyItem& item)
{
    return item.productFamily && item.productFamily->id() != -1;
}

// The product is tested first, so a line with both a product and a family is scoped to the
// product, the same precedence familyLines and productLines use.
Row rowFor(const Line& line)
{
    Row r{line.label, {}, {}};
    if (hasProduct(*line.item))
        r.scope = *line.item->product;
    else if (hasFamily(*line.item))
        r.scope = *line.item->productFamily;
    return r;
}

// Lines grouped by their row's id in order of first occurrence; each cell holds the first
// line of its sale type.
std::vector<Row> group(const std::vector<Line>& lines)
{
    std::vector<Row> rows;
    std::vector<std::optional<int>> keys;
    for (const auto& line : lines) {
        auto at = std::find(keys.begin(), keys.end(), line.key);
        std::size_t index = static_cast<std::size_t>(at - keys.begin());
        if (at == keys.end()) {
            keys.push_back(line.key);
            rows.push_back(rowFor(line));
            index = rows.size() - 1;
        }
        // The row exists by now, so a line without a sale type, or with the type all, still gives
        // a row but fills no cell.
        if (!line.item->saleType)
            continue;
        const int column = columnOf(*line.item->saleType);
        // The max keeps the index valid when the column is -1; the test below then leaves the cell
        // alone. A second vending line for the same family finds the cell taken and does not show.
        auto& cell = rows[index].cells[static_cast<std::size_t>(std::max(column, 0))];
        if (column >= 0 && !cell)
            cell = line.item;
    }
    return rows;
}

std::vector<Line> familyLines(const UICommissionSubsidy& rule, CommissionSubsidyType kind)
{
    std::vector<Line> lines;
    for (const auto& item : rule.items) {
        if (!item || item->type != kind || hasProduct(*item))
            continue;
        if (hasFamily(*item))
            lines.push_back(Line{item->productFamily->id(), qs(item->productFamily->name()), item});
        else
            lines.push_back(Line{std::nullopt, QStringLiteral("All"), item});
    }
    return lines;
}

std::vector<Line> productLines(const UICommissionSubsidy& rule, CommissionSubsidyType kind)
{
    std::vector<Line> lines;
    for (const auto& item : rule.items)
        if (item && item->type == kind && hasProduct(*item))
            lines.push_back(Line{item->product->id(), qs(item->product->title()), item});
    return lines;
}

} // namespace

QString itemRateString(const UICommissionSubsidyItem* item, RateForm form)
{
    // The rate is tested for presence, not value, so a percentage of 0 is shown with its two
    // decimals.
    if (!item || !item->rate)
        return form == RateForm::editor ? QString() : QStringLiteral("X");
    const QLocale locale;
    if (item->rateType == CommissionSubsidyItemRateType::percentage)
        return locale.toString(*item->rate, 'f', 2) + QLatin1Char('%');
    return locale.toCurrencyString(*item->rate, locale.currencySymbol(QLocale::CurrencySymbol), 2);
}

std::vector<Row> familyRows(const UICommissionSubsidy& rule, CommissionSubsidyType kind, const QString& search, int sortColumn,
                            bool ascending)
{
    // One character is not a search yet: "s" keeps every row, "sn" keeps "Snacks" and "Cold
    // Snacks".
    const bool searching = search.size() >= 2;
    const QString needle = search.toLower();
    auto lines = familyLines(rule, kind);
    if (searching)
        std::erase_if(lines, [&needle](const Line& l) { return !l.key || !l.label.toLower().contains(needle); });
    auto rows = group(lines);
    // A column of 5 is taken as 2, so the cell lookup stays in range.
    const auto column = static_cast<std::size_t>(std::clamp(sortColumn, 0, 2));
    auto rateOf = [column](const Row& r) {
        const auto& cell = r.cells[column];
        return cell && cell->rate ? *cell->rate : 0.0;
    };
    // Stable, so equal rates keep the order of their lines. Rates 5, none and 8 come as 8, 5,
    // none, or as none, 5, 8 when ascending. A percentage and an amount are compared by their bare
    // numbers.
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        return ascending ? rateOf(a) < rateOf(b) : rateOf(a) > rateOf(b);
    });
    return rows;
}

std::vector<Row> productRows(const UICommissionSubsidy& rule, CommissionSubsidyType kind)
{
    return group(productLines(rule, kind));
}

EditorGrid editorGrid(const UICommissionSubsidy& rule, CommissionSubsidyType kind)
{
    EditorGrid grid;
    grid.rows = group(familyLines(rule, kind));
    for (const auto& row : grid.rows) {
        const auto* family = std::get_if<products::ProductFamily>(&row.scope);
        // Lines for "All", family 7 and product 12 give three rows, familyIds {0, 7} and
        // productIds {12}.
        grid.familyIds.push_back(family ? family->id() : 0);
    }
    auto products = group(productLines(rule, kind));
    for (auto& row : products) {
        if (const auto* product = std::get_if<products::Product>(&row.scope))
            grid.productIds.push_back(product->id());
        grid.rows.push_back(std::move(row));
    }
    return grid;
}

QString leadingRateText(const QString& text)
{
    // Point and decimals are optional, so a text still being typed survives: "12." stays "12.".
    static const QRegularExpression leading(QStringLiteral("^\\d+\\.?\\d{0,2}"));
    const auto match = leading.match(text);
    return match.hasMatch() ? match.captured(0) : QString();
}

QString rateTypeLabel(CommissionSubsidyItemRateType type)
{
    return type == CommissionSubsidyItemRateType::percentage ? QStringLiteral("Rate") : QStringLiteral("Value Per Item");
}

} // namespace olp::commissionrates
