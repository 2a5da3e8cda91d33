// A count's pure rules: the counted and not counted groups (two users, overrides, SKU
// factors, inactive products, no stock figures, no stock held), the search filter, the
// highlight and shortage figures, the sort orders, the zero line's SKU, the line editor's
// update, the export cells and file name in two time zones.
#include <gtest/gtest.h>

#include "blocs/warehouses/WarehouseInventoryRules.h"
#include "models/UIProduct.h"
#include "models/UIUser.h"
#include "support/ScopedTimeZone.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::warehouseinventory;

namespace {

std::shared_ptr<products::ProductSku> sku(int id, int factor, const char* unit = "ea")
{
    auto s = std::make_shared<products::ProductSku>();
    s->set_id(id);
    s->set_conversion_factor(factor);
    s->set_unit_of_measure(unit);
    return s;
}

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
    count.items = {line(cola, 2, ann, sku(10, 12)), line(cola, 5, bob, sku(11, 1)), line(cola, 5, ann, sku(11, 1), 0)};
    count.stockItems = {figures(cola, 30, 28, -1)};
    const auto groups = processInventoryData(&count, &c.byId, true);
    ASSERT_EQ(groups.inventoried.size(), 1u);
    const auto& g = groups.inventoried.front();
    EXPECT_EQ(g.quantity, 29) << "2 cases of 12 and 5 eaches; an override of 0 counts 0";
    EXPECT_EQ(g.userNames, (QStringList{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Ann")}));
    EXPECT_EQ(g.expected, 30);
    EXPECT_EQ(g.onHand, 28);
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
    zero.inventoryItem = line(active, std::nullopt);
    count.stockItems = {zero, figures(inactive, 2, 2, 0)};
    const auto groups = processInventoryData(&count, &c.byId, true);
    ASSERT_EQ(groups.notInventoried.size(), 1u) << "the inactive product without lines is left out";
    EXPECT_EQ(groups.notInventoried[0].product, active);
    EXPECT_EQ(groups.notInventoried[0].itemToRemove, zero.inventoryItem);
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
    count.items = {line(a, 1), line(ghost, 1)};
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
    EXPECT_EQ(filteredCount(count, QStringLiteral("   ")), count);
    EXPECT_EQ(filteredCount(count, std::nullopt), nullptr);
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
    EXPECT_NEAR(averageShortageRate({half, none, above, zeroed}), 50.0 / 3, 1e-9) << "zeroed groups are left out";
    EXPECT_DOUBLE_EQ(totalCog({half, none, above, zeroed}), 14) << "zeroed groups count in the cost of goods";
    EXPECT_DOUBLE_EQ(averageShortageRate({}), 0);
}

TEST(WarehouseInventoryRules, UsersCellShowsTwoNamesOrTheFirstAndDots)
{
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
    sortInventoried(g, 5, true);
    EXPECT_EQ(g[0].expected, 1);
    EXPECT_EQ(g[2].expected, 5);
    sortInventoried(g, 6, false);
    EXPECT_EQ(g[0].quantity, 3);
    sortInventoried(g, 4, true); // not a key of this view
    EXPECT_EQ(g[0].quantity, 3);

    std::vector<NotInventoriedGroup> n(2);
    n[1].itemToRemove = std::make_shared<UIWarehouseInventoryItem>();
    sortNotInventoried(n, 4, false);
    EXPECT_TRUE(n[0].itemToRemove) << "descending puts the marked rows first";
    sortNotInventoried(n, 5, true); // the expected figure is not shown here
    EXPECT_TRUE(n[0].itemToRemove);
}

TEST(WarehouseInventoryRules, ZeroLineTakesTheLastSmallestSku)
{
    UIProduct p(QStringLiteral("C"), QStringLiteral("P"));
    p.id = 4;
    p.skus = {sku(1, 12), sku(2, 1), sku(3, 1)};
    const auto l = zeroCountLine(p);
    ASSERT_TRUE(l->sku);
    EXPECT_EQ(l->sku->id(), 3);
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
    const auto edited = editedLines(copies, {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("Canceled Count")});
    ASSERT_TRUE(edited);
    EXPECT_EQ((*edited)[0]->amountOverride, 3);
    EXPECT_FALSE((*edited)[1]->amountOverride) << "an unchanged row takes no override";
    EXPECT_FALSE((*edited)[2]->amountOverride) << "a canceled count is not edited";
    EXPECT_FALSE(cases->amountOverride) << "the lines passed in are untouched: Cancel changes nothing";

    auto again = copyLines(original);
    EXPECT_FALSE(editedLines(again, {QString(), QStringLiteral("5"), QString()})) << "an empty row makes the edit invalid";
    EXPECT_FALSE(editedLines(again, {QStringLiteral("1.5"), QStringLiteral("5"), QString()}));
    EXPECT_FALSE(again[0]->amountOverride) << "an invalid edit changes no copy";
}

TEST(WarehouseInventoryRules, EditorLabelNamesTheReviewerWithTheCounterInBrackets)
{
    const auto p = product(1, QStringLiteral("P"));
    auto l = line(p, 2, user(1, "Ann"));
    EXPECT_EQ(lineUserLabel(*l), QStringLiteral("Ann"));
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
    EXPECT_TRUE(cells[4].contains(QStringLiteral(" / ")));
    EXPECT_TRUE(cells[8].contains(QStringLiteral("/ ")));
    EXPECT_FALSE(cells[8].contains(QStringLiteral(" / "))) << "no blank before the variance cost's slash";

    for (const char* zone : {"America/Chicago", "Asia/Tokyo"}) {
        test::ScopedTimeZone tz(zone);
        EXPECT_EQ(exportFileName(QStringLiteral("Inventory Main-Store (1)"), QDate(2026, 1, 5)),
                  QStringLiteral("report_Inventory_Main_Store__1__2026_01_5"));
        EXPECT_EQ(countDateText(QDateTime(QDate(2026, 9, 4), QTime(12, 0), Qt::LocalTime)), QStringLiteral("Sep 04, 26"));
    }
}

} // namespace OLP_TEST_FILE
