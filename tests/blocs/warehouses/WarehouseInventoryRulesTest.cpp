// A count's pure rules: the counted and not counted groups (two users, overrides, SKU
// factors, inactive products, no stock figures, no stock held), the search filter, the
// highlight and shortage figures, the sort orders, the zero line's SKU, the line editor's
// update, the export cells and file name in two time zones.
#include <algorithm>
#include <cstdint>
#include <random>
#include <tuple>

#include <gtest/gtest.h>

#include "blocs/warehouses/WarehouseInventoryRules.h"
#include "models/UIProduct.h"
#include "models/UIUser.h"
#include "support/ScopedTimeZone.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::warehouseinventory;

namespace {

// Checks the rules in two ways: first on small counts built by hand with worked figures, then on
// generated counts compared with a plain, slow form of the same rules. The small builders make
// SKUs, products, users, lines and stock figures that share product pointers, so results can be
// compared by identity. `plainGrouping` gives the expected groups, `generatedCount` the input, and
// `expectSameGroups` compares the two row by row. The last test then takes the grouped result and
// checks that searching it equals grouping a searched count.
std::shared_ptr<products::ProductSku> sku(int id, int factor, const char* unit = "ea")
{
    auto s = std::make_shared<products::ProductSku>();
    s->set_id(id);
    s->set_conversion_factor(factor);
    s->set_unit_of_measure(unit);
    return s;
}

// The cost of 2.0 differs from the 1.5 that `figures` gives by default, so a test can tell whether
// a group took its cost from the product or from the stock figures.
std::shared_ptr<UIProduct> product(int id, const QString& title, bool active = true)
{
    auto p = std::make_shared<UIProduct>(QStringLiteral("C%1").arg(id), title);
    p->id = id;
    p->active = active;
    p->cost = 2.0;
    return p;
}

std::shared_ptr<UIUser> user(int id, const char* name)
{
    auto u = std::make_shared<UIUser>();
    u->id = id;
    u->name = QString::fromUtf8(name);
    return u;
}

// A line without an amount is one whose count was canceled or never made; an override is kept
// apart from the amount and may be 0, which is not the same as none. Each line gets a new uuid.
UIWarehouseInventoryItemPtr line(const std::shared_ptr<UIProduct>& p, std::optional<int> amount, std::shared_ptr<UIUser> by = nullptr,
                                 std::shared_ptr<products::ProductSku> s = nullptr, std::optional<int> override = std::nullopt)
{
    auto l = std::make_shared<UIWarehouseInventoryItem>();
    l->uuid = newUuid();
    l->productId = p->id;
    l->product = p;
    l->amount = amount;
    l->amountOverride = override;
    l->user = std::move(by);
    l->sku = std::move(s);
    l->type = UIWarehouseInventoryItemType::current;
    return l;
}

// The expected amount and the final amount are separate figures and become `expected` and `onHand`
// of a counted group. `inventoryItem` is left unset; tests that need a zero line add it.
UIWarehouseInventoryStockItem figures(const std::shared_ptr<UIProduct>& p, int expected, int finalAmount, int invariance, double cost = 1.5)
{
    UIWarehouseInventoryStockItem f;
    f.productId = p->id;
    f.product = p;
    f.amount = expected;
    f.finalAmount = finalAmount;
    f.invariance = invariance;
    f.cost = cost;
    f.bringbacks = 1;
    return f;
}

// Holds the map the grouping looks products up in. A product made with `product` alone stays out
// of it, which is how a test gets a missing one.
struct Catalogue {
    std::map<int, std::shared_ptr<UIProduct>> byId;
    std::shared_ptr<UIProduct> add(int id, const QString& title, bool active = true)
    {
        auto p = product(id, title, active);
        byId[id] = p;
        return p;
    }
};

} // namespace

