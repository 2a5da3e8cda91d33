/*
 * Checks the decisions behind the point of sale pages: which rows, actions and items appear, how
 * wide cells and frames are, and which texts stand for missing values. Most tests build small
 * records by hand, pass them to free functions and compare the results, many of them as tables of
 * cases with a label that is printed on failure. Only the last test builds a widget, a card whose
 * texts are read back and whose picture is saved. The tests share no fixture and no state, so each
 * can run alone and in any order.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "dex.pb.h"
#include "models/UICommissionSubsidy.h"
#include "models/UITax.h"
#include "models/UIVisit.h"
#include "pages/pos/InventoryView.h"
#include "pages/pos/InventoryViewRules.h"
#include "pages/pos/POSCard.h"
#include "pages/pos/POSCardRules.h"
#include "pages/pos/PosDetailsRules.h"
#include "pages/pos/PosPlanogramViewRules.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "models/UIProduct.h"

namespace OLP_TEST_FILE {

using namespace olp;

// A null argument leaves the key out of the record instead of storing an empty text. That is how a
// test gets a column whose value is missing.
DexRecord column(const char* number, const char* vends, const char* lifetime = nullptr)
{
    DexRecord r;
    r.insert(QStringLiteral("number"), QString::fromLatin1(number));
    if (vends)
        r.insert(QStringLiteral("vends"), QString::fromLatin1(vends));
    if (lifetime)
        r.insert(QStringLiteral("vends_lifetime"), QString::fromLatin1(lifetime));
    return r;
}

TEST(PosPlanogramViewRulesTest, DexSlotSums)
{
    // The counts are texts, as the sums expect them. A1 and A2 are complete, A3 has neither count,
    // and A4 has a count that is no number and no lifetime count.
    const std::vector<DexRecord> columns = {column("A1", "3", "30"), column("A2", "4", "40"), column("A3", nullptr), column("A4", "x")};
    struct Case {
        const char* label;
        // nullopt and an empty text mean different things here: nullopt expects no record for the
        // slot at all, an empty text expects a record whose sum could not be made.
        std::optional<const char*> vends;
        std::optional<const char*> lifetime;
    };
    // A slot may span several columns, named with commas, with or without a space after them. "A1,
    // A2" gives 3 + 4 = 7 and 30 + 40 = 70. The first column decides whether there is a record:
    // "A1,A9" keeps the 3 of A1, but "A9,A1" gives nothing, although A1 has one.
    const std::vector<Case> cases = {
        {"A1", "3", "30"},
        {"A1, A2", "7", "70"},
        {"A1,A9", "3", "30"},   // a column without a record adds nothing
        {"A1,A3", "", ""},      // a missing value empties the sum
        {"A1,A4", "", ""},      // so does one that is no whole number
        {"A9,A1", std::nullopt, std::nullopt},
        {"Z1", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto record = slotDexRecord(QString::fromLatin1(c.label), columns);
        EXPECT_EQ(record.has_value(), c.vends.has_value()) << c.label;
        // The values are compared only when both sides have a record, so neither empty optional is
        // read; a mismatch was already reported on the line before.
        if (record && c.vends) {
            EXPECT_EQ(record->value(QStringLiteral("vends")), QString::fromLatin1(*c.vends)) << c.label;
            EXPECT_EQ(record->value(QStringLiteral("vends_lifetime")), QString::fromLatin1(*c.lifetime)) << c.label;
        }
    }
    // The slot's record starts from its first column, so a sum written into the source would show
    // up here as 7 or as an empty text.
    EXPECT_EQ(columns[0].value(QStringLiteral("vends")), QStringLiteral("3")) << "the sums belong to the slot alone";
    EXPECT_TRUE(dexColumnsOf(nullptr).empty());
}

TEST(PosPlanogramViewRulesTest, FrameRowsAndTheReadAfterTheVisit)
{
    // A large screen's frame fills the page, never wider than the window it stands in.
    EXPECT_EQ(planogramFrameWidth({{QStringLiteral("A1")}}, false), 160);
    // With false the width stays at 160 for one, two or twenty cells; the row below holds twenty
    // copies of A1.
    EXPECT_EQ(planogramFrameWidth({{QStringLiteral("A1"), QStringLiteral("A2")}}, false), 160);
    EXPECT_EQ(planogramFrameWidth({PlanogramRows::value_type(20, QStringLiteral("A1"))}, false), 160);
    EXPECT_EQ(planogramFrameWidth({{QStringLiteral("A1"), QStringLiteral("A2")}}, true), 200);
    // With true the longest row counts, at 100 for each cell: the rows of one and three cells give
    // 300, not 400 for all four.
    EXPECT_EQ(planogramFrameWidth({{QStringLiteral("A1")}, {QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")}}, true), 300);
    // The factor falls as the number grows: 1.3 up to 5, 1.0 from 6 to 10, 0.8 at 11. The values
    // tested sit on both sides of each border, and 0 belongs to the first group.
    EXPECT_DOUBLE_EQ(planogramRowFactor(0), 1.3);
    EXPECT_DOUBLE_EQ(planogramRowFactor(5), 1.3);
    EXPECT_DOUBLE_EQ(planogramRowFactor(6), 1.0);
    EXPECT_DOUBLE_EQ(planogramRowFactor(10), 1.0);
    EXPECT_DOUBLE_EQ(planogramRowFactor(11), 0.8);
    // The time is local, but the read's stamp is derived from the same value in seconds since the
    // epoch, so the result does not depend on the machine's time zone.
    const QDateTime visit(QDate(2026, 12, 14), QTime(10, 0), Qt::LocalTime);
    dex::Dex read;
    read.mutable_created_at()->set_seconds(visit.toSecsSinceEpoch());
    EXPECT_FALSE(remoteDexAfterVisit(&read, visit)) << "less than a second after the visit";
    // One whole second later is enough. When either the read or the visit is missing there is
    // nothing to compare, and the answer is true.
    read.mutable_created_at()->set_seconds(visit.toSecsSinceEpoch() + 1);
    EXPECT_TRUE(remoteDexAfterVisit(&read, visit));
    EXPECT_TRUE(remoteDexAfterVisit(nullptr, visit));
    EXPECT_TRUE(remoteDexAfterVisit(&read, std::nullopt));
}

// The widths are found by lowering the widest cells together until the row fits, while cells
// narrower than that common limit keep their width. A cell that reaches its minimum stops there
// and the others give up the rest.
TEST(PosDetailsRulesTest, FittedCellWidthsCutTheWidestCellsFirstAndNeverBelowTheirLabels)
{
    struct Case {
        const char* what;
        std::vector<int> natural;
        std::vector<int> minimum;
        int available;
        std::vector<int> expected;
    };
    // Widths 300, 300 and 50 in 450 leave 400 for the two wide cells, so 200 each; in 451 the odd
    // pixel goes to the first of them. For 400 and 300 in 400 an equal share would be 200, but the
    // second cell may not go below 250, so the first gets 150. Minimums of 90 and 120 stay as they
    // are in 100, and the row is then too wide. A minimum of 80 does not widen a cell of 30: the
    // other gets 200 - 30 = 170.
    const std::vector<Case> cases = {
        {"all fit", {100, 200, 50}, {40, 40, 40}, 400, {100, 200, 50}},
        {"exactly fit", {100, 200, 50}, {40, 40, 40}, 350, {100, 200, 50}},
        {"the widest alone is cut", {100, 300, 50}, {40, 40, 40}, 350, {100, 200, 50}},
        {"two wide ones share the cut", {300, 300, 50}, {40, 40, 40}, 450, {200, 200, 50}},
        {"the spare pixel goes to a cut cell", {300, 300, 50}, {40, 40, 40}, 451, {201, 200, 50}},
        {"a cut cell keeps its label", {400, 300}, {40, 250}, 400, {150, 250}},
        {"minimums that do not fit", {400, 300}, {90, 120}, 100, {90, 120}},
        {"a minimum past the natural width", {30, 500}, {80, 80}, 200, {30, 170}},
        {"no cells", {}, {}, 100, {}},
    };
    for (const auto& c : cases) {
        const auto widths = fittedCellWidths(c.natural, c.minimum, c.available);
        EXPECT_EQ(widths, c.expected) << c.what;
    }
}

TEST(PosDetailsRulesTest, ActionsAndInformationRowsByKind)
{
    UIPos market;
    market.posType = PosType::micromarket;
    EXPECT_FALSE(posDetailsActions(market).contains(QStringLiteral("Sync VDI")));
    // The provider id alone brings the sync action; the same market had none before it was set.
    market.vdiMmsProviderId = 1;
    EXPECT_TRUE(posDetailsActions(market).contains(QStringLiteral("Sync VDI")));
    EXPECT_FALSE(posDetailsActions(market).contains(QStringLiteral("DEX History")));
    UIPos food;
    food.posType = PosType::food;
    EXPECT_TRUE(posDetailsActions(food).contains(QStringLiteral("DEX History")));
    UIPos delivery;
    delivery.posType = PosType::delivery;
    // The id is set on purpose: the row is then missing because of the kind, not for want of a
    // remote read. The vending machine below has the same id and does show the row.
    delivery.lastRemoteDexId = 5;
    EXPECT_EQ(inventoryActionLabel(delivery.posType), QStringLiteral("Standing Order"));
    for (const auto& row : posInfoSecondGroup(delivery, nullptr, 0))
        EXPECT_NE(row.label, QStringLiteral("Remote DEX")) << "a delivery point of sale shows no remote DEX";
    UIPos machine;
    machine.posType = PosType::vending;
    machine.lastRemoteDexId = 5;
    // The checks inside the loop run only for rows that are there, so this flag is needed to show
    // that the remote DEX row was among them.
    bool remote = false;
    for (const auto& row : posInfoSecondGroup(machine, nullptr, 2)) {
        if (row.label == QStringLiteral("Remote DEX")) {
            remote = true;
            // The id is set but the time is not: the row stays, with a single space as its value,
            // not an empty text.
            EXPECT_EQ(row.value, QStringLiteral(" ")) << "no time: a blank";
        }
        if (row.label == QStringLiteral("Key")) {
            EXPECT_EQ(row.value, QStringLiteral("-"));
        }
        // The 2 is the last argument passed to posInfoSecondGroup and comes back in the row's
        // text.
        if (row.label == QStringLiteral("Media")) {
            EXPECT_EQ(row.value, QStringLiteral("Show (2)"));
        }
    }
    EXPECT_TRUE(remote);
    auto started = std::make_shared<UIVisit>();
    // A start time of 0 counts as no start, so the subtitle is empty and does not show the first
    // day of the epoch.
    started->startedAt = 0;
    EXPECT_EQ(visitMediaSubtitle(started), QString());
    EXPECT_EQ(posInfoFirstGroup(machine).size(), 5u) << "no warehouse row without a warehouse";
}

TEST(InventoryViewRulesTest, WhichItemsShowAndTheirTableCells)
{
    auto product = [](const char* title) {
        auto p = std::make_shared<UIProduct>();
        p->title = QString::fromLatin1(title);
        return p;
    };
    auto item = [](int amount, int par, int capacity, std::shared_ptr<UIProduct> p) {
        UIInventoryCellItem i;
        i.inventory.set_amount(amount);
        i.inventory.set_par(par);
        i.inventory.set_capacity(capacity);
        i.product = std::move(p);
        return i;
    };
    // The order is chosen so that sorting shows: by character code "Banana" would come before
    // "apple", and the expected list has them the other way round, so case is ignored. Zero has
    // amount, par and capacity all at 0, and a micromarket leaves it out.
    const std::vector<UIInventoryCellItem> items = {item(0, 0, 0, product("Zero")), item(1, 1, 1, product("Banana")),
                                                    item(1, 1, 1, product("apple"))};
    auto titles = [](const std::vector<UIInventoryCellItem>& list) {
        QStringList out;
        for (const auto& i : list)
            out << i.product->title;
        return out;
    };
    EXPECT_EQ(titles(inventoryViewItems(items, InventorySource::micromarket, PosType::micromarket)),
              (QStringList{QStringLiteral("apple"), QStringLiteral("Banana")}));
    // A delivery point of sale keeps all three items, the one with zeros included.
    EXPECT_EQ(titles(inventoryViewItems(items, InventorySource::micromarket, PosType::delivery)).size(), 3);
    // In a warehouse or truck an amount of 0 hides the item even though its par and capacity are
    // 5. There is no kind of point of sale to pass, hence nullopt.
    EXPECT_EQ(inventoryViewItems({item(0, 5, 5, product("T"))}, InventorySource::warehouseOrTruck, std::nullopt).size(), 0u);
    EXPECT_EQ(inventoryViewEmptyText(InventorySource::micromarket, PosType::delivery), QStringLiteral("No Next Order"));
    EXPECT_EQ(inventoryViewEmptyText(InventorySource::micromarket, PosType::micromarket), QStringLiteral("This POS Has No Data"));
    EXPECT_EQ(inventoryViewEmptyText(InventorySource::warehouseOrTruck, std::nullopt), QStringLiteral("Warehouse/Truck Has No Data"));
    // Amount 2, par 3, capacity 4 and restock 7 all differ, so the text of a cell tells which
    // number it came from. Cell 4 shows the restock value 7 for a micromarket but 3, the par, for
    // a non-revenue one.
    auto withAds = item(2, 3, 4, product("A"));
    withAds.inventory.set_ads(1.5);
    withAds.inventory.mutable_restock()->set_value(7);
    EXPECT_EQ(inventoryViewRow(withAds, PosType::micromarket)[4], QStringLiteral("7"));
    EXPECT_EQ(inventoryViewRow(withAds, PosType::nonRevenue)[4], QStringLiteral("3"));
    EXPECT_EQ(inventoryViewRow(withAds, PosType::micromarket)[6], QStringLiteral("1.50"));
    // Without ads the cell is an empty text and not 0.00, so an unknown value is not taken for a
    // measured zero.
    EXPECT_EQ(inventoryViewRow(item(1, 1, 1, product("B")), PosType::micromarket)[6], QString());
}

TEST(POSCardTest, TheLevelIsReadInPerCentAndTheRowsFollowTheRecord)
{
    test::TestPlatformScope platform;
    // The input is a fraction and the reading is in per cent: 0.875 becomes 87.5, shown with one
    // decimal.
    const auto high = posLevelReading(0.875);
    EXPECT_DOUBLE_EQ(high.percent, 87.5);
    EXPECT_EQ(high.band, PosLevelReading::Band::high);
    EXPECT_EQ(high.text, QStringLiteral("87.5%"));
    // These two values pin the lower border: 0.25 itself is still low, 0.3 is already middle.
    EXPECT_EQ(posLevelReading(0.3).band, PosLevelReading::Band::middle);
    EXPECT_EQ(posLevelReading(0.25).band, PosLevelReading::Band::low);

    auto pos = std::make_shared<UIPos>();
    pos->code = QStringLiteral("P2001");
    pos->title = QStringLiteral("Lobby Drink");
    // The id 0 stands for no remote read. The time is filled in all the same, so the missing line
    // proves that the id decides and not the time.
    pos->lastRemoteDexId = 0;
    pos->lastRemoteDexAt = QDateTime(QDate(2026, 12, 14), QTime(9, 0));
    pos->productLevel = 0.6;
    POSCard card(pos);
    EXPECT_EQ(card.leftTexts(), (QStringList{QStringLiteral("P2001"), QStringLiteral("Lobby Drink")}))
        << "no location rows, no remote line for DEX id 0";
    // The card is in no window that would lay it out, so it gets its size by hand before the
    // picture is taken.
    card.resize(360, 220);
    test::saveWidgetPng(&card, QStringLiteral("pos_card"));
}

} // namespace OLP_TEST_FILE
