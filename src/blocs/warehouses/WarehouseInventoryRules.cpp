/*
 * Turns a warehouse count and the product catalogue into two lists, products with count lines and
 * products without, then sorts, filters and summarises them. processInventoryData gathers the
 * lines and figures of each product in a slot, orders the slots by title and fills the groups from
 * them. The order functions work out places as indexes without touching the groups, and
 * permuteInPlace applies such an order in the sort functions. Product ids lying close together are
 * looked up in plain tables, others by hashing. The grouping's working lists live per thread and
 * are reset at the start of a grouping.
 */
#include "blocs/warehouses/WarehouseInventoryRules.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include <QDateTime>
#include <QLocale>

#include "models/UIProduct.h"
#include "models/UIUser.h"
#include "models/Money.h"
#include "utils/Logger.h"
#include "utils/TextUtils.h"

namespace olp::warehouseinventory {

namespace {

// The lowest and highest product id of a count's lines and figures, when they lie close
// enough together for a table over the range (the usual case).
std::optional<std::pair<std::int64_t, std::int64_t>> denseProductIds(const UIWarehouseInventory& count)
{
    // The limits start crossed, so a count with no ids leaves low above high and gets no range.
    // They are 64-bit because the distance between two int ids may not fit an int.
    std::int64_t low = INT_MAX;
    std::int64_t high = INT_MIN;
    const auto take = [&low, &high](int id) {
        low = std::min<std::int64_t>(low, id);
        high = std::max<std::int64_t>(high, id);
    };
    for (const auto& line : count.items)
        if (line)
            take(line->productId);
    for (const auto& figures : count.stockItems)
        take(figures.productId);
    const auto ids = static_cast<std::int64_t>(count.items.size() + count.stockItems.size());
    // The allowed spread grows with the number of entries: 10 lines and figures accept ids up to
    // 1064 apart. This bounds the table's memory when a few ids are far from the rest.
    if (low <= high && high - low <= 4 * ids + 1024)
        return std::pair{low, high};
    return std::nullopt;
}

// The place of each product id of a count in a list of its products: a table over the id
// range when the ids lie close together, a hash map otherwise.
class CountSlotIndex {
public:
    // `table` is the caller's list to keep the table in.
    CountSlotIndex(const UIWarehouseInventory& count, std::vector<int>& table) : table_(table)
    {
        // Both ends of the range are ids in use, hence the + 1: ids 10 to 14 need five places.
        // Each starts at -1, meaning no slot yet.
        if (const auto range = denseProductIds(count)) {
            low_ = range->first;
            table_.assign(static_cast<std::size_t>(range->second - range->first + 1), -1);
        } else {
            // An empty table is what marks the hashed mode, and the caller's list may still hold
            // the table of an earlier grouping, so it has to be cleared here.
            table_.clear();
            hashed_.reserve(count.items.size() + count.stockItems.size());
        }
    }

    bool isTable() const { return !table_.empty(); }
    std::int64_t low() const { return low_; }
    // The last id of the table, inclusive: low 10 with five places gives 14. It has a meaning only
    // in table mode.
    std::int64_t high() const { return low_ + static_cast<std::int64_t>(table_.size()) - 1; }

    // The slot of the id, -1 while it has none.
    int& operator[](int productId)
    {
        // There is no bounds check: in table mode the id must lie between low() and high(), which
        // holds for every id of the count the index was built from.
        if (isTable())
            return table_[static_cast<std::size_t>(productId - low_)];
        // Asking for an unknown id adds it with -1, so a mere look-up also grows the map.
        return hashed_.try_emplace(productId, -1).first->second;
    }

private:
    std::int64_t low_ = 0;
    std::vector<int>& table_;
    std::unordered_map<int, int> hashed_;
};

// What a product of a count has: its lines (a chain through the count's line indexes), its
// first figures, the first zeroing line of its figures and its catalogue product.
struct CountProductSlot {
    int productId = 0;
    // Line numbers are positions in the count's items, and -1 means no line. lastLine lets a new
    // line be appended to the chain without walking it.
    int firstLine = -1;
    int lastLine = -1;
    int lineCount = 0;
    // The pointers here and below refer into the count and the catalogue map and own nothing, so a
    // slot may be read only while both are alive and unchanged.
    const UIWarehouseInventoryStockItem* figures = nullptr;
    const UIWarehouseInventoryItemPtr* itemToRemove = nullptr;
    const std::shared_ptr<UIProduct>* product = nullptr;
};

// The grouping's working lists, kept per thread between groupings: a keystroke of the
// search reuses their memory instead of asking the system for it again.
struct CountGroupingScratch {
    std::vector<int> slotTable;
    // After a grouping the slots still hold pointers into its count, so the next grouping must
    // clear them before it reads any.
    std::vector<CountProductSlot> slots;
    std::vector<int> nextLine;
    std::vector<int> counted;
    std::vector<int> notCounted;
};

// Reorders the list in place: list[i] becomes the old list[order[i]] (each index once).
// Every element moves once along its cycle; `order` is used up.
template <class T>
void permuteInPlace(std::vector<T>& list, std::vector<std::uint32_t>& order)
{
    // With order {2, 0, 1} the list a, b, c becomes c, a, b: a is held, c moves to place 0, b to
    // place 2, and a lands in place 1, closing the cycle.
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == i)
            continue;
        T held = std::move(list[i]);
        std::size_t j = i;
        for (;;) {
            const std::size_t k = order[j];
            // Marking the place as settled makes the outer loop skip it later. Without this a
            // cycle would be run again from its next member and undo the result.
            order[j] = static_cast<std::uint32_t>(j);
            if (k == i) {
                list[j] = std::move(held);
                break;
            }
            list[j] = std::move(list[k]);
            j = k;
        }
    }
}