TEST(WarehouseInventoryRules, GroupsCountedProductsWithBothUsersAndTheirFactors)
{
    Catalogue c;
    const auto cola = c.add(1, QStringLiteral("Cola"));
    const auto ann = user(1, "Ann");
    const auto bob = user(2, "Bob");
    UIWarehouseInventory count;
    // The lines give 2 × 12 + 5 × 1 + 0 × 1 = 29: the override of 0 replaces the third line's 5.
    count.items = {line(cola, 2, ann, sku(10, 12)), line(cola, 5, bob, sku(11, 1)), line(cola, 5, ann, sku(11, 1), 0)};
    count.stockItems = {figures(cola, 30, 28, -1)};
    const auto groups = processInventoryData(&count, &c.byId, true);
    ASSERT_EQ(groups.inventoried.size(), 1u);
    const auto& g = groups.inventoried.front();
    EXPECT_EQ(g.quantity, 29) << "2 cases of 12 and 5 eaches; an override of 0 counts 0";
    // One name per line, in line order and with repeats; the repeats are dropped only when the
    // cell text is made.
    EXPECT_EQ(g.userNames, (QStringList{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Ann")}));
    EXPECT_EQ(g.expected, 30);
    EXPECT_EQ(g.onHand, 28);
    // The cost of goods uses the amount on hand, 28 × 1.5 = 42, not the 30 expected or the 29
    // counted.
    EXPECT_DOUBLE_EQ(g.cog, 28 * 1.5);
    EXPECT_EQ(usersCellText(g.userNames), QStringLiteral("Ann\nBob"));
    EXPECT_TRUE(groups.notInventoried.empty());
}

TEST(WarehouseInventoryRules, NotCountedProductsKeepActiveOnesAndTheirZeroLine)
{
    Catalogue c;
    const auto active = c.add(1, QStringLiteral("b-active"));
    const auto inactive = c.add(2, QStringLiteral("a-inactive"), false);
    const auto countedInactive = c.add(3, QStringLiteral("Z-counted"), false);
    const auto noFigures = c.add(4, QStringLiteral("A-plain"));
    UIWarehouseInventory count;
    count.items = {line(countedInactive, 1), line(noFigures, 3)};
    auto zero = figures(active, 4, 4, 0);
    // The zero line hangs on the stock figure and is not among the count's items, so the product
    // still counts as not counted. The group hands the same pointer back as the line to remove.
    zero.inventoryItem = line(active, std::nullopt);
    count.stockItems = {zero, figures(inactive, 2, 2, 0)};
    const auto groups = processInventoryData(&count, &c.byId, true);
    ASSERT_EQ(groups.notInventoried.size(), 1u) << "the inactive product without lines is left out";
    EXPECT_EQ(groups.notInventoried[0].product, active);
    EXPECT_EQ(groups.notInventoried[0].itemToRemove, zero.inventoryItem);
    // For a product without lines the quantity is the stock figure's expected amount.
    EXPECT_EQ(groups.notInventoried[0].quantity, 4);
    ASSERT_EQ(groups.inventoried.size(), 2u);
    EXPECT_EQ(groups.inventoried[0].product, noFigures) << "titles by code units: upper case first";
    EXPECT_EQ(groups.inventoried[1].product, countedInactive) << "an inactive product with lines stays";
    EXPECT_EQ(groups.inventoried[0].expected, 0);
    EXPECT_DOUBLE_EQ(groups.inventoried[0].cost, 2.0) << "the product's own cost without figures";
}

TEST(WarehouseInventoryRules, NothingWithoutTheStockOrTheCatalogueAndAMissingProductStops)
{
    Catalogue c;
    const auto a = c.add(1, QStringLiteral("A"));
    const auto ghost = product(9, QStringLiteral("Ghost"));
    UIWarehouseInventory count;
    // The ghost comes second on purpose of the last check: A is already grouped when the missing
    // product ends the grouping.
    count.items = {line(a, 1), line(ghost, 1)};
    // A stock not held, no catalogue and no count each give empty groups instead of partial ones.
    EXPECT_TRUE(processInventoryData(&count, &c.byId, false).inventoried.empty());
    EXPECT_TRUE(processInventoryData(&count, nullptr, true).inventoried.empty());
    EXPECT_TRUE(processInventoryData(nullptr, &c.byId, true).inventoried.empty());
    EXPECT_EQ(processInventoryData(&count, &c.byId, true).inventoried.size(), 1u) << "the groups before the missing product remain";
}

TEST(WarehouseInventoryRules, TheSearchFiltersByTheUntrimmedTextAndKeepsTheCountItself)
{
    Catalogue c;
    auto count = std::make_shared<UIWarehouseInventory>();
    count->id = 7;
    count->items = {line(c.add(1, QStringLiteral("Grab Abacus")), 1), line(c.add(2, QStringLiteral("Abacus")), 1)};
    // A blank search returns the very same pointer, so no copy is made; no search text at all
    // gives null.
    EXPECT_EQ(filteredCount(count, QStringLiteral("   ")), count);
    EXPECT_EQ(filteredCount(count, std::nullopt), nullptr);
    // The leading space is part of the search and letter case is ignored, so " ab" is found at the
    // start of the second word of "Grab Abacus" only.
    const auto shown = filteredCount(count, QStringLiteral(" ab"));
    ASSERT_NE(shown, count);
    EXPECT_EQ(shown->id, 7);
    ASSERT_EQ(shown->items.size(), 1u);
    EXPECT_EQ(shown->items[0]->productId, 1) << "\"Grab Abacus\" holds \" ab\"; \"Abacus\" does not";
}

TEST(WarehouseInventoryRules, HighlightAndShortageRate)
{
    struct Case {
        int invariance, expected;
        bool highlighted;
    };
    // The sign does not matter and 20% is not enough: 4 of 20 and 2 of 10 stay plain, while 5 of
    // 20 (25%) and 3 of 10 (30%) are marked. With 0 expected there is no rate, so any difference
    // is marked and no difference is not.
    for (const Case& k : {Case{5, 20, true}, Case{-4, 20, false}, Case{3, 0, true}, Case{0, 0, false}, Case{-3, 10, true}, Case{-2, 10, false}})
        EXPECT_EQ(shouldHighlight(k.invariance, k.expected), k.highlighted) << k.invariance << " of " << k.expected;

    InventoriedGroup half;
    half.expected = 10;
    half.onHand = 5;
    half.cog = 3;
    InventoriedGroup none;
    none.expected = 10;
    none.onHand = 0;
    none.cog = 1;
    InventoriedGroup above;
    above.expected = 2;
    above.onHand = 4;
    InventoriedGroup zeroed;
    zeroed.type = UIWarehouseInventoryItemType::zeroed;
    zeroed.expected = 10;
    zeroed.onHand = 1;
    zeroed.cog = 10;
    // The divisor is 3, the groups that are not zeroed. The zeroed group, short by 9 of 10, would
    // add a rate of 90 and a fourth share.
    EXPECT_NEAR(averageShortageRate({half, none, above, zeroed}), 50.0 / 3, 1e-9) << "zeroed groups are left out";
    // 3 + 1 + 0 + 10 = 14; the group above its expected amount has no cost of goods set.
    EXPECT_DOUBLE_EQ(totalCog({half, none, above, zeroed}), 14) << "zeroed groups count in the cost of goods";
    // No groups give 0 rather than a division by zero.
    EXPECT_DOUBLE_EQ(averageShortageRate({}), 0);
}

TEST(WarehouseInventoryRules, UsersCellShowsTwoNamesOrTheFirstAndDots)
{
    // Repeats are dropped before the names are counted, so the same user twice takes one line and
    // no dots.
    EXPECT_EQ(usersCellText({QStringLiteral("Ann"), QStringLiteral("Ann")}), QStringLiteral("Ann"));
    EXPECT_EQ(usersCellText({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")}), QStringLiteral("Ann\n..."));
}

TEST(WarehouseInventoryRules, SortsTheCountTablesAndLeavesMissingKeys)
{
    std::vector<InventoriedGroup> g(3);
    g[0].expected = 5;
    g[1].expected = 1;
    g[2].expected = 3;
    g[0].quantity = 1;
    g[1].quantity = 3;
    g[2].quantity = 2;
    // Index 5 is the expected figure and 6 the quantity. This sort brings the quantities to 3, 2,
    // 1, which the descending sort by quantity then leaves as they are.
    sortInventoried(g, 5, true);
    EXPECT_EQ(g[0].expected, 1);
    EXPECT_EQ(g[2].expected, 5);
    sortInventoried(g, 6, false);
    EXPECT_EQ(g[0].quantity, 3);
    sortInventoried(g, 4, true); // not a key of this view
    EXPECT_EQ(g[0].quantity, 3);
    EXPECT_EQ(inventoriedOrder(g, 4, true), (std::vector<std::uint32_t>{0, 1, 2})) << "a missing key keeps the groups' order";
    // The groups stand at quantities 3, 2, 1, so reading them upwards takes indexes 2, 1, 0. The
    // groups themselves are not moved.
    EXPECT_EQ(inventoriedOrder(g, 6, true), (std::vector<std::uint32_t>{2, 1, 0}));

    std::vector<NotInventoriedGroup> n(2);
    n[1].itemToRemove = std::make_shared<UIWarehouseInventoryItem>();
    // Key 4 of this view is whether a row has a line to remove; having none ranks lower.
    sortNotInventoried(n, 4, false);
    EXPECT_TRUE(n[0].itemToRemove) << "descending puts the marked rows first";
    sortNotInventoried(n, 5, true); // the expected figure is not shown here
    EXPECT_TRUE(n[0].itemToRemove);
    EXPECT_EQ(notInventoriedOrder(n, 5, true), (std::vector<std::uint32_t>{0, 1}));
    // The marked row is at index 0 after the sort above, so ascending reads the unmarked row at
    // index 1 first.
    EXPECT_EQ(notInventoriedOrder(n, 4, true), (std::vector<std::uint32_t>{1, 0}));
}

TEST(WarehouseInventoryRules, ZeroLineTakesTheLastSmallestSku)
{
    UIProduct p(QStringLiteral("C"), QStringLiteral("P"));
    p.id = 4;
    // SKUs 2 and 3 tie at factor 1, and the later one wins.
    p.skus = {sku(1, 12), sku(2, 1), sku(3, 1)};
    const auto l = zeroCountLine(p);
    ASSERT_TRUE(l->sku);
    EXPECT_EQ(l->sku->id(), 3);
    // Both the amount and the override are a real 0, not empty, so the line counts as counted with
    // nothing found.
    EXPECT_EQ(l->amount, 0);
    EXPECT_EQ(l->amountOverride, 0);
    EXPECT_EQ(l->type, UIWarehouseInventoryItemType::current);
    EXPECT_FALSE(l->uuid.isEmpty());
}

TEST(WarehouseInventoryRules, TheLineEditorWorksOnCopiesAndRefusesNonNumbers)
{
    const auto p = product(1, QStringLiteral("P"));
    const auto cases = line(p, 2, user(1, "Ann"), sku(1, 12));
    const auto eaches = line(p, 5, user(2, "Bob"), sku(2, 1));
    const auto canceled = line(p, std::nullopt, user(2, "Bob"), sku(2, 1));
    const std::vector<UIWarehouseInventoryItemPtr> original{cases, eaches, canceled};
    auto copies = copyLines(original);
    // One text per line, in the same order. The first changes 2 to 3, the second repeats its 5,
    // and the third is no number but is accepted because its line has no amount.
    const auto edited = editedLines(copies, {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("Canceled Count")});
    ASSERT_TRUE(edited);
    EXPECT_EQ((*edited)[0]->amountOverride, 3);
    EXPECT_FALSE((*edited)[1]->amountOverride) << "an unchanged row takes no override";
    EXPECT_FALSE((*edited)[2]->amountOverride) << "a canceled count is not edited";
    EXPECT_FALSE(cases->amountOverride) << "the lines passed in are untouched: Cancel changes nothing";

    auto again = copyLines(original);
    EXPECT_FALSE(editedLines(again, {QString(), QStringLiteral("5"), QString()})) << "an empty row makes the edit invalid";
    // Only whole numbers pass, so "1.5" makes the whole edit invalid.
    EXPECT_FALSE(editedLines(again, {QStringLiteral("1.5"), QStringLiteral("5"), QString()}));
    EXPECT_FALSE(again[0]->amountOverride) << "an invalid edit changes no copy";
}

TEST(WarehouseInventoryRules, EditorLabelNamesTheReviewerWithTheCounterInBrackets)
{
    const auto p = product(1, QStringLiteral("P"));
    auto l = line(p, 2, user(1, "Ann"));
    EXPECT_EQ(lineUserLabel(*l), QStringLiteral("Ann"));
    // The counter stays in `user`; the reviewer goes into `supervisor`, so the label can show
    // both.
    l->amountOverride = 3;
    l->supervisor = user(9, "Sue");
    EXPECT_EQ(lineUserLabel(*l), QStringLiteral("Sue(Ann)"));
}

TEST(WarehouseInventoryRules, ExportCellsAndFileNameInTwoZones)
{
    auto p = product(1, QStringLiteral("Cola"));
    products::ProductFamily family;
    family.set_code("DRK");
    p->family = family;
    InventoriedGroup g;
    g.product = p;
    g.quantity = 12;
    g.expected = 10;
    g.invariance = 2;
    g.cost = 1.5;
    g.cog = 15;
    g.userNames = {QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Ann")};
    const QStringList cells = exportCells(g);
    ASSERT_EQ(cells.size(), exportTitles().size());
    EXPECT_EQ(cells[0], QStringLiteral("Cola"));
    EXPECT_EQ(cells[1], QStringLiteral("DRK"));
    EXPECT_EQ(cells[2], QStringLiteral("Ann\nBob"));
    // The three cost cells are written alike: total, " / ", unit cost.
    EXPECT_EQ(cells[4], QStringLiteral("$15.00 / $1.50"));
    EXPECT_EQ(cells[6], QStringLiteral("$15.00 / $1.50"));
    // The difference at cost: 2 × 1.50 = 3.00. The counted 12 would come to 18.00, so it is not
    // what cells 4 and 6 show.
    EXPECT_EQ(cells[8], QStringLiteral("$3.00 / $1.50"));

    for (const char* zone : {"America/Chicago", "Asia/Tokyo"}) {
        test::ScopedTimeZone tz(zone);
        // Each space, hyphen and bracket becomes one underscore, so " (" gives two in a row, and
        // the closing bracket's underscore is followed by the separator before the year. The month
        // has two digits, the day is not padded.
        EXPECT_EQ(exportFileName(QStringLiteral("Inventory Main-Store (1)"), QDate(2026, 1, 5)),
                  QStringLiteral("report_Inventory_Main_Store__1__2026_01_5"));
        // The moment is built as local noon inside the zone under test, so the text must show that
        // zone's own day. Here the day is padded, unlike in the file name.
        EXPECT_EQ(countDateText(QDateTime(QDate(2026, 9, 4), QTime(12, 0), Qt::LocalTime)), QStringLiteral("Sep 04, 26"));
    }
}

// The grouping, the search and the sorts against plain forms of the same rules (a map of
// products in first order, a stable sort of copies), on generated counts: ids close together
// and far apart, several lines per product, lines without users, repeated figures, zeroing
// lines, inactive products, equal titles, titles that are prefixes of others, a title whose
// Kelvin sign folds to "k" and one missing product.
namespace {

// The expected result, split the same way as the groups under test.
struct PlainGroups {
    std::vector<InventoriedGroup> inventoried;
    std::vector<NotInventoriedGroup> notInventoried;
};

// Works in two passes. The first collects the product ids in the order they are first seen, with
// their lines, first figures and line to remove; the second turns each id into a counted or a not
// counted group. Titles are sorted only at the end, so where a missing product stops the work
// depends on first sight and not on the title.
PlainGroups plainGrouping(const UIWarehouseInventory& count, const std::map<int, std::shared_ptr<UIProduct>>& byId)
{
    std::vector<int> order;
    std::map<int, std::vector<UIWarehouseInventoryItemPtr>> lines;
    std::map<int, const UIWarehouseInventoryStockItem*> firstFigures;
    std::map<int, UIWarehouseInventoryItemPtr> toRemove;
    // Keeps the first place of an id and ignores later ones. Lines are read before stock figures,
    // so products with lines come before those with figures only.
    const auto seen = [&order](int id) {
        if (std::find(order.begin(), order.end(), id) == order.end())
            order.push_back(id);
    };
    // Null entries are skipped; `generatedCount` puts some in.
    for (const auto& l : count.items)
        if (l) {
            seen(l->productId);
            lines[l->productId].push_back(l);
        }
    for (const auto& f : count.stockItems) {
        seen(f.productId);
        // `try_emplace` keeps the first figure of a product and ignores repeats. The pointer stays
        // valid because the count is const here and its vector does not grow.
        firstFigures.try_emplace(f.productId, &f);
        // Chosen apart from the figures: if a product's first figure has no line and its second
        // has one, the amounts come from the first and the line to remove from the second.
        if (f.inventoryItem)
            toRemove.try_emplace(f.productId, f.inventoryItem);
    }
    PlainGroups out;
    for (const int id : order) {
        const auto found = byId.find(id);
        // A break and not a continue: products seen after the missing one get no group either,
        // while the groups already made remain.
        if (found == byId.end() || !found->second)
            break;
        const auto& p = found->second;
        const auto* f = firstFigures.count(id) ? firstFigures[id] : nullptr;
        // Only products without a single line end up here. The active flag is looked at in this
        // branch alone, so an inactive product that has lines is still shown as counted.
        if (!lines.count(id)) {
            NotInventoriedGroup g;
            g.product = p;
            g.quantity = f ? f->amount : 0;
            g.bringbacks = f ? f->bringbacks : 0;
            g.cost = f ? f->cost : p->cost;
            g.cog = g.quantity * g.cost;
            g.itemToRemove = toRemove.count(id) ? toRemove[id] : nullptr;
            if (p->active)
                out.notInventoried.push_back(g);
            continue;
        }
        InventoriedGroup g;
        g.product = p;
        g.items = lines[id];
        bool zeroed = false;
        for (const auto& l : g.items) {
            // `lineBaseQuantity` comes from the rules themselves, so this comparison covers the
            // summing over lines; the value of a single line is pinned by the worked 29 in the
            // first grouping test.
            g.quantity += lineBaseQuantity(*l);
            if (l->user && l->user->name)
                g.userNames << *l->user->name;
            // One zeroing line makes the whole group zeroed, wherever it stands. Otherwise the
            // first line decides the type, and a first line without one gives `notSet`.
            zeroed = zeroed || l->isZeroingLine();
        }
        g.onHand = f ? f->finalAmount : 0;
        g.bringbacks = f ? f->bringbacks : 0;
        g.cost = f ? f->cost : p->cost;
        // Priced by the amount on hand, whereas a not counted group is priced by its quantity.
        g.cog = g.onHand * g.cost;
        g.invariance = f ? f->invariance : 0;
        g.expected = f ? f->amount : 0;
        g.type = zeroed ? UIWarehouseInventoryItemType::zeroed : g.items.front()->type.value_or(UIWarehouseInventoryItemType::notSet);
        out.inventoried.push_back(g);
    }
    // QString's `<` compares code units without regard to language, so "Mix" sorts before "mix"
    // and "Äpfel" after both. The stable sort keeps equal titles in the order of first sight.
    const auto byTitle = [](const auto& a, const auto& b) { return a.product->title < b.product->title; };
    std::stable_sort(out.inventoried.begin(), out.inventoried.end(), byTitle);
    std::stable_sort(out.notInventoried.begin(), out.notInventoried.end(), byTitle);
    return out;
}

// Returns nothing because ASSERT macros need a void function. A failed one leaves only this
// helper, so the calling test goes on with its next comparison. The size is checked first because
// the loop indexes both vectors.
void expectSameGroups(const std::vector<InventoriedGroup>& got, const std::vector<InventoriedGroup>& want, const std::string& where)
{
    ASSERT_EQ(got.size(), want.size()) << where;
    for (std::size_t i = 0; i < got.size(); ++i) {
        const auto& a = got[i];
        const auto& b = want[i];
        ASSERT_EQ(a.product, b.product) << where << " row " << i;
        // Lines are shared pointers, so this asks for the same line objects in the same order, not
        // merely equal ones.
        EXPECT_EQ(a.items, b.items) << where << " row " << i;
        EXPECT_EQ(a.userNames, b.userNames) << where << " row " << i;
        EXPECT_EQ(std::tie(a.quantity, a.onHand, a.bringbacks, a.invariance, a.expected, a.type),
                  std::tie(b.quantity, b.onHand, b.bringbacks, b.invariance, b.expected, b.type))
            << where << " row " << i;
        // Compared exactly, without a tolerance: the generated costs are multiples of 0.25 and the
        // amounts small whole numbers, so the products have no rounding.
        EXPECT_EQ(a.cog, b.cog) << where << " row " << i;
        EXPECT_EQ(a.cost, b.cost) << where << " row " << i;
    }
}

void expectSameGroups(const std::vector<NotInventoriedGroup>& got, const std::vector<NotInventoriedGroup>& want, const std::string& where)
{
    ASSERT_EQ(got.size(), want.size()) << where;
    for (std::size_t i = 0; i < got.size(); ++i) {
        ASSERT_EQ(got[i].product, want[i].product) << where << " row " << i;
        // Compares the pointer, so the line to remove must come from the same stock figure as in
        // the plain form.
        EXPECT_EQ(got[i].itemToRemove, want[i].itemToRemove) << where << " row " << i;
        EXPECT_EQ(std::tie(got[i].quantity, got[i].bringbacks), std::tie(want[i].quantity, want[i].bringbacks)) << where << " row " << i;
        EXPECT_EQ(got[i].cog, want[i].cog) << where << " row " << i;
        EXPECT_EQ(got[i].cost, want[i].cost) << where << " row " << i;
    }
}

// The count sits behind a shared pointer because `filteredCount` takes one and may hand the same
// one back.
struct GeneratedCount {
    std::map<int, std::shared_ptr<UIProduct>> byId;
    UIWarehouseInventoryPtr count = std::make_shared<UIWarehouseInventory>();
};

// `stride` spreads the ids (1: close together; 100003: far apart); `missingAt` leaves one
// product out of the catalogue (-1: none).
GeneratedCount generatedCount(unsigned seed, int products, int stride, int missingAt)
{
    // The seed fixes the raw number sequence of `std::mt19937`; the helper below maps it to 0 to n
    // - 1 by remainder, and n must be above 0.
    std::mt19937 random(seed);
    const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Used bare or with a number added, so titles can meet: "Product 12" with 3 added equals the
    // bare stem "Product 123". The stem with a trailing space tells a search for "MIX " from one
    // for "mix", and the empty stem gives titles that are blank or only a number.
    const QStringList stems{QStringLiteral("Mix"), QStringLiteral("Mix "), QStringLiteral("Mixed Nuts"), QStringLiteral("mix"),
                            QStringLiteral("Zest"), QStringLiteral("Product 12"), QStringLiteral("Product 123"), QStringLiteral("Äpfel"),
                            QStringLiteral("Snack Mix 4"), QStringLiteral("\u212Aiwi Snack"), QString()};
    const std::vector<std::shared_ptr<UIUser>> users{user(1, "Ann"), user(2, "Bob"), user(3, "Cy"), nullptr};
    GeneratedCount g;
    // Holds every product, the missing one too, so lines and figures can point to a product that
    // `byId` lacks.
    std::vector<std::shared_ptr<UIProduct>> all;
    for (int i = 0; i < products; ++i) {
        // With 200 products and the wide stride the last id is 7 + 199 × 100003 = 19900604, well
        // within an int.
        const int id = 7 + i * stride;
        const QString title = below(3) == 0 ? stems[below(static_cast<int>(stems.size()))]
                                            : stems[below(static_cast<int>(stems.size()))] + QString::number(below(40));
        auto p = product(id, title, below(5) != 0);
        p->cost = 0.5 * below(6);
        all.push_back(p);
        if (i != missingAt)
            g.byId[id] = p;
    }
    // Two draws per product with about one in three skipped leave some products with several lines
    // and some with none, so both kinds of groups occur.
    for (int n = 0; n < products * 2; ++n) {
        const auto& p = all[static_cast<std::size_t>(below(products))];
        if (below(3) == 0)
            continue;
        auto l = line(p, below(6) == 0 ? std::nullopt : std::optional<int>(below(30)), users[static_cast<std::size_t>(below(4))],
                      below(2) ? sku(1, 1 + below(3)) : nullptr, below(4) == 0 ? std::optional<int>(below(9)) : std::nullopt);
        // About one line in eight loses its user and amount and gets a supervisor instead. An
        // override drawn above stays on it.
        if (below(8) == 0) {
            l->user = nullptr;
            l->amount = std::nullopt;
            l->supervisor = users[0];
        }
        g.count->items.push_back(below(40) == 0 ? nullptr : l);
    }
    // Each figure picks its product at random, so a product may have none, one or several, and the
    // rule that the first figure wins is put to use.
    for (int n = 0; n < products; ++n) {
        const auto& p = all[static_cast<std::size_t>(below(products))];
        // The difference runs from -5 to 5 and is drawn apart from the two amounts: the grouping
        // passes it on and does not work it out from them.
        auto f = figures(p, below(50), below(50), below(11) - 5, 0.25 * below(8));
        // The product may have count lines as well; it is then counted and this line is not used.
        if (below(4) == 0)
            f.inventoryItem = line(p, 0);
        g.count->stockItems.push_back(f);
    }
    return g;
}

} // namespace

TEST(WarehouseInventoryRules, GroupingSearchAndSortsGiveWhatThePlainRulesGive)
{
    struct Case {
        unsigned seed;
        int products;
        int stride;
        int missingAt;
    };
    // Seed 4 leaves out the product at index 90 (id 7 + 90 × 3 = 277) and seed 5 the one at index
    // 7 (id 700028), so the grouping stops partway. Seed 6 has a single product.
    const Case cases[] = {{1, 60, 1, -1}, {2, 300, 1, -1}, {3, 200, 100003, -1}, {4, 150, 3, 90}, {5, 40, 100003, 7}, {6, 1, 1, -1}};
    // "zz" is in none of the titles and gives an empty result; "kiwi" is found only if the Kelvin
    // sign is folded the way Qt's case-insensitive search does it.
    const QString searches[] = {QStringLiteral("mix"), QStringLiteral("MIX "), QStringLiteral("1"), QStringLiteral("äP"), QStringLiteral("zz"),
                                QStringLiteral("kiwi")};
    for (const auto& c : cases) {
        const auto g = generatedCount(c.seed, c.products, c.stride, c.missingAt);
        const std::string where = "seed " + std::to_string(c.seed);
        const auto plain = plainGrouping(*g.count, g.byId);
        const auto groups = processInventoryData(g.count.get(), &g.byId, true);
        expectSameGroups(groups.inventoried, plain.inventoried, where);
        expectSameGroups(groups.notInventoried, plain.notInventoried, where);

        for (const auto& text : searches) {
            const auto shown = filteredCount(g.count, text);
            std::vector<UIWarehouseInventoryItemPtr> lines;
            // A searched count has no null lines left. The title is read from the line's own
            // product, so lines of the missing product can be found too.
            for (const auto& l : g.count->items)
                if (l && l->product->title.contains(text, Qt::CaseInsensitive))
                    lines.push_back(l);
            std::vector<int> figureIds;
            for (const auto& f : g.count->stockItems)
                if (f.product->title.contains(text, Qt::CaseInsensitive))
                    figureIds.push_back(f.productId);
            EXPECT_EQ(shown->items, lines) << where << " " << text.toStdString();
            std::vector<int> shownIds;
            for (const auto& f : shown->stockItems)
                shownIds.push_back(f.productId);
            EXPECT_EQ(shownIds, figureIds) << where << " " << text.toStdString();
            // The expected groups are built from the searched count, not picked from the full
            // groups: a search that drops the missing product also removes what stopped the
            // grouping, so products after it can now appear.
            expectSameGroups(processInventoryData(shown.get(), &g.byId, true).inventoried, plainGrouping(*shown, g.byId).inventoried,
                             where + " " + text.toStdString());
        }

        // Each sort key both ways, from the title order and again from the last sort's order.
        auto sorted = groups.inventoried;
        auto sortedNot = groups.notInventoried;
        // Index 4 is left out as it is no key of this view. Each sort starts from the order the
        // last one left, so rows with equal keys show whether that order is kept; the final 0
        // sorts by title again from a mixed order.
        for (const int index : {6, 0, 1, 2, 3, 5, 7, 0}) {
            for (const bool ascending : {true, false}) {
                auto want = sorted;
                // Every key fills one half of the pair and leaves the other constant, so one
                // comparison serves text and numbers.
                const auto key = [index](const InventoriedGroup& x) -> std::tuple<QString, double> {
                    switch (index) {
                    case 0: return {x.product->title, 0.0};
                    // The names are joined without a separator, with repeats, and compared in
                    // lower case.
                    case 1: return {x.userNames.join(QString()).trimmed().toLower(), 0.0};
                    case 2: return {QString(), double(x.bringbacks)};
                    case 3: return {QString(), x.cog};
                    case 5: return {QString(), double(x.expected)};
                    case 6: return {QString(), double(x.quantity)};
                    default: return {QString(), double(x.invariance)};
                    }
                };
                // Descending swaps the two arguments instead of reversing an ascending result;
                // reversing would also turn round the rows with equal keys.
                std::stable_sort(want.begin(), want.end(), [&key, ascending](const InventoriedGroup& a, const InventoriedGroup& b) {
                    return ascending ? key(a) < key(b) : key(b) < key(a);
                });
                // The order the page reads its rows through, over the groups left in place.
                const auto order = inventoriedOrder(sorted, index, ascending);
                std::vector<InventoriedGroup> read;
                for (const auto i : order)
                    read.push_back(sorted.at(i));
                // Must come after the rows are read: the indexes in `order` refer to the groups as
                // they stood before this sort moves them.
                sortInventoried(sorted, index, ascending);
                expectSameGroups(sorted, want, where + " sort " + std::to_string(index) + (ascending ? " up" : " down"));
                expectSameGroups(read, want, where + " order " + std::to_string(index) + (ascending ? " up" : " down"));
            }
        }
        // Here 4 is a key, the line to remove, and the directions run descending first, so ties
        // are met in other orders than above.
        for (const int index : {1, 0, 2, 3, 4, 0}) {
            for (const bool ascending : {false, true}) {
                auto want = sortedNot;
                const auto key = [index](const NotInventoriedGroup& x) -> std::tuple<QString, double> {
                    switch (index) {
                    case 0: return {x.product->title, 0.0};
                    case 1: return {QString(), double(x.quantity)};
                    case 2: return {QString(), double(x.bringbacks)};
                    case 3: return {QString(), x.cog};
                    // A row with a line to remove ranks as 1 and one without as 0, so ascending
                    // puts the unmarked rows first.
                    default: return {QString(), x.itemToRemove ? 1.0 : 0.0};
                    }
                };
                std::stable_sort(want.begin(), want.end(), [&key, ascending](const NotInventoriedGroup& a, const NotInventoriedGroup& b) {
                    return ascending ? key(a) < key(b) : key(b) < key(a);
                });
                const auto order = notInventoriedOrder(sortedNot, index, ascending);
                std::vector<NotInventoriedGroup> read;
                for (const auto i : order)
                    read.push_back(sortedNot.at(i));
                sortNotInventoried(sortedNot, index, ascending);
                expectSameGroups(sortedNot, want, where + " not counted sort " + std::to_string(index));
                expectSameGroups(read, want, where + " not counted order " + std::to_string(index));
            }
        }
    }
}

// The bloc groups the running count once and searches its groups on each keystroke, narrowing
// the last result when a letter is added: that must show what grouping the searched count shows.
TEST(WarehouseInventoryRules, SearchingTheGroupsGivesTheGroupsOfTheSearchedCount)
{
    // The order matters, since each text is also tried as a continuation of the one before: "m" to
    // "MIX " and "1" to "12" add letters, while "1" after "MIX " starts anew.
    const QString typed[] = {QStringLiteral("m"), QStringLiteral("mi"), QStringLiteral("MIX"), QStringLiteral("MIX "), QStringLiteral("1"),
                             QStringLiteral("12"), QStringLiteral("äP"), QStringLiteral("zz"), QStringLiteral("zzz")};
    for (const unsigned seed : {1u, 2u, 3u, 6u}) {
        // No product is missing in these counts. With one missing, the two ways could differ:
        // grouping first stops at that product, while searching first may have dropped it.
        const auto g = generatedCount(seed, seed == 6 ? 1 : 200, seed == 3 ? 100003 : 1, -1);
        const auto all = std::make_shared<const InventoryGroups>(processInventoryData(g.count.get(), &g.byId, true));
        const SearchableGroups searchable(all);
        // A blank search hands back the groups it was given, by the same pointer, and no search
        // text gives null, as `filteredCount` does for a count.
        EXPECT_EQ(searchable.search(QStringLiteral(" ")).groups, all);
        EXPECT_EQ(searchable.search(std::nullopt).groups, nullptr);
        QString last;
        SearchableGroups::Found lastPrepared;
        for (const auto& text : typed) {
            const std::string where = "seed " + std::to_string(seed) + " " + text.toStdString();
            const auto want = processInventoryData(filteredCount(g.count, text).get(), &g.byId, true);
            const auto prepared = searchable.search(text);
            expectSameGroups(prepared.groups->inventoried, want.inventoried, where);
            expectSameGroups(prepared.groups->notInventoried, want.notInventoried, where);
            // The first round has no earlier result, and a text that does not continue the last
            // one must not reuse it: rows the last search dropped might belong to the new one.
            if (lastPrepared.groups && searchNarrows(last, text)) {
                const auto narrowed = searchable.search(text, &lastPrepared);
                expectSameGroups(narrowed.groups->inventoried, want.inventoried, where + " narrowed");
                expectSameGroups(narrowed.groups->notInventoried, want.notInventoried, where + " narrowed");
            }
            // The text and its result change together, because narrowing is right only from the
            // result of that very text. The full search's result is kept, so each narrowing starts
            // from one already compared above.
            last = text;
            lastPrepared = prepared;
        }
    }
    EXPECT_TRUE(searchNarrows(QStringLiteral("mi"), QStringLiteral("mix")));
    EXPECT_FALSE(searchNarrows(QStringLiteral("mix"), QStringLiteral("mi"))) << "a letter taken away widens the search";
    EXPECT_FALSE(searchNarrows(QStringLiteral(" "), QStringLiteral(" a"))) << "a blank search found everything unsearched";
    // Only letters added at the end count: "xab" contains "ab" but does not begin with it.
    EXPECT_FALSE(searchNarrows(QStringLiteral("ab"), QStringLiteral("xab")));
}

} // namespace OLP_TEST_FILE
