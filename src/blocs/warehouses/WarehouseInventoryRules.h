#pragma once

// The rules of a warehouse count, free of the bloc and of widgets: a count grouped into
// counted and not counted products, the search filter, the highlight and shortage
// figures, the sort orders of the count tables and the line editor's update.

#include <map>
#include <memory>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QStringList>

#include "models/UIWarehouse.h"

namespace olp {

class UIProduct;

namespace warehouseinventory {

// A product with counted lines.
struct InventoriedGroup {
    std::shared_ptr<UIProduct> product;
    // Base units: every line's SKU conversion factor times its override, else its amount.
    int quantity = 0;
    int onHand = 0;
    int bringbacks = 0;
    double cog = 0.0;
    std::vector<UIWarehouseInventoryItemPtr> items;
    double cost = 0.0;
    // The counting user of every line that has one, repeats kept.
    QStringList userNames;
    int invariance = 0;
    int expected = 0;
    UIWarehouseInventoryItemType type = UIWarehouseInventoryItemType::current;
};

// A product with stock figures and no counted line.
struct NotInventoriedGroup {
    std::shared_ptr<UIProduct> product;
    int quantity = 0;
    int bringbacks = 0;
    double cog = 0.0;
    double cost = 0.0;
    // The product's zero-count line, when it was marked not present.
    UIWarehouseInventoryItemPtr itemToRemove;
    UIWarehouseInventoryItemType type = UIWarehouseInventoryItemType::current;
};

struct InventoryGroups {
    std::vector<InventoriedGroup> inventoried;
    std::vector<NotInventoriedGroup> notInventoried;
};
using SharedInventoryGroups = std::shared_ptr<const InventoryGroups>;

// Status "InProgress" in any letter case.
bool isRunning(const UIWarehouseInventory& count);
bool isCompleted(const UIWarehouseInventory& count);

// A line's quantity in base units (0 without amount and override; factor 1 without SKU).
int lineBaseQuantity(const UIWarehouseInventoryItem& line);

// The two group lists of a count, both by product title (code units); inactive products
// only in the counted list. Empty without a count, a product map or today's stock (a failed
// stock load). A product missing from the map ends the grouping there.
InventoryGroups processInventoryData(const UIWarehouseInventory* count, const std::map<int, std::shared_ptr<UIProduct>>* productsById,
                                     bool stockHeld);

// The running count under the search: the count itself for an absent or blank text,
// otherwise a copy holding the lines and stock figures whose product title contains the
// text (the text as typed, case ignored).
UIWarehouseInventoryPtr filteredCount(const UIWarehouseInventoryPtr& count, const std::optional<QString>& text);

// Whether the groups found for `previous` hold every group `text` finds (a letter was added
// to a search that was not blank), so that the search may narrow them instead of all groups.
bool searchNarrows(const QString& previous, const QString& text);

// A title's characters as they are held, for comparing without a copy.
inline std::u16string_view titleView(const QString& title)
{
    return {reinterpret_cast<const char16_t*>(title.constData()), static_cast<std::size_t>(title.size())};
}

// The groups of a whole count made ready for its search: every product title folded once
// into one list that a keystroke reads from start to end. A search gives, for an absent text
// none, for a blank text the groups themselves, otherwise the groups whose product title
// contains the text (as typed, case ignored) in their order: the groups of the count that
// filteredCount keeps, without grouping it again. Given the last result and a text that
// narrows it (searchNarrows), it reads only the titles that result holds.
class SearchableGroups {
public:
    struct Found {
        SharedInventoryGroups groups;
        // The places of the found groups in the whole lists.
        std::vector<std::uint32_t> inventoried;
        std::vector<std::uint32_t> notInventoried;
    };

    explicit SearchableGroups(SharedInventoryGroups all);

    const SharedInventoryGroups& all() const { return all_; }
    // `narrowing`: the last result, when the text narrows its search.
    Found search(const std::optional<QString>& text, const Found* narrowing = nullptr) const;

private:
    bool found(std::size_t group, const QString& needle, std::u16string_view folded, bool asciiNeedle) const;