// The names are joined without a separator and lower-cased, so "Ann" and "Bob" give "annbob" and
// the sort ignores case.
QString joinedNamesKey(const QStringList& names)
{
    return names.join(QString()).trimmed().toLower();
}

// The identity order of n places.
std::vector<std::uint32_t> ownOrder(std::size_t n)
{
    // Also the answer for lists too short to sort and for columns without a sort, so callers can
    // apply an order in every case.
    std::vector<std::uint32_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = static_cast<std::uint32_t>(i);
    return order;
}

// The places of the groups by their keys: each key is made once and sorted beside its
// index. Equal keys keep their order.
template <class Group, class Key>
std::vector<std::uint32_t> keyOrder(const std::vector<Group>& groups, bool ascending, Key key)
{
    using K = std::decay_t<decltype(key(groups.front()))>;
    if (groups.size() < 2)
        return ownOrder(groups.size());
    // Keeping the key beside its index means a costly key, such as a joined and lower-cased text,
    // is built once per group and not at each comparison.
    std::vector<std::pair<K, std::uint32_t>> keyed;
    keyed.reserve(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i)
        keyed.emplace_back(key(groups[i]), static_cast<std::uint32_t>(i));
    if constexpr (std::is_integral_v<K> && sizeof(K) <= sizeof(std::int32_t)) {
        // Whole numbers close together (counts, quantities) are counted into their places:
        // one pass, equal keys in their order.
        const auto [low, high] = std::minmax_element(keyed.begin(), keyed.end());
        // Subtracting in 64 bits keeps the spread right even between the lowest and highest int.
        const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(high->first) - static_cast<std::int64_t>(low->first));
        // Counting costs time and memory for the whole spread, so it is used only when that is in
        // proportion to the list: 100 groups accept a spread below 656. Wider keys go on to the
        // sort below.
        if (range < 4 * static_cast<std::uint64_t>(keyed.size()) + 256) {
            const std::int64_t base = low->first;
            // Keys 5, 3, 5 ascending: base 3 and range 2 give four starts. After counting they are
            // 0, 1, 0, 2 and after summing 0, 1, 1, 3, so key 3 begins at place 0 and key 5 at
            // place 1. The resulting order is 1, 0, 2.
            std::vector<std::uint32_t> starts(static_cast<std::size_t>(range) + 2, 0);
            const auto slot = [&](K k) {
                const auto offset = static_cast<std::size_t>(static_cast<std::int64_t>(k) - base);
                // Descending mirrors the slots instead of reversing the finished order, which
                // would also turn round the groups with equal keys.
                return ascending ? offset : static_cast<std::size_t>(range) - offset;
            };
            // The count goes one slot further on, so that the running sum leaves in each slot the
            // number of keys before it, which is its first place.
            for (const auto& k : keyed)
                ++starts[slot(k.first) + 1];
            for (std::size_t b = 1; b < starts.size(); ++b)
                starts[b] += starts[b - 1];
            std::vector<std::uint32_t> order(keyed.size());
            // Going through the keys in index order and advancing the start each time is what
            // keeps equal keys in their order.
            for (const auto& k : keyed)
                order[starts[slot(k.first)]++] = k.second;
            return order;
        }
    }
    if constexpr (std::is_integral_v<K>) {
        // Whole numbers order strictly: the index settles ties without a merge buffer.
        std::sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
            if (a.first != b.first)
                return ascending ? a.first < b.first : b.first < a.first;
            return a.second < b.second;
        });
    } else if (ascending) {
        // Keys that are not whole numbers, such as texts, need the stable sort to keep equal keys
        // in their order.
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    } else {
        // Swapping the operands reverses the keys while ties stay in their first order.
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
    }
    std::vector<std::uint32_t> order;
    order.reserve(keyed.size());
    for (const auto& k : keyed)
        order.push_back(k.second);
    return order;
}

