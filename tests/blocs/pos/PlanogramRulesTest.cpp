#include <gtest/gtest.h>

#include "blocs/pos/PlanogramBloc.h"
#include "models/UIProduct.h"

namespace OLP_TEST_FILE {

using namespace olp;

locations::InventoryV2 slotLine(const char* position, int sku, int price = 100)
{
    locations::InventoryV2 l;
    l.set_position(position);
    l.set_sku_id(sku);
    l.set_price(price);
    l.set_par(5);
    l.set_capacity(10);
    return l;
}

PlanogramData planogramOf(PlanogramRows rows, std::vector<locations::InventoryV2> lines)
{
    PlanogramData d;
    d.skuLocationId = 40;
    d.planogram = std::move(rows);
    d.inventory = std::move(lines);
    return d;
}

std::vector<std::string> positionsOf(const PlanogramData& d)
{
    std::vector<std::string> out;
    for (const auto& l : *d.inventory)
        out.push_back(l.position());
    return out;
}

TEST(PlanogramRulesTest, ASaveKeepsTheLinesOfLabelsInRows)
{
    const auto data = planogramOf({{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("-")}, {QStringLiteral("B1")}},
                                  {slotLine("A1", 1), slotLine("C9", 9), slotLine("A2", 2), slotLine("B1", 3)});
    const auto saved = planogramToSave(data);
    ASSERT_TRUE(saved);
    EXPECT_EQ(positionsOf(*saved), (std::vector<std::string>{"A1", "A2", "B1"}));
    EXPECT_EQ(saved->planogramJson(), QStringLiteral("[[\"A1\",\"A2\",\"-\"],[\"B1\"]]"));
    PlanogramData noRows;
    noRows.inventory = std::vector<locations::InventoryV2>{slotLine("A1", 1)};
    EXPECT_FALSE(planogramToSave(noRows)) << "no rows: nothing is sent";
}

TEST(PlanogramRulesTest, RowAndSlotOperations)
{
    auto data = planogramOf({{QStringLiteral("A1"), QStringLiteral("A2"), QStringLiteral("-")}}, {slotLine("A1", 1), slotLine("A2", 2)});
    removeLastSlot(data, 0);
    EXPECT_EQ(data.inventory->size(), 2u) << "a last \"-\" removes no line";
    removeLastSlot(data, 0);
    EXPECT_EQ(positionsOf(data), (std::vector<std::string>{"A1"}));
    addSlot(data, 0);
    addSlot(data, 0);
    (*data.planogram)[0] = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
    moveSlot(data, 0, 5, 0);
    EXPECT_EQ((*data.planogram)[0], (QStringList{QStringLiteral("Y"), QStringLiteral("Z"), QStringLiteral("X")}));
    moveSlot(data, 2, 0, 0);
    EXPECT_EQ((*data.planogram)[0], (QStringList{QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")}));
    addRow(data);
    EXPECT_EQ(data.planogram->size(), 2u);
    removeRow(data, 1);
    EXPECT_EQ(data.planogram->size(), 1u);
    PlanogramData none;
    addRow(none);
    ASSERT_TRUE(none.planogram);
    EXPECT_EQ(none.planogram->size(), 1u);
}

TEST(PlanogramRulesTest, TheChangedMarkComparesWithTheBaseline)
{
    const auto saved = planogramOf({{QStringLiteral("A1"), QStringLiteral("A2")}}, {slotLine("A1", 1)});
    const auto editing = editingCopyOf(saved);
    auto changed = slotLine("A1", 1, 150);
    EXPECT_TRUE(slotChanged(editing, 0, 0, &changed));
    auto same = slotLine("A1", 1);
    EXPECT_FALSE(slotChanged(editing, 0, 0, &same));
    auto restocked = same;
    restocked.mutable_restock()->set_value(0);
    EXPECT_TRUE(slotChanged(editing, 0, 0, &restocked)) << "a set restock differs from none";
    auto filled = slotLine("A2", 4);
    EXPECT_FALSE(slotChanged(editing, 0, 1, &filled)) << "a slot that had no line is never marked";
}

TEST(PlanogramRulesTest, OneSlotChecksWritesBackWalksAndDeletes)
{
    auto data = planogramOf({{QStringLiteral("A1"), QStringLiteral("A2")}, {}, {QStringLiteral("B1"), QStringLiteral("B2"), QStringLiteral("B3")}},
                            {slotLine("A1", 1), slotLine("B2", 2)});
    auto fresh = startNewItem(1, 0, QStringLiteral("-"));
    EXPECT_EQ(fresh.position, QString());
    EXPECT_TRUE(fresh.inventoryItem->replace_stock());
    EXPECT_TRUE(fresh.inventoryItem->has_restock());
    EXPECT_EQ(planogramItemErrors(fresh, data), (std::vector<planogram::EditingPlanogramItemError>{planogram::EditingPlanogramItemError::emptyPosition}));
    fresh.position = QStringLiteral("B1");
    EXPECT_EQ(planogramItemErrors(fresh, data), (std::vector<planogram::EditingPlanogramItemError>{planogram::EditingPlanogramItemError::existingPosition}));
    fresh.position = QStringLiteral("a1");
    EXPECT_TRUE(planogramItemErrors(fresh, data).empty()) << "letter case makes another position";

    planogram::PlanogramItem a1;
    a1.position = QStringLiteral("A1");
    a1.inventoryItem = std::make_shared<locations::InventoryV2>(slotLine("A1", 1));
    a1.inventoryItem->set_previous_sku_id(1);
    auto temp = startEditing(a1);
    EXPECT_TRUE(temp.inventoryItem->replace_stock()) << "the previous SKU is its SKU";
    EXPECT_TRUE(planogramItemErrors(temp, data).empty()) << "its own label is accepted";
    temp.position = QStringLiteral("A9");
    writeItemBack(data, temp, QStringLiteral("A1"));
    EXPECT_EQ((*data.planogram)[0][0], QStringLiteral("A9"));
    EXPECT_EQ(positionsOf(data), (std::vector<std::string>{"A9", "B2"})) << "the renamed line takes the old one's place";

    planogram::PlanogramItem last;
    last.rowIndex = 2;
    last.indexInRow = 2;
    EXPECT_FALSE(adjacentItem(data, last, nullptr, true));
    planogram::PlanogramItem first;
    EXPECT_FALSE(adjacentItem(data, first, nullptr, false));
    planogram::PlanogramItem endOfRow;
    endOfRow.indexInRow = 1;
    EXPECT_FALSE(adjacentItem(data, endOfRow, nullptr, true)) << "the next row has no slots";
    planogram::PlanogramItem b1;
    b1.rowIndex = 2;
    const auto b2 = adjacentItem(data, b1, nullptr, true);
    ASSERT_TRUE(b2);
    EXPECT_EQ(b2->position, QStringLiteral("B2"));
    ASSERT_TRUE(b2->inventoryItem);

    deleteLabel(data, QStringLiteral("B2"));
    EXPECT_EQ((*data.planogram)[2], (QStringList{QStringLiteral("B1"), QStringLiteral("B3")}));
    EXPECT_EQ(positionsOf(data), (std::vector<std::string>{"A9"}));
    EXPECT_EQ(wholeNumberOr(QString(), 7), 0);
    EXPECT_EQ(wholeNumberOr(QStringLiteral("99999999999"), 7), 7);
    EXPECT_EQ(typedCents(QStringLiteral("0.125")), std::nullopt) << "a third decimal is refused, never rounded";
    EXPECT_EQ(typedCents(QStringLiteral("1,25")), 125) << "never 12500";
    EXPECT_EQ(typedCents(QStringLiteral("1e5")), std::nullopt);
    EXPECT_FALSE(typedCents(QStringLiteral(".")));
}

struct FakePlanogramSaves {
    std::vector<PlanogramData> sent;
    bool succeeds = false;
    int reloads = 0;

    PlanogramBackend backend()
    {
        PlanogramBackend b;
        b.upsertInventory = [this](const PlanogramData& d) {
            sent.push_back(d);
            return rx::Future<UpsertResponse<NoData>>::ready(succeeds ? UpsertResponse<NoData>::ok()
                                                                        : UpsertResponse<NoData>::failed(QStringLiteral("no")));
        };
        b.reloadLocation = [this](int) { ++reloads; };
        return b;
    }
};

LocationInfo locationWith(int skuLocationId, std::vector<locations::InventoryV2> lines)
{
    LocationInfo info;
    auto l = std::make_shared<locations::Location>();
    l->set_sku_location_id(skuLocationId);
    info.location = l;
    info.inventory = std::move(lines);
    info.isLoading = false;
    return info;
}

UIPosPtr machine(int id, int sku, PlanogramRows rows)
{
    auto p = std::make_shared<UIPos>();
    p->id = id;
    p->skuLocationId = sku;
    p->planogram = std::move(rows);
    return p;
}

TEST(PlanogramBlocTest, AFailedSaveKeepsTheEditAndASuccessShowsIt)
{
    FakePlanogramSaves fake;
    PlanogramBloc bloc(fake.backend());
    auto pos = machine(1, 40, {{QStringLiteral("A1")}});
    bloc.inCurrentPos(pos);
    bloc.inLocationInfo(locationWith(40, {slotLine("A1", 1), slotLine("Z9", 9)}));
    bloc.editPlanogram();
    bloc.addSlot(0);
    auto saved = bloc.savePlanogram();
    EXPECT_FALSE(saved.value());
    ASSERT_EQ(fake.sent.size(), 1u);
    EXPECT_EQ(fake.sent[0].inventory->size(), 1u);
    EXPECT_EQ((*bloc.editingPlanogram().value()->planogram)[0].size(), 2) << "the edit stays";
    EXPECT_EQ(pos->planogram[0].size(), 1) << "the point of sale is untouched";
    fake.succeeds = true;
    EXPECT_TRUE(bloc.savePlanogram().value());
    EXPECT_EQ(pos->planogram[0].size(), 2);
    EXPECT_EQ(fake.reloads, 1);
    EXPECT_EQ((*bloc.savedPlanogram().value()->planogram)[0].size(), 2);
}

TEST(PlanogramBlocTest, ACopySourceAppliesOnceUnderTheTargetsLocation)
{
    PlanogramBloc bloc;
    auto target = machine(1, 40, {{QStringLiteral("A1")}});
    auto source = machine(2, 50, {{QStringLiteral("S1"), QStringLiteral("S2")}});
    bloc.inCurrentPos(target);
    bloc.inLocationInfo(locationWith(40, {slotLine("A1", 1)}));
    bloc.editPlanogram();
    bloc.inCopyLocationInfo(std::nullopt);
    bloc.selectPosForCopy(source);
    EXPECT_FALSE(bloc.copyLoaded().value());
    bloc.inCopyLocationInfo(locationWith(50, {slotLine("S1", 7)}));
    EXPECT_TRUE(bloc.copyLoaded().value());
    auto copy = bloc.editingPlanogram().value();
    EXPECT_EQ(copy->skuLocationId, 40);
    EXPECT_EQ((*copy->planogram)[0].size(), 2);
    EXPECT_EQ(copy->inventory->front().sku_id(), 7);

    // Editing again later is not overwritten by the same source coming back.
    bloc.editPlanogram();
    const auto later = bloc.editingPlanogram().value();
    bloc.inCopyLocationInfo(locationWith(50, {slotLine("S1", 7)}));
    bloc.inCurrentPos(target);
    EXPECT_EQ(bloc.editingPlanogram().value(), later);
}

TEST(PlanogramBlocTest, DoneOnANewSlotAppendsItsLineAndNextWalksOn)
{
    PlanogramBloc bloc;
    bloc.inProductsBySkuId(nullptr);
    bloc.inCurrentPos(machine(1, 40, {{QStringLiteral("-"), QStringLiteral("A2")}}));
    bloc.inLocationInfo(locationWith(40, {slotLine("A2", 2)}));
    bloc.editPlanogram();
    bloc.createNewPlanogramItem(0, 0, QStringLiteral("-"));
    EXPECT_FALSE(bloc.savePlanogramItem());
    EXPECT_EQ(bloc.editingPlanogramItemErrors().value()->front(), planogram::EditingPlanogramItemError::emptyPosition);
    bloc.changePosition(QStringLiteral("A1"));
    bloc.changePrice(QStringLiteral("12.5"));
    bloc.changePar(QString());
    std::optional<planogram::PlanogramItem> next;
    auto sub = bloc.nextPlanogramItem().listen([&next](const std::optional<planogram::PlanogramItem>& n) { next = n; });
    ASSERT_TRUE(next);
    EXPECT_EQ(next->position, QStringLiteral("A2"));
    EXPECT_TRUE(bloc.savePlanogramItem());
    const auto data = bloc.editingPlanogram().value();
    EXPECT_EQ((*data->planogram)[0][0], QStringLiteral("A1"));
    ASSERT_EQ(data->inventory->size(), 2u);
    EXPECT_EQ(data->inventory->back().position(), "A1");
    EXPECT_EQ(data->inventory->back().price(), 1250);
    EXPECT_EQ(data->inventory->back().par(), 0);
}

} // namespace OLP_TEST_FILE
