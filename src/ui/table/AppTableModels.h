#pragma once

// The data of an AppTable: a title per column and rows whose cells carry texts or
// widgets, each with a flex weight. Pages derive their row classes from AppTableGroup.
//
//     class StockRow : public AppTableGroup {
//     public:
//         std::vector<AppTableItem> data() const override
//         {
//             return {AppTableItem::textItem(product->title, 20), AppTableItem::textItem(QString::number(qty), 10)};
//         }
//     };
//
// The pure rules of the table live here too: how flex weights share a width, and where a
// dragged row lands.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

class QWidget;

namespace olp {

// The sort arrow on a title: Asc points down, Desc up.
enum class TableSorting { Asc, Desc };

// "TableSorting.Asc", "TableSorting.Desc".
QString toString(TableSorting sorting);

// One cell or title.
struct AppTableItem {
    std::optional<QString> text;
    // A second, smaller line; titles only.
    std::optional<QString> subtext;
    // Makes the widget shown instead of the text (called whenever the cell is built).
    std::function<QWidget*(QWidget* parent)> child;
    std::function<void()> onTap;
    // The share of the row's width; 0 takes only the content's own width.
    int flex = 10;
    // 8 pixels on every side of a data cell.
    bool hasPadding = true;
    // The sort arrow of a title.
    std::optional<TableSorting> sorting;
    // A widget cell that another row shown in its place fills again instead of building a
    // widget anew: a cell whose widget `child` made for an item of the same kind (the
    // address of something its page owns, one per sort of widget) is handed to `refill`,
    // which shows this item's data in it.
    const void* kind = nullptr;
    std::function<void(QWidget* widget)> refill;

    static AppTableItem textItem(QString text, int flex = 10, std::function<void()> onTap = {});
    static AppTableItem childItem(std::function<QWidget*(QWidget*)> child, int flex = 10, bool hasPadding = true);
    static AppTableItem refillableItem(const void* kind, std::function<QWidget*(QWidget*)> child, std::function<void(QWidget*)> refill,
                                       int flex = 10, bool hasPadding = true);
};

// One row of the table. `data` is read anew each time the row is built.
class AppTableGroup {
public:
    virtual ~AppTableGroup() = default;
    virtual std::vector<AppTableItem> data() const = 0;
    // Runs when the row is tapped outside any cell with its own action.
    std::function<void()> onTap;
    // A frame drawn over the row's cells (corners of 8, a 1.5-pixel line) in this colour.
    std::optional<unsigned int> frameColour;
};

using AppTableRows = std::vector<std::shared_ptr<AppTableGroup>>;

// The widths of a row's items: the flex-0 items get their content width, the rest of the
// width is shared by flex weight (the last flexible item takes what rounding leaves).
std::vector<int> appTableColumnWidths(const std::vector<int>& flex, const std::vector<int>& contentWidths, int width);

// Where a row dragged from `oldIndex` and dropped in the gap before row `dropGap`
// (0 to the row count, counted before the move) ends up: its index after the move.
int reorderTargetIndex(int oldIndex, int dropGap);

// Moves an element as onReorder reports it: removed at oldIndex, inserted at newIndex.
template <class T>
void moveReordered(std::vector<T>& list, int oldIndex, int newIndex)
{
    const int n = static_cast<int>(list.size());
    if (oldIndex < 0 || oldIndex >= n || newIndex < 0 || newIndex >= n || oldIndex == newIndex)
        return;
    T moved = std::move(list[static_cast<std::size_t>(oldIndex)]);
    list.erase(list.begin() + oldIndex);
    list.insert(list.begin() + newIndex, std::move(moved));
}

} // namespace olp