// The groups by their keys, moved once each, in place.
template <class Group, class Key>
void sortByKey(std::vector<Group>& groups, bool ascending, Key key)
{
    if (groups.size() < 2)
        return;
    // The order is complete before anything moves, so the key function never sees a group that has
    // been moved from.
    auto order = keyOrder(groups, ascending, key);
    permuteInPlace(groups, order);
}

const QString& titleOf(const std::shared_ptr<UIProduct>& product)
{
    // A lasting empty string lets a reference be returned for a missing product too. titleOrder
    // keeps views of these strings, so a temporary would not do. Groups without a product sort as
    // if their title were empty.
    static const QString none;
    return product ? product->title : none;
}

// The order of n titles by their code units (as QString's operator<), equal titles by their
// index; descending reverses the titles only. The titles' common start is skipped and the
// next four code units make a number that settles most comparisons.
template <class TitleAt>
std::vector<std::uint32_t> titleOrder(std::size_t n, TitleAt titleAt, bool ascending)
{
    // The views do not own their text: titleAt must return a reference to a string that stays in
    // place until the sort is done.
    std::vector<std::u16string_view> titles;
    titles.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        titles.push_back(titleView(titleAt(i)));
    // Starts as the whole first title and shrinks to what each further title shares with it. "Red
    // Apple" and "Red Ale" share "Red A", five units, so their prefixes are built from "pple" and
    // "le".
    std::size_t common = n ? titles.front().size() : 0;
    for (std::size_t i = 1; i < n && common > 0; ++i) {
        const auto& t = titles[i];
        const std::size_t most = std::min(common, t.size());
        std::size_t k = 0;
        while (k < most && t[k] == titles.front()[k])
            ++k;
        common = k;
    }
    struct Keyed {
        std::uint64_t prefix;
        std::uint32_t index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto& t = titles[i];
        // The first unit goes into the highest 16 bits, so comparing the numbers compares the
        // units from left to right. A title that ends early is filled with zeros and so comes
        // before a longer one with the same start.
        std::uint64_t prefix = 0;
        for (std::size_t k = common; k < common + 4; ++k)
            prefix = prefix << 16 | (k < t.size() ? static_cast<std::uint64_t>(t[k]) : 0u);
        keyed.push_back({prefix, static_cast<std::uint32_t>(i)});
    }
    // The index as last criterion makes every pair of entries differ, so the unstable std::sort
    // still gives one fixed result.
    std::sort(keyed.begin(), keyed.end(), [&titles, common, ascending](const Keyed& a, const Keyed& b) {
        if (a.prefix != b.prefix)
            return ascending ? a.prefix < b.prefix : b.prefix < a.prefix;
        // Equal prefixes leave the rest of the titles to decide. substr cannot throw here, as the
        // common start is no longer than the shortest title.
        const int c = titles[a.index].substr(common).compare(titles[b.index].substr(common));
        if (c != 0)
            return ascending ? c < 0 : c > 0;
        return a.index < b.index;
    });
    std::vector<std::uint32_t> order;
    order.reserve(n);
    for (const auto& k : keyed)
        order.push_back(k.index);
    return order;
}

// The places of the groups by their product's title.
template <class Group>
std::vector<std::uint32_t> byTitleOrder(const std::vector<Group>& groups, bool ascending)
{
    if (groups.size() < 2)
        return ownOrder(groups.size());
    return titleOrder(groups.size(), [&groups](std::size_t i) -> const QString& { return titleOf(groups[i].product); }, ascending);
}

// The groups by their product's title.
template <class Group>
void sortByTitle(std::vector<Group>& groups, bool ascending)
{
    if (groups.size() < 2)
        return;
    auto order = byTitleOrder(groups, ascending);
    permuteInPlace(groups, order);
}

