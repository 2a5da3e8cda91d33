/*
 * Holds the rules of the hand-made visit's list, apart from any widget. Cell text, sort keys and
 * the End value are derived from a visit item, and typed counts are written back into it.
 * createVisitRows() filters first, then sorts the remaining lines through precomputed keys, and
 * without a search it also reorders the visit's own items. The focus manager works on row and
 * field numbers alone, so the caller has to map fields to columns.
 */
#include "pages/visits/VisitCreateRules.h"

#include <algorithm>
#include <numeric>

#include "blocs/visits/VisitItemEditorRules.h"
#include "utils/TextUtils.h"

namespace olp {

namespace {

QString createVisitTitle(const UIVisitItem& item)
{
    // A line without a product has an empty title, so a search text leaves it out.
    return item.product ? QString::fromStdString(item.product->title()) : QString();
}

// An actual count that isn't set sorts as 0, level with a typed 0, although its cell is empty.
long long createVisitNumberKey(const UIVisitItem& item, CreateVisitColumn column)
{
    switch (column) {
    case CreateVisitColumn::current: return item.current;
    case CreateVisitColumn::currentActual: return item.currentActual.value_or(0);
    case CreateVisitColumn::add: return item.add;
    case CreateVisitColumn::addActual: return item.addActual.value_or(0);
    case CreateVisitColumn::spoiled: return item.spoiled;
    case CreateVisitColumn::removed: return item.removed;
    case CreateVisitColumn::end: return createVisitItemEnd(item);
    default: return 0;
    }
}

} // namespace

QString createVisitColumnTitle(CreateVisitColumn column)
{
    switch (column) {
    case CreateVisitColumn::title: return QStringLiteral("Title");
    case CreateVisitColumn::position: return QStringLiteral("Position");
    case CreateVisitColumn::current: return QStringLiteral("Current");
    case CreateVisitColumn::currentActual: return QStringLiteral("Currrent Actual");
    case CreateVisitColumn::add: return QStringLiteral("Add");
    case CreateVisitColumn::addActual: return QStringLiteral("Add Actual");
    case CreateVisitColumn::spoiled: return QStringLiteral("Spoiled");
    case CreateVisitColumn::removed: return QStringLiteral("Removed");
    case CreateVisitColumn::end: return QStringLiteral("End");
    }
    return QString();
}

bool createVisitColumnEditable(CreateVisitColumn column)
{
    return column == CreateVisitColumn::currentActual || column == CreateVisitColumn::addActual
        || column == CreateVisitColumn::spoiled || column == CreateVisitColumn::removed;
}

int createVisitItemEnd(const UIVisitItem& item)
{
    // Counts of 10 and 5 with 2 spoiled and 1 removed give 12. Unset actual counts are taken as 0,
    // so the result can be negative: 3 spoiled and nothing else gives -3.
    return item.currentActual.value_or(0) + item.addActual.value_or(0) - item.spoiled - item.removed;
}

QString createVisitCellText(const UIVisitItem& item, CreateVisitColumn column)
{
    switch (column) {
    case CreateVisitColumn::title: return createVisitTitle(item);
    case CreateVisitColumn::position: return item.position;
    // Empty text tells a count not yet entered from a typed 0.
    case CreateVisitColumn::currentActual: return item.currentActual ? QString::number(*item.currentActual) : QString();
    case CreateVisitColumn::addActual: return item.addActual ? QString::number(*item.addActual) : QString();
    default: return QString::number(createVisitNumberKey(item, column));
    }
}

bool setCreateVisitCount(UIVisitItem& item, CreateVisitColumn column, const QString& text)
{
    const auto value = parseWholeNumber(text);
    // Both tests come before the item is touched, so a refused text leaves the old count in place.
    if (!value || !createVisitColumnEditable(column))
        return false;
    switch (column) {
    case CreateVisitColumn::currentActual: item.currentActual = *value; break;
    case CreateVisitColumn::addActual: item.addActual = *value; break;
    case CreateVisitColumn::spoiled: item.spoiled = *value; break;
    case CreateVisitColumn::removed: item.removed = *value; break;
    default: return false;
    }
    return true;
}

std::vector<int> createVisitRows(std::vector<UIVisitItem>& items, const QString& search, const CreateVisitSort& sort)
{
    std::vector<int> rows;
    rows.reserve(items.size());
    const QString needle = search.toLower();
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (needle.isEmpty() || createVisitTitle(items[static_cast<std::size_t>(i)]).toLower().contains(needle))
            rows.push_back(i);
    }
    // Keys once per shown line, then an index sort.
    const bool textual = sort.column == CreateVisitColumn::title || sort.column == CreateVisitColumn::position;
    std::vector<QString> texts;
    std::vector<long long> numbers;
    if (textual) {
        texts.reserve(rows.size());
        for (int r : rows) {
            const auto& item = items[static_cast<std::size_t>(r)];
            texts.push_back(sort.column == CreateVisitColumn::title ? createVisitTitle(item) : item.position.toLower());
        }
    } else {
        numbers.reserve(rows.size());
        for (int r : rows)
            numbers.push_back(createVisitNumberKey(items[static_cast<std::size_t>(r)], sort.column));
    }
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Compares positions within rows, not item indexes, because the keys were collected in that
    // order. The stable sort leaves equal lines in their previous order in both directions.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        int c = 0;
        // Titles compare by exact case, while positions were lowered above and go through
        // naturalCompare().
        if (sort.column == CreateVisitColumn::title)
            c = texts[a].compare(texts[b]);
        else if (textual)
            c = naturalCompare(texts[a], texts[b]);
        else
            c = numbers[a] < numbers[b] ? -1 : (numbers[b] < numbers[a] ? 1 : 0);
        return sort.ascending ? c < 0 : c > 0;
    });
    std::vector<int> sorted;
    sorted.reserve(rows.size());
    for (std::size_t i : order)
        sorted.push_back(rows[i]);
    // Rows hidden by the search must stay in the visit, so items is left alone and the result
    // points into its present order.
    if (!needle.isEmpty())
        return sorted;
    // No search: the visit's own lines take the shown order.
    std::vector<UIVisitItem> reordered;
    reordered.reserve(items.size());
    // With no search, each index occurs exactly once in sorted, so no line is lost or moved twice.
    for (int i : sorted)
        reordered.push_back(std::move(items[static_cast<std::size_t>(i)]));
    items = std::move(reordered);
    // The old indexes no longer fit after the move. Titles B, C, A in ascending order give 2, 0,
    // 1. The items become A, B, C and the result is 0, 1, 2.
    std::iota(sorted.begin(), sorted.end(), 0);
    return sorted;
}

// With 3 rows, (1, 0) goes to (2, 0), (2, 0) to (0, 1) and (2, 3) to (0, 0). With a single row,
// Enter runs across its four fields. The field must be 0 to 3.
std::pair<int, int> FocusManager::moveToNextFocus(int row, int field) const
{
    if (hasRow(row + 1))
        return {row + 1, field};
    if (field + 1 < 4)
        return {0, field + 1};
    return {0, 0};
}

} // namespace olp
