/*
 * Builds the items for titles and cells and does the table's arithmetic: flex weights and content
 * widths become column widths, and a drop gap becomes a row index.
 */
#include "ui/table/AppTableModels.h"

#include <algorithm>
#include <numeric>

namespace olp {

QString toString(TableSorting sorting)
{
    return sorting == TableSorting::Asc ? QStringLiteral("TableSorting.Asc") : QStringLiteral("TableSorting.Desc");
}

AppTableItem AppTableItem::textItem(QString text, int flex, std::function<void()> onTap)
{
    AppTableItem item;
    item.text = std::move(text);
    item.flex = flex;
    item.onTap = std::move(onTap);
    return item;
}

AppTableItem AppTableItem::childItem(std::function<QWidget*(QWidget*)> child, int flex, bool hasPadding)
{
    AppTableItem item;
    item.child = std::move(child);
    item.flex = flex;
    item.hasPadding = hasPadding;
    return item;
}

AppTableItem AppTableItem::refillableItem(const void* kind, std::function<QWidget*(QWidget*)> child, std::function<void(QWidget*)> refill,
                                          int flex, bool hasPadding)
{
    AppTableItem item = childItem(std::move(child), flex, hasPadding);
    item.kind = kind;
    item.refill = std::move(refill);
    return item;
}

std::vector<int> appTableColumnWidths(const std::vector<int>& flex, const std::vector<int>& contentWidths, int width)
{
    const std::size_t n = flex.size();
    std::vector<int> out(n, 0);
    int fixed = 0;
    int totalFlex = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (flex[i] <= 0) {
            out[i] = i < contentWidths.size() ? std::max(0, contentWidths[i]) : 0;
            fixed += out[i];
        } else {
            totalFlex += flex[i];
        }
    }
    // Without a flexible column the division below would be by zero; the columns keep their
    // content widths, whatever width is.
    if (totalFlex == 0)
        return out;
    const int free = std::max(0, width - fixed);
    int given = 0;
    std::size_t last = n;
    for (std::size_t i = 0; i < n; ++i) {
        if (flex[i] <= 0)
            continue;
        // Multiplied as long long, so large weights do not overflow an int.
        out[i] = static_cast<int>(static_cast<long long>(free) * flex[i] / totalFlex);
        given += out[i];
        last = i;
    }
    // Weights 1, 1, 1 over 100 free pixels give 33 each; the last flexible column takes the spare
    // pixel and gets 34.
    if (last < n)
        out[last] += free - given;
    return out;
}

int reorderTargetIndex(int oldIndex, int dropGap)
{
    // Taking the row out moves later ones up: row 1 dropped into gap 3 ends at 2, into gap 0 at 0.
    return dropGap > oldIndex ? dropGap - 1 : dropGap;
}

} // namespace olp