// The slots by their product's title, equal titles in their first order.
void sortSlotsByTitle(std::vector<int>& slotIndexes, const std::vector<CountProductSlot>& slots)
{
    // Each slot listed must have a product, since it is read without a check. Only the slot
    // numbers move: the slots stay where they are.
    const auto order = titleOrder(
        slotIndexes.size(),
        [&slotIndexes, &slots](std::size_t i) -> const QString& { return (*slots[static_cast<std::size_t>(slotIndexes[i])].product)->title; },
        true);
    std::vector<int> sorted;
    sorted.reserve(order.size());
    for (const std::uint32_t i : order)
        sorted.push_back(slotIndexes[i]);
    slotIndexes = std::move(sorted);
}

// The one-name lists of the groups with a single line: one list per counting user (during one
// grouping), shared by its groups.
class OneNameLists {
public:
    // The user must have a name. Users are told apart by address, and the returned reference holds
    // only until the next call, so the caller copies it at once. Copies of a QStringList share
    // their data, which is the saving.
    const QStringList& of(const UIUser& user)
    {
        for (const auto& [u, list] : lists_)
            if (u == &user)
                return list;
        // The limit keeps the linear search short. From the 65th user on, a list is made anew on
        // each call in the one spare place, overwriting the one before.
        if (lists_.size() < 64)
            return lists_.emplace_back(&user, QStringList{*user.name}).second;
        spare_ = QStringList{*user.name};
        return spare_;
    }

private:
    std::vector<std::pair<const UIUser*, QStringList>> lists_;
    QStringList spare_;
};

// A search text and whether a title holds it, as QString::contains ignoring case. With the
// text and the title both ASCII, folding case is only A-Z to a-z, so the search compares
// folded code units itself; any other title (one whose letters fold into ASCII, say) goes
// through QString.
class TitleNeedle {
public:
    explicit TitleNeedle(const QString& needle) : needle_(needle)
    {
        // The needle is kept by reference and must outlive this object. Folding it once here
        // leaves only the titles to be folded during a search.
        asciiNeedle_ = isAscii(titleView(needle));
        if (asciiNeedle_) {
            folded_.reserve(static_cast<std::size_t>(needle.size()));
            for (const char16_t c : titleView(needle))
                folded_.push_back(asciiFolded(c));
        }
    }

    bool foundIn(const QString& title) const
    {
        const auto t = titleView(title);
        if (!asciiNeedle_ || !isAscii(t))
            return title.contains(needle_, Qt::CaseInsensitive);
        const std::size_t n = folded_.size();
        // An empty needle is in every title, and this must be settled before folded_[0] is read.
        if (n == 0)
            return true;
        if (n > t.size())
            return false;
        const char16_t first = folded_[0];
        // The needle's first unit is already folded, so its capital is 32 lower: 'a' is 97 and 'A'
        // is 65. Comparing with both forms passes over most positions without folding the title.
        const char16_t firstUpper = first >= u'a' && first <= u'z' ? static_cast<char16_t>(first - 32) : first;
        // For "TAB" in "Oak Table" the folded needle is "tab": position 4 matches 'T', then "ab"
        // follows and the search ends. The bound keeps i + j inside the title.
        for (std::size_t i = 0; i + n <= t.size(); ++i) {
            if (t[i] != first && t[i] != firstUpper)
                continue;
            std::size_t j = 1;
            while (j < n && asciiFolded(t[i + j]) == folded_[j])
                ++j;
            if (j == n)
                return true;
        }
        return false;
    }

private:
    static bool isAscii(std::u16string_view text)
    {
        // The bits of all units are gathered, so one unit of 0x80 or more shows in the result. An
        // empty text counts as ASCII.
        char16_t any = 0;
        for (const char16_t c : text)
            any |= c;
        return any < 0x80;
    }
    static char16_t asciiFolded(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

    const QString& needle_;
    bool asciiNeedle_ = false;
    std::u16string folded_;
};

// Whether a product's title holds the search text, each product searched once. The answers
// are kept by product id (or, with ids far apart, by the product's address), each beside its
// product's address: another product in the same place is searched again.
class TitleMatches {
public:
    TitleMatches(const QString& needle, const UIWarehouseInventory& count) : needle_(needle)
    {
        if (const auto range = denseProductIds(count)) {
            low_ = range->first;
            byId_ = true;
            // Zero stands for not searched yet: no product has the address zero, so the first
            // question about a place always leads to a search.
            entries_.assign(static_cast<std::size_t>(range->second - range->first + 1), 0);
            return;
        }
        // The size must be a power of two, since the look-up masks with size - 1: 100 lines and
        // figures give 128 places.
        std::size_t size = 64;
        while (size < count.items.size() + count.stockItems.size())
            size *= 2;
        entries_.assign(size, 0);
    }

