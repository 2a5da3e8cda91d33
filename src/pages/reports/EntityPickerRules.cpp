/*
 * Prepares entity picker records for display through free functions that share no state. Sorting
 * reorders the caller's vector in place, while searching leaves its input alone and returns copies
 * in the same order.
 */
#include "pages/reports/EntityPickerRules.h"

#include <algorithm>
#include <initializer_list>

#include <QLocale>

#include "models/UICommissionSubsidy.h"

namespace olp::entitypicker {

namespace {

bool isOneOfEntities(const QString& name, std::initializer_list<const char*> names)
{
    return std::any_of(names.begin(), names.end(), [&name](const char* n) { return name == QLatin1String(n); });
}

} // namespace

QString commissionItemRateText(const UICommissionSubsidyItem& item)
{
    if (!item.rate)
        return QString();
    // QString::number ignores the locale, so a percentage has a dot as decimal separator
    // everywhere; the amount below follows the default QLocale.
    if (item.rateType == CommissionSubsidyItemRateType::percentage)
        return QString::number(*item.rate, 'f', 2) + QLatin1Char('%');
    return QLocale().toCurrencyString(*item.rate);
}

void sortItems(const QString& entityName, std::vector<Item>& items)
{
    if (isOneOfEntities(entityName, {"products", "tax_items"}))
        return;
    // When a key is missing, an item comes first only if it alone has one. Two items without keys
    // compare as equal, so the stable sort keeps their incoming order.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (!a.sortKey || !b.sortKey)
            return a.sortKey.has_value() && !b.sortKey.has_value();
        return QString::compare(*a.sortKey, *b.sortKey, Qt::CaseSensitive) < 0;
    });
}

std::vector<Item> matching(const std::vector<Item>& items, const QString& search)
{
    const QString needle = search.trimmed();
    // A search of blanks alone counts as no search.
    if (needle.isEmpty())
        return items;
    std::vector<Item> out;
    for (const auto& item : items)
        if (item.text.contains(needle, Qt::CaseInsensitive) || item.subtitle.contains(needle, Qt::CaseInsensitive))
            out.push_back(item);
    return out;
}

} // namespace olp::entitypicker
