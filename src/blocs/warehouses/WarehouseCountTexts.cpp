/*
 * Turns counts, their lines and their product groups into the strings shown on the pages and
 * written to the workbook, and reads typed quantities back into lines. The functions are free and
 * keep no state between calls. Quantities of a group pass through quantityText, so the detail
 * cells and the exported cells show the same units. Editing takes two steps: copyLines makes
 * separate lines, then editedLines writes the typed values into those copies, because it changes
 * the lines it is given.
 */
#include "blocs/warehouses/WarehouseInventoryRules.h"

// The count's texts: its dates, the lines' labels and counts, a group's detail cells and the
// workbook's cells.

#include <algorithm>
#include <climits>

#include <QDateTime>
#include <QLocale>

#include "models/Money.h"
#include "models/UIProduct.h"
#include "models/UIUser.h"
#include "utils/TextUtils.h"

namespace olp::warehouseinventory {

// The English locale keeps the month names independent of the system language. The day has two
// digits: the fourth of March starts with "Mar 04".
QString countDateText(const QDateTime& date)
{
    return QLocale(QLocale::English).toString(date.toLocalTime(), QStringLiteral("MMM dd, yy"));
}

QString countHeadingDate(const QDateTime& date)
{
    return QLocale(QLocale::English).toString(date.toLocalTime(), QStringLiteral("MMM d, yyyy"));
}

// Works in two passes, so that one unreadable text returns none before a line has changed. The
// texts must match the copies one to one, canceled lines included. The returned list holds the
// same line objects as the input.
std::optional<std::vector<UIWarehouseInventoryItemPtr>> editedLines(const std::vector<UIWarehouseInventoryItemPtr>& copies,
                                                                    const std::vector<QString>& texts)
{
    if (texts.size() != copies.size())
        return std::nullopt;
    std::vector<std::optional<int>> overrides(copies.size());
    for (std::size_t i = 0; i < copies.size(); ++i) {
        if (!copies[i]->amount)
            continue; // a canceled count is not edited
        bool ok = false;
        // Spaces around the number are accepted, while an empty text or "1.5" fails the whole
        // edit.
        const int value = texts[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        overrides[i] = value;
    }
    // An untouched line gets no override: amount 10 and text "10" leave it without one. Once an
    // override exists it is replaced even by the original amount, so amount 10 with override 8 and
    // text "10" ends with override 10.
    for (std::size_t i = 0; i < copies.size(); ++i)
        if (overrides[i] && (copies[i]->amountOverride || *overrides[i] != *copies[i]->amount))
            copies[i]->amountOverride = overrides[i];
    return copies;
}

// Null lines are left out, so the result can be shorter than the input. Texts for editedLines have
// to follow the copies, not the original list.
std::vector<UIWarehouseInventoryItemPtr> copyLines(const std::vector<UIWarehouseInventoryItemPtr>& lines)
{
    std::vector<UIWarehouseInventoryItemPtr> out;
    out.reserve(lines.size());
    for (const auto& l : lines)
        if (l)
            out.push_back(std::make_shared<UIWarehouseInventoryItem>(*l));
    return out;
}

// A corrected line shows the reviewer with the counter in brackets, as in "Reviewer(Counter)". A
// missing name leaves its place empty, giving "(Counter)" or "Reviewer()".
QString lineUserLabel(const UIWarehouseInventoryItem& line)
{
    const QString counter = line.user && line.user->name ? *line.user->name : QString();
    if (!line.amountOverride)
        return counter;
    const QString reviewer = line.supervisor && line.supervisor->name ? *line.supervisor->name : QString();
    return reviewer + QStringLiteral("(") + counter + QStringLiteral(")");
}

QString quantityText(const std::shared_ptr<UIProduct>& product, int quantity)
{
    std::optional<SkuUnit> unit;
    if (product && product->defaultStorageSku)
        unit = SkuUnit::of(*product->defaultStorageSku);
    return showFormattedQuantityAccordingToDefault(quantity, unit);
}

QString lineCountText(const UIWarehouseInventoryItem& line)
{
    // This test comes before the override is looked at, so a line without an amount reads as
    // canceled even if it has one.
    if (!line.amount)
        return QStringLiteral("Canceled Count");
    std::optional<SkuUnit> unit;
    if (line.sku)
        unit = SkuUnit::of(*line.sku);
    return showFormattedQuantity(line.amountOverride ? line.amountOverride : line.amount, unit);
}

// Sorts a copy, so the group keeps its own order. Lines without a user get INT_MAX and go last,
// and lines of the same user stay in their order.
std::vector<UIWarehouseInventoryItemPtr> linesByUser(const InventoriedGroup& group)
{
    auto lines = group.items;
    std::stable_sort(lines.begin(), lines.end(), [](const UIWarehouseInventoryItemPtr& a, const UIWarehouseInventoryItemPtr& b) {
        return (a->user ? a->user->id : INT_MAX) < (b->user ? b->user->id : INT_MAX);
    });
    return lines;
}

// The group's type decides whether its quantity fills the spoiled or the counted cell; other types
// fill neither. The variance is counted minus expected: 8 counted against 10 expected gives -2.
DetailTexts detailTexts(const InventoriedGroup& group)
{
    DetailTexts t;
    if (group.product && group.product->family)
        t.family = QString::fromStdString(group.product->family->code());
    const QString quantity = quantityText(group.product, group.quantity);
    if (group.type == UIWarehouseInventoryItemType::spoiled)
        t.spoiled = quantity;
    if (group.type == UIWarehouseInventoryItemType::current)
        t.counted = quantity;
    t.expected = quantityText(group.product, group.expected);
    t.variance = quantityText(group.product, group.quantity - group.expected);
    return t;
}

const QStringList& exportTitles()
{
    static const QStringList titles{QStringLiteral("Product"),  QStringLiteral("Product Family"), QStringLiteral("Users"),
                                    QStringLiteral("Counted"),  QStringLiteral("Counted/COG"),    QStringLiteral("Expected"),
                                    QStringLiteral("Expected/COG"), QStringLiteral("Variance"),   QStringLiteral("Variance/COG")};
    return titles;
}

// The nine cells must stay in the order of exportTitles, since only the position ties a cell to
// its title. The users share one cell, one name per line.
QStringList exportCells(const InventoriedGroup& g)
{
    const QString unit = currencyText(g.cost);
    return {g.product ? g.product->title : QString(),
            g.product && g.product->family ? QString::fromStdString(g.product->family->code()) : QString(),
            distinctNames(g.userNames).join(QLatin1Char('\n')),
            quantityText(g.product, g.quantity),
            currencyText(g.cog) + QStringLiteral(" / ") + unit,
            quantityText(g.product, g.expected),
            currencyText((g.quantity - g.invariance) * g.cost) + QStringLiteral(" / ") + unit,
            quantityText(g.product, g.quantity - g.expected),
            currencyText((g.quantity - g.expected) * g.cost) + QStringLiteral(" / ") + unit};
}

// Each listed character becomes its own underscore, so "A-1 (N)" turns into "A_1__N_". The month
// has a leading zero and the day has none: the fourth of March ends in "03_4".
QString exportFileName(const QString& fileTitle, const QDate& today)
{
    QString title = fileTitle;
    for (const QChar c : {QLatin1Char('-'), QLatin1Char(' '), QLatin1Char('('), QLatin1Char(')')})
        title.replace(c, QLatin1Char('_'));
    return QStringLiteral("report_") + title + QStringLiteral("_") + today.toString(QStringLiteral("yyyy_MM_d"));
}

} // namespace olp::warehouseinventory