    bool operator()(int productId, const std::shared_ptr<UIProduct>& product)
    {
        if (!product)
            return false;
        // A product at 0x1000 whose title matches is stored as 0x1001, and as 0x1000 when it does
        // not. Two products sharing a place only replace each other's entry, which costs another
        // search but never gives a wrong answer. In id mode the id must come from the count given
        // to the constructor.
        const auto address = reinterpret_cast<std::uintptr_t>(product.get());
        auto& entry = entries_[byId_ ? static_cast<std::size_t>(productId - low_) : ((address >> 4 ^ address >> 12) & (entries_.size() - 1))];
        // The address with its lowest bit as the answer (a product is aligned to more than 2).
        if ((entry & ~std::uintptr_t{1}) != address)
            entry = address | (needle_.foundIn(product->title) ? 1u : 0u);
        return entry & 1u;
    }

private:
    TitleNeedle needle_;
    bool byId_ = false;
    std::int64_t low_ = 0;
    std::vector<std::uintptr_t> entries_;
};

} // namespace

bool isRunning(const UIWarehouseInventory& count)
{
    // The whole status is compared ignoring case, so "InProgress" counts as running.
    return count.status.toLower() == QStringLiteral("inprogress");
}

bool isCompleted(const UIWarehouseInventory& count)
{
    return count.status.toLower() == QStringLiteral("completed");
}

int lineBaseQuantity(const UIWarehouseInventoryItem& line)
{
    // An override replaces the amount even when it is 0. With a factor of 12, amount 5 and
    // override 3 give 36. A line without a sku counts single units, and one without amounts gives
    // 0.
    const int factor = line.sku ? line.sku->conversion_factor() : 1;
    return factor * (line.amountOverride ? *line.amountOverride : line.amount.value_or(0));
}

