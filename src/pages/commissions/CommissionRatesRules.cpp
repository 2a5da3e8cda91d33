#include "pages/commissions/CommissionRatesRules.h"

#include <algorithm>

#include <QLocale>

#include "models/ProtoStrings.h"

namespace olp::commissionrates {

namespace {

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

// Lines grouped by label in order of first occurrence; a later group of the same label
// gives the row its cells.
std::vector<Row> group(const std::vector<std::pair<QString, UICommissionSubsidyItemPtr>>& lines)
{
    std::vector<Row> rows;
    for (const auto& entry : lines) {
        const QString& label = entry.first;
        const auto& item = entry.second;
        auto it = std::find_if(rows.begin(), rows.end(), [&label](const Row& r) { return r.label == label; });
        if (it == rows.end()) {
            rows.push_back(Row{label, {}});
            it = rows.end() - 1;
        }
        if (!item->saleType)
            continue;
        const int column = columnOf(*item->saleType);
        if (column >= 0 && !it->cells[static_cast<std::size_t>(column)])
            it->cells[static_cast<std::size_t>(column)] = item;
    }
    return rows;
}

} // namespace

QString itemRateString(const UICommissionSubsidyItem* item, RateForm form)
{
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
    const bool searching = search.size() >= 2;
    const QString needle = search.toLower();
    std::vector<std::pair<QString, UICommissionSubsidyItemPtr>> lines;
    for (const auto& item : rule.items) {
        if (item->type != kind || item->product)
            continue;
        const QString label = item->productFamily ? qs(item->productFamily->name()) : QStringLiteral("All");
        if (searching && (!item->productFamily || !label.toLower().contains(needle)))
            continue;
        lines.emplace_back(label, item);
    }
    auto rows = group(lines);
    const auto column = static_cast<std::size_t>(std::clamp(sortColumn, 0, 2));
    auto rateOf = [column](const Row& r) {
        const auto& cell = r.cells[column];
        return cell && cell->rate ? *cell->rate : 0.0;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        return ascending ? rateOf(a) < rateOf(b) : rateOf(a) > rateOf(b);
    });
    return rows;
}

std::vector<Row> productRows(const UICommissionSubsidy& rule, CommissionSubsidyType kind)
{
    std::vector<std::pair<QString, UICommissionSubsidyItemPtr>> lines;
    for (const auto& item : rule.items)
        if (item->type == kind && item->product)
            lines.emplace_back(qs(item->product->title()), item);
    return group(lines);
}

} // namespace olp::commissionrates