    SharedInventoryGroups all_;
    // Group i's folded title is folded_[starts_[i], starts_[i + 1]), the counted groups first;
    // a title with other than ASCII letters is searched through QString (plain_).
    std::u16string folded_;
    std::vector<std::uint32_t> starts_;
    std::vector<bool> plain_;
};

// The running count without its zeroing lines (the count page shows them as marks).
void dropZeroingLines(UIWarehouseInventory& count);

// |invariance / expected| > 0.2 in floating point: 3 of 0 is highlighted, 0 of 0 is not.
bool shouldHighlight(int invariance, int expected);

// The average of 1 - onHand / expected over the groups not zeroed (0 where onHand is 0 or
// above expected, or expected is 0), times 100; 0 without such groups.
double averageShortageRate(const std::vector<InventoriedGroup>& groups);
// The cost of goods of every group, zeroed ones included.
double totalCog(const std::vector<InventoriedGroup>& groups);

// The distinct names in their first order.
QStringList distinctNames(const QStringList& names);
// Up to two distinct names one per line; three or more: the first, a line break and "...".
QString usersCellText(const QStringList& names);

// The line a first "Not Present" tap saves for a product: type current, amount and
// override 0, in the SKU with the smallest conversion factor (the last of equal ones).
UIWarehouseInventoryItemPtr zeroCountLine(const UIProduct& product);

// The count page's sort indexes: 0 title, 1 users (counted) or quantity (not counted),
// 2 bringbacks, 3 cost of goods, 4 the mark, 5 expected, 6 counted, 7 variance. An index
// the view lacks leaves the order as it is.
void sortInventoried(std::vector<InventoriedGroup>& groups, int index, bool ascending);
void sortNotInventoried(std::vector<NotInventoriedGroup>& groups, int index, bool ascending);
// The places of the groups in the order the sorts above give them, the groups left where they
// are: the shown rows of a table read through it.
std::vector<std::uint32_t> inventoriedOrder(const std::vector<InventoriedGroup>& groups, int index, bool ascending);
std::vector<std::uint32_t> notInventoriedOrder(const std::vector<NotInventoriedGroup>& groups, int index, bool ascending);

// The list of counts: 0 creation date, 1 counted positions, 2 status, 3 notes.
void sortCounts(std::vector<UIWarehouseInventoryPtr>& counts, int index, bool ascending);

// "Sep 04, 26 " style date of the count list and the detail title: "MMM dd, yy".
QString countDateText(const QDateTime& date);
// The count's day at the head of its PDF: "Dec 16, 2026" (the same day as the title's).
QString countHeadingDate(const QDateTime& date);

// The line editor on copies of a product's lines: every row with an amount takes its text
// as the new override; a row whose text is no whole number makes the edit invalid (none),
// a canceled count (no amount) is left as it is.
std::optional<std::vector<UIWarehouseInventoryItemPtr>> editedLines(const std::vector<UIWarehouseInventoryItemPtr>& copies,
                                                                    const std::vector<QString>& texts);
// Copies of the lines, for the editor: Cancel changes nothing.
std::vector<UIWarehouseInventoryItemPtr> copyLines(const std::vector<UIWarehouseInventoryItemPtr>& lines);
// The editor's user label: the counter's name; with an override the reviewer's name, then
// the counter's in brackets.
QString lineUserLabel(const UIWarehouseInventoryItem& line);

// A quantity of base units in whole storage units and eaches ("N/A" without a SKU).
QString quantityText(const std::shared_ptr<UIProduct>& product, int quantity);
// A line's own count in its SKU; "Canceled Count" without an amount.
QString lineCountText(const UIWarehouseInventoryItem& line);
// The lines of a group by their counting user's id (lines without one last).
std::vector<UIWarehouseInventoryItemPtr> linesByUser(const InventoriedGroup& group);

// The texts of a finished count's row.
struct DetailTexts {
    QString family;   // the family's code
    QString spoiled;  // the quantity of a spoiled group
    QString counted;  // the quantity of a current group
    QString expected;
    QString variance; // counted - expected
};
DetailTexts detailTexts(const InventoriedGroup& group);
// The detail page's sort: 0 title, 1 family code (view 0) or the mark (view 1), 2 users,
// 3 and 4 counted, 5 cost of goods, 6 expected, 7 expected cost, 8 and 9 variance.
void sortDetail(std::vector<InventoriedGroup>& groups, int view, int index, bool ascending);

// The export's nine titles and a group's nine cell texts.
const QStringList& exportTitles();
QStringList exportCells(const InventoriedGroup& group);
// "report_" + the title with "-", " ", "(" and ")" as "_", "_", the day as "yyyy_MM_d".
QString exportFileName(const QString& fileTitle, const QDate& today);

} // namespace warehouseinventory
} // namespace olp