InventoryGroups processInventoryData(const UIWarehouseInventory* count, const std::map<int, std::shared_ptr<UIProduct>>* productsById,
                                     bool stockHeld)
{
    // Without a count, a catalogue or held stock both lists stay empty.
    InventoryGroups out;
    if (!count || !productsById || !stockHeld)
        return out;

    // The products in the order they first appear, lines first, then figures.
    thread_local CountGroupingScratch scratch;
    CountSlotIndex slotOf(*count, scratch.slotTable);
    auto& slots = scratch.slots;
    slots.clear();
    slots.reserve(count->stockItems.size() + count->items.size() / 2 + 1);
    const auto slotFor = [&slots, &slotOf](int productId) -> CountProductSlot& {
        // The reference returned is good only until the next call, because adding a slot may move
        // the others. The slot number stored in the index stays valid.
        int& at = slotOf[productId];
        if (at < 0) {
            at = static_cast<int>(slots.size());
            slots.emplace_back().productId = productId;
        }
        return slots[static_cast<std::size_t>(at)];
    };
    // The lines of a product are chained through their indexes, in their order.
    auto& nextLine = scratch.nextLine;
    // -1 ends a chain. Lines of products 7, 9, 7 give product 7 firstLine 0, nextLine[0] = 2 and
    // lastLine 2, so its lines are found again without a list per product.
    nextLine.assign(count->items.size(), -1);
    for (std::size_t i = 0; i < count->items.size(); ++i) {
        const auto& line = count->items[i];
        if (!line)
            continue;
        auto& slot = slotFor(line->productId);
        const int index = static_cast<int>(i);
        if (slot.lastLine < 0)
            slot.firstLine = index;
        else
            nextLine[static_cast<std::size_t>(slot.lastLine)] = index;
        slot.lastLine = index;
        ++slot.lineCount;
    }
    for (const auto& figures : count->stockItems) {
        auto& slot = slotFor(figures.productId);
        // The first figures of a product win. The item to remove is looked for separately, so it
        // may come from a later entry than the figures do.
        if (!slot.figures)
            slot.figures = &figures;
        if (!slot.itemToRemove && figures.inventoryItem)
            slot.itemToRemove = &figures.inventoryItem;
    }

    // The catalogue's products: one walk over the id range, or a look-up each.
    if (slotOf.isTable()) {
        // The catalogue map is ordered by id, so one pass between the limits meets each candidate.
        // Ids in the range that the count does not use still have -1 and are passed over.
        const auto last = productsById->upper_bound(static_cast<int>(slotOf.high()));
        for (auto it = productsById->lower_bound(static_cast<int>(slotOf.low())); it != last; ++it)
            if (const int at = slotOf[it->first]; at >= 0)
                slots[static_cast<std::size_t>(at)].product = &it->second;
    } else {
        for (auto& slot : slots)
            if (const auto found = productsById->find(slot.productId); found != productsById->end())
                slot.product = &found->second;
    }

    auto& counted = scratch.counted;
    auto& notCounted = scratch.notCounted;
    counted.clear();
    notCounted.clear();
    counted.reserve(slots.size());
    for (std::size_t s = 0; s < slots.size(); ++s) {
        const auto& slot = slots[s];
        if (!slot.product || !*slot.product) {
            Logger::instance().addToLog(QStringLiteral("_processInventoryData product %1 is not in the catalogue").arg(slot.productId));
            break;
        }
        // A product with lines is listed even when inactive, while one known only from figures is
        // listed only when active.
        if (slot.lineCount > 0)
            counted.push_back(static_cast<int>(s));
        else if ((*slot.product)->active)
            notCounted.push_back(static_cast<int>(s));
    }
    // Sorting slot numbers before the groups are built avoids moving full groups. It also gives
    // the later sorts their tie order: a first sort by another column leaves equal keys by title.
    sortSlotsByTitle(counted, slots);
    sortSlotsByTitle(notCounted, slots);

    out.notInventoried.reserve(notCounted.size());
    for (const int s : notCounted) {
        const auto& slot = slots[static_cast<std::size_t>(s)];
        const auto& product = *slot.product;
        const UIWarehouseInventoryStockItem* figures = slot.figures;
        auto& g = out.notInventoried.emplace_back();
        g.product = product;
        g.quantity = figures ? figures->amount : 0;
        g.bringbacks = figures ? figures->bringbacks : 0;
        g.cost = figures ? figures->cost : product->cost;
        // The cost of goods for an uncounted product uses the quantity of its figures, as there
        // are no lines to add up.
        g.cog = g.quantity * g.cost;
        if (slot.itemToRemove)
            g.itemToRemove = *slot.itemToRemove;
    }

    out.inventoried.reserve(counted.size());
    OneNameLists oneNameLists;
    for (const int s : counted) {
        const auto& slot = slots[static_cast<std::size_t>(s)];
        const auto& product = *slot.product;
        const UIWarehouseInventoryStockItem* figures = slot.figures;
        auto& g = out.inventoried.emplace_back();
        g.product = product;
        g.items.reserve(static_cast<std::size_t>(slot.lineCount));
        bool zeroed = false;
        // Follows the product's chain in line order, so items and userNames keep the order of the
        // count. Null lines never entered a chain and need no check here.
        for (int i = slot.firstLine; i >= 0; i = nextLine[static_cast<std::size_t>(i)]) {
            const auto& line = count->items[static_cast<std::size_t>(i)];
            g.items.push_back(line);
            g.quantity += lineBaseQuantity(*line);
            if (line->user && line->user->name) {
                // A single name can use the shared list. With more lines each name is added,
                // repeats included, and usersCellText drops the repeats for display.
                if (slot.lineCount == 1) {
                    g.userNames = oneNameLists.of(*line->user);
                } else {
                    if (g.userNames.isEmpty())
                        g.userNames.reserve(slot.lineCount);
                    g.userNames << *line->user->name;
                }
            }
            zeroed = zeroed || line->isZeroingLine();
        }
        // Stock on hand, expected amount and invariance come from the figures, whereas quantity is
        // the sum of the lines. The cost of goods follows the stock on hand, not the counted
        // quantity.
        g.onHand = figures ? figures->finalAmount : 0;
        g.bringbacks = figures ? figures->bringbacks : 0;
        g.cost = figures ? figures->cost : product->cost;
        g.cog = g.onHand * g.cost;
        g.invariance = figures ? figures->invariance : 0;
        g.expected = figures ? figures->amount : 0;
        // One zeroing line is enough to mark the whole group as zeroed. Otherwise the first line
        // decides, and it exists because only slots with lines get here.
        g.type = zeroed ? UIWarehouseInventoryItemType::zeroed : g.items.front()->type.value_or(UIWarehouseInventoryItemType::notSet);
    }
    return out;
}

UIWarehouseInventoryPtr filteredCount(const UIWarehouseInventoryPtr& count, const std::optional<QString>& text)
{
    // Null means there is no count or no search text at all. A blank text returns the very same
    // count, not a copy, so a change made through the result would reach the original.
    if (!count || !text)
        return nullptr;
    if (text->trimmed().isEmpty())
        return count;
    // The fields are copied one by one, and the position totals remain those of the whole count.
    // The lines are shared with the original, not cloned.
    auto out = std::make_shared<UIWarehouseInventory>();
    out->id = count->id;
    out->uuid = count->uuid;
    out->startedAt = count->startedAt;
    out->skuLocationId = count->skuLocationId;
    out->status = count->status;
    out->notes = count->notes;
    out->createdAt = count->createdAt;
    out->countedPositions = count->countedPositions;
    out->totalPositions = count->totalPositions;
    // Lines and figures share their products: each title is searched once.
    TitleMatches matches(*text, *count);
    out->items.reserve(count->items.size());
    for (const auto& line : count->items)
        if (line && matches(line->productId, line->product))
            out->items.push_back(line);
    out->stockItems.reserve(count->stockItems.size());
    for (const auto& figures : count->stockItems)
        if (matches(figures.productId, figures.product))
            out->stockItems.push_back(figures);
    return out;
}

void dropZeroingLines(UIWarehouseInventory& count)
{
    // Works on the count passed in, drops null lines as well, and keeps the other lines in their
    // order. The figures are not touched.
    count.items.erase(std::remove_if(count.items.begin(), count.items.end(),
                                     [](const UIWarehouseInventoryItemPtr& l) { return !l || l->isZeroingLine(); }),
                      count.items.end());
}

bool shouldHighlight(int invariance, int expected)
{
    // Dividing as double makes a zero expectation harmless: 3 against 0 is infinite and
    // highlighted, 0 against 0 is not a number and is not. The limit is exclusive, so -3 of 10 is
    // highlighted and 2 of 10 is not.
    const double ratio = static_cast<double>(invariance) / static_cast<double>(expected);
    return !std::isnan(ratio) && std::abs(ratio) > 0.2;
}

double averageShortageRate(const std::vector<InventoriedGroup>& groups)
{
    double sum = 0.0;
    int n = 0;
    for (const auto& g : groups) {
        if (g.type == UIWarehouseInventoryItemType::zeroed)
            continue;
        // Zeroed groups are left out of both sum and number, while groups without a shortage still
        // count with 0. On hand 8 of 10 and 12 of 10 give 0.2 and 0, an average of 10 percent.
        ++n;
        if (g.onHand > 0 && g.expected > 0 && g.onHand <= g.expected)
            sum += 1.0 - static_cast<double>(g.onHand) / g.expected;
    }
    return n == 0 ? 0.0 : sum / n * 100.0;
}

double totalCog(const std::vector<InventoriedGroup>& groups)
{
    double sum = 0.0;
    for (const auto& g : groups)
        sum += g.cog;
    return sum;
}

QStringList distinctNames(const QStringList& names)
{
    // Names stay in the order of their first appearance, and those differing only in case are kept
    // apart.
    QStringList out;
    for (const auto& n : names)
        if (!out.contains(n))
            out << n;
    return out;
}

QString usersCellText(const QStringList& names)
{
    const QStringList distinct = distinctNames(names);
    // Two different names are shown on two lines. With three or more, only the first is shown,
    // with dots below it. No names give an empty text.
    if (distinct.size() <= 2)
        return distinct.join(QLatin1Char('\n'));
    return distinct.front() + QStringLiteral("\n...");
}

UIWarehouseInventoryItemPtr zeroCountLine(const UIProduct& product)
{
    auto line = std::make_shared<UIWarehouseInventoryItem>();
    line->uuid = newUuid();
    line->type = UIWarehouseInventoryItemType::current;
    // With the override also 0, lineBaseQuantity gives 0 for this line whatever the sku's factor.
    line->amount = 0;
    line->amountOverride = 0;
    line->productId = product.id;
    // Picks the sku with the smallest conversion factor, the later one on a tie: factors 12, 1, 1
    // choose the third. Null skus are passed over, and a product without skus leaves the line
    // without one.
    for (const auto& sku : product.skus)
        if (sku && (!line->sku || sku->conversion_factor() <= line->sku->conversion_factor()))
            line->sku = sku;
    if (line->sku)
        line->skuId = line->sku->id();
    return line;
}

std::vector<std::uint32_t> inventoriedOrder(const std::vector<InventoriedGroup>& groups, int index, bool ascending)
{
    // The index selects the sort key, and an index not listed here keeps the present order. Only
    // places are returned, so the groups can stay const.
    switch (index) {
    case 0: return byTitleOrder(groups, ascending);
    case 1: return keyOrder(groups, ascending, [](const InventoriedGroup& g) { return joinedNamesKey(g.userNames); });
    case 2: return keyOrder(groups, ascending, [](const InventoriedGroup& g) { return g.bringbacks; });
    case 3: return keyOrder(groups, ascending, [](const InventoriedGroup& g) { return g.cog; });
    case 5: return keyOrder(groups, ascending, [](const InventoriedGroup& g) { return g.expected; });
    case 6: return keyOrder(groups, ascending, [](const InventoriedGroup& g) { return g.quantity; });
    case 7: return keyOrder(groups, ascending, [](const InventoriedGroup& g) { return g.invariance; });
    default: return ownOrder(groups.size());
    }
}

std::vector<std::uint32_t> notInventoriedOrder(const std::vector<NotInventoriedGroup>& groups, int index, bool ascending)
{
    switch (index) {
    case 0: return byTitleOrder(groups, ascending);
    case 1: return keyOrder(groups, ascending, [](const NotInventoriedGroup& g) { return g.quantity; });
    case 2: return keyOrder(groups, ascending, [](const NotInventoriedGroup& g) { return g.bringbacks; });
    case 3: return keyOrder(groups, ascending, [](const NotInventoriedGroup& g) { return g.cog; });
    // A yes or no key: ascending puts the groups without an item to remove first.
    case 4: return keyOrder(groups, ascending, [](const NotInventoriedGroup& g) { return g.itemToRemove != nullptr; });
    default: return ownOrder(groups.size());
    }
}

void sortInventoried(std::vector<InventoriedGroup>& groups, int index, bool ascending)
{
    // Equal keys keep their current places, so sorting by one column and then another leaves the
    // first as the order within ties.
    auto order = inventoriedOrder(groups, index, ascending);
    permuteInPlace(groups, order);
}

void sortNotInventoried(std::vector<NotInventoriedGroup>& groups, int index, bool ascending)
{
    auto order = notInventoriedOrder(groups, index, ascending);
    permuteInPlace(groups, order);
}

void sortCounts(std::vector<UIWarehouseInventoryPtr>& counts, int index, bool ascending)
{
    // The keys are read through the pointers unchecked, so the list must hold no null count. A
    // missing number of counted positions sorts as 0.
    switch (index) {
    case 0: sortByKey(counts, ascending, [](const UIWarehouseInventoryPtr& c) { return c->createdAt; }); break;
    case 1: sortByKey(counts, ascending, [](const UIWarehouseInventoryPtr& c) { return c->countedPositions.value_or(0); }); break;
    case 2: sortByKey(counts, ascending, [](const UIWarehouseInventoryPtr& c) { return c->status; }); break;
    case 3: sortByKey(counts, ascending, [](const UIWarehouseInventoryPtr& c) { return c->notes; }); break;
    default: break;
    }
}

void sortDetail(std::vector<InventoriedGroup>& groups, int view, int index, bool ascending)
{
    // Groups without a product or family get an empty code and so come first when ascending.
    const auto familyCode = [](const InventoriedGroup& g) {
        return g.product && g.product->family ? QString::fromStdString(g.product->family->code()) : QString();
    };
    switch (index) {
    case 0: sortByTitle(groups, ascending); break;
    case 1:
        // View 0 sorts by family code. Any other view moves the zeroed groups behind the rest, and
        // the stable sort keeps the order within both parts.
        if (view == 0)
            sortByKey(groups, ascending, familyCode);
        else
            std::stable_sort(groups.begin(), groups.end(), [](const InventoriedGroup& a, const InventoriedGroup& b) {
                return (a.type != UIWarehouseInventoryItemType::zeroed) && (b.type == UIWarehouseInventoryItemType::zeroed);
            });
        break;
    case 2: sortByKey(groups, ascending, [](const InventoriedGroup& g) { return joinedNamesKey(g.userNames); }); break;
    case 3:
    case 4: sortByKey(groups, ascending, [](const InventoriedGroup& g) { return g.quantity; }); break;
    case 5: sortByKey(groups, ascending, [](const InventoriedGroup& g) { return g.cog; }); break;
    case 6: sortByKey(groups, ascending, [](const InventoriedGroup& g) { return g.expected; }); break;
    // The key is the value of the expected stock, worked out for the sort because the group stores
    // only the cost of the stock on hand.
    case 7: sortByKey(groups, ascending, [](const InventoriedGroup& g) { return g.expected * g.cost; }); break;
    case 8:
    case 9: sortByKey(groups, ascending, [](const InventoriedGroup& g) { return g.invariance; }); break;
    default: break;
    }
}

} // namespace olp::warehouseinventory
