/*
 * Checks how commission rules, their lines, pay-to customers, statements and recalculation tasks
 * are read from protobuf messages, and how rules and lines are written back. The builders below
 * make messages with fixed ids, which the expectations repeat, and the tests pass in the products,
 * families and points of sale that the messages merely refer to. Much of the attention is on
 * asymmetries: what is read but not written, and what differs between a new object and one read
 * with the field absent. Tests that depend on generated UUIDs or the current time hold a
 * TestPlatformScope.
 */
#include <gtest/gtest.h>

#include "commissions_subsidies.pb.h"
#include "customers.pb.h"
#include "locations.pb.h"
#include "models/Timestamps.h"
#include "models/UICommissionSubsidy.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "support/TestPlatform.h"
#include "utils/Logger.h"
#include "visits.pb.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

using Item = UICommissionSubsidyItem;
using SaleType = CommissionSubsidyItemSaleType;

commissions_subsidies::CommissionSubsidyItem wireLine(const std::string& saleType, const std::string& rateType,
                                                      const std::string& kind, double rate)
{
    commissions_subsidies::CommissionSubsidyItem m;
    m.set_id(21);
    m.set_commission_subsidy_id(2);
    m.set_sale_type(saleType);
    m.set_rate_type(rateType);
    m.set_kind(kind);
    m.set_rate(rate);
    m.set_active(true);
    m.set_item_type("Product"); // not read
    m.set_product_id(999);      // not read
    return m;
}

// The code follows the id, so product(5) has code "C5". It comes as a shared pointer, the form in
// which the line reader takes a product.
std::shared_ptr<UIProduct> product(int id)
{
    products::Product p;
    p.set_id(id);
    p.set_code("C" + std::to_string(id));
    p.set_title("Cola");
    return std::make_shared<UIProduct>(UIProduct::fromGrpc(p));
}

// Returned by value, as the line reader takes an optional family rather than a pointer.
products::ProductFamily family(int id)
{
    products::ProductFamily f;
    f.set_id(id);
    f.set_name("Drinks");
    return f;
}

// A shared pointer, because tests compare identity: a result must hold this very object, not an
// equal copy.
std::shared_ptr<UIPos> pos(int id, const QString& code)
{
    auto p = std::make_shared<UIPos>();
    p->id = id;
    p->code = code;
    return p;
}

// Belongs to rule 2; code and title vary because the rule search looks at both.
locations::PointOfSale posMessage(int id, const std::string& code, const std::string& title)
{
    locations::PointOfSale p;
    p.set_id(id);
    p.set_code(code);
    p.set_title(title);
    p.set_commission_subsidy_id(2);
    return p;
}

} // namespace

// --- Texts ---------------------------------------------------------------------------------

TEST(CommissionModels, EnumTexts)
{
    // toString() gives the type-qualified name, whereas the last two functions give wording for
    // people, in which market reads "Micromarket".
    EXPECT_EQ(toString(CommissionSubsidyType::subsidy), "CommissionSubsidyType.subsidy");
    EXPECT_EQ(toString(SaleType::market), "CommissionSubsidyItemSaleType.market");
    EXPECT_EQ(toString(CommissionSubsidyItemRateType::perUnitAmount), "CommissionSubsidyItemRateType.perUnitAmount");
    EXPECT_EQ(toString(CommissionSubsidyItemType::productFamily), "CommissionSubsidyItemType.productFamily");
    EXPECT_EQ(toString(RecalculationTaskStatus::inProgress), "RecalculationTaskStatus.inProgress");
    EXPECT_EQ(saleTypeText(SaleType::market), "Micromarket");
    EXPECT_EQ(rateTypeSearchText(CommissionSubsidyItemRateType::perUnitAmount), "Value Per Item");
}

TEST(CommissionModels, SaleTypeAndKindTexts)
{
    // The whole text is compared ignoring case. "Vending machines" is not accepted for its first
    // word, nor "market" for being the enumerator's name; both give nullopt instead of a default.
    struct SaleCase {
        const char* text;
        std::optional<SaleType> expected;
    } sales[] = {
        {"", SaleType::market},          {"Micromarket", SaleType::market}, {"VENDING", SaleType::vending},
        {"delivery", SaleType::delivery}, {"All", SaleType::all},            {"Vending machines", std::nullopt},
        {"market", std::nullopt},
    };
    for (const auto& c : sales)
        EXPECT_EQ(Item::saleTypeFromString(c.text), c.expected) << c.text;

    // Kinds follow the same rule: case does not matter and an unknown word gives nullopt.
    struct KindCase {
        const char* text;
        std::optional<CommissionSubsidyType> expected;
    } kinds[] = {
        {"", CommissionSubsidyType::commission},
        {"COMMISSION", CommissionSubsidyType::commission},
        {"Subsidy", CommissionSubsidyType::subsidy},
        {"rebate", std::nullopt},
    };
    for (const auto& c : kinds)
        EXPECT_EQ(Item::typeFromString(c.text), c.expected) << c.text;
}

// Stricter than sale type and kind: case counts here, and anything unrecognised becomes percentage
// rather than nullopt. "perunitamount" therefore reads as a percentage.
TEST(CommissionModels, RateTypeIsPerUnitOnlyForTheExactText)
{
    test::TestPlatformScope platform;
    struct Case {
        const char* text;
        CommissionSubsidyItemRateType expected;
    } cases[] = {
        {"PerUnitAmount", CommissionSubsidyItemRateType::perUnitAmount},
        {"perunitamount", CommissionSubsidyItemRateType::percentage},
        {"percentage", CommissionSubsidyItemRateType::percentage},
        {"", CommissionSubsidyItemRateType::percentage},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Item::fromGrpc(wireLine("Vending", c.text, "Commission", 1), nullptr, std::nullopt).rateType, c.expected)
            << c.text;
}

// --- Lines ---------------------------------------------------------------------------------

TEST(CommissionModels, FamilyWinsOverProduct)
{
    test::TestPlatformScope platform;
    // Both a product and a family are given. The family decides the item type, yet the product is
    // kept, and both ids are written back.
    const auto line = Item::fromGrpc(wireLine("VENDING", "Percentage", "subsidy", 12.5), product(5), family(9));
    EXPECT_EQ(line.itemType, CommissionSubsidyItemType::productFamily);
    // Fatal, because the next lines dereference the optional.
    ASSERT_TRUE(line.product.has_value());
    EXPECT_EQ(line.product->id(), 5);
    EXPECT_EQ(line.productFamily->id(), 9);
    EXPECT_EQ(line.saleType, SaleType::vending);
    EXPECT_EQ(line.type, CommissionSubsidyType::subsidy);
    EXPECT_EQ(line.rate, 12.5);
    EXPECT_TRUE(line.active);

    const auto out = line.toGrpc();
    EXPECT_EQ(out.id(), 21);
    EXPECT_EQ(out.commission_subsidy_id(), 2);
    EXPECT_EQ(out.item_type(), "ProductFamily");
    EXPECT_EQ(out.product_id(), 5);
    EXPECT_EQ(out.product_family_id(), 9);
    EXPECT_EQ(out.rate(), 12.5);
    // Writing uses one fixed spelling: "VENDING" was read and "Vending" goes out, "subsidy"
    // becomes "Subsidy".
    EXPECT_EQ(out.sale_type(), "Vending");
    EXPECT_EQ(out.rate_type(), "Percentage");
    EXPECT_EQ(out.kind(), "Subsidy");
    // The message read had active set, so its absence here shows that toGrpc() leaves it out
    // rather than passing it through.
    EXPECT_FALSE(out.has_active());
    EXPECT_FALSE(out.has_created_at());

    // Without a family the product decides the item type.
    const auto productOnly = Item::fromGrpc(wireLine("", "PerUnitAmount", "", 0.25), product(5), std::nullopt);
    EXPECT_EQ(productOnly.itemType, CommissionSubsidyItemType::product);
    EXPECT_EQ(productOnly.toGrpc().item_type(), "Product");
    EXPECT_EQ(productOnly.toGrpc().sale_type(), "Micromarket");
    EXPECT_EQ(productOnly.toGrpc().rate_type(), "PerUnitAmount");
    EXPECT_EQ(productOnly.toGrpc().kind(), "Commission");

    // With neither passed in the line covers everything, although the message itself names product
    // 999.
    EXPECT_EQ(Item::fromGrpc(wireLine("", "", "", 1), nullptr, std::nullopt).itemType, CommissionSubsidyItemType::all);
}

TEST(CommissionModels, AllProductsChoiceIsWrittenAsAll)
{
    test::TestPlatformScope platform;
    Item line;
    products::Product all;
    // A product with id -1 stands for the choice of all products. It is written as "All" with
    // product id 0, so the -1 does not reach the wire.
    all.set_id(-1);
    line.product = all;
    line.rate = 3;
    auto out = line.toGrpc();
    EXPECT_EQ(out.item_type(), "All");
    EXPECT_EQ(out.product_id(), 0);
    EXPECT_EQ(out.product_family_id(), 0);

    // An all-families choice does not win over a real product the way family 9 did above: the line
    // goes out as "Product" with id 5. Only product and family change between the two writes, so
    // the item type sent is worked out from them.
    products::ProductFamily allFamilies;
    allFamilies.set_id(-1);
    line.productFamily = allFamilies;
    line.product = product(5)->toGrpc();
    out = line.toGrpc();
    EXPECT_EQ(out.item_type(), "Product");
    EXPECT_EQ(out.product_id(), 5);
    EXPECT_EQ(out.product_family_id(), 0);
}

TEST(CommissionModels, UnknownTextsAreWrittenBackAndNewLinesLeaveThemOut)
{
    test::TestPlatformScope platform;
    // The enums cannot express these texts and become nullopt, but the line keeps the original
    // wording and writes it back, so saving a line does not lose a value this client does not
    // know.
    const auto odd = Item::fromGrpc(wireLine("Vending machines", "Percentage", "rebate", 1), nullptr, std::nullopt);
    EXPECT_EQ(odd.saleType, std::nullopt);
    EXPECT_EQ(odd.type, std::nullopt);
    EXPECT_EQ(odd.toGrpc().sale_type(), "Vending machines");
    EXPECT_EQ(odd.toGrpc().kind(), "rebate");

    // A new line has no original wording to fall back on, so an unset sale type and rate are left
    // out, while the kind has a default and is written. Creating the line draws a UUID whose tail
    // is the issue count padded to 12 digits: a count of 3 ends in 000000000003.
    Item fresh;
    EXPECT_EQ(fresh.rateType, CommissionSubsidyItemRateType::percentage);
    EXPECT_EQ(fresh.type, CommissionSubsidyType::commission);
    EXPECT_EQ(fresh.rate, std::nullopt);
    EXPECT_TRUE(fresh.active);
    // The latest UUID of the platform's source.
    EXPECT_EQ(fresh.uuid, QStringLiteral("00000000-0000-4000-8000-%1").arg(platform.uuids->issued, 12, 10, QLatin1Char('0')));
    const auto out = fresh.toGrpc();
    EXPECT_FALSE(out.has_sale_type());
    EXPECT_FALSE(out.has_rate());
    EXPECT_EQ(out.kind(), "Commission");
}

TEST(CommissionModels, LineSearch)
{
    test::TestPlatformScope platform;
    Item line;
    line.saleType = SaleType::market;
    // The result names the fields that matched, rate type before sale type. A per-unit line is
    // searched as "Value Per Item", so "per item" finds it and "rate" does not; "MARKET" is found
    // inside "Micromarket".
    struct Case {
        CommissionSubsidyItemRateType rateType;
        QString text;
        QStringList expected;
    } cases[] = {
        {CommissionSubsidyItemRateType::percentage, "", {}},
        {CommissionSubsidyItemRateType::percentage, "rat", {"Rate type"}},
        {CommissionSubsidyItemRateType::perUnitAmount, "per item", {"Rate type"}},
        {CommissionSubsidyItemRateType::perUnitAmount, "rate", {}},
        {CommissionSubsidyItemRateType::percentage, "MARKET", {"Sale type"}},
        {CommissionSubsidyItemRateType::percentage, "e", {"Rate type", "Sale type"}},
    };
    for (const auto& c : cases) {
        line.rateType = c.rateType;
        EXPECT_EQ(line.returnCategories(c.text, false), c.expected) << c.text.toStdString();
    }
    // An unset sale type is skipped, so "e" now finds the rate type alone.
    line.saleType.reset();
    line.rateType = CommissionSubsidyItemRateType::percentage;
    EXPECT_EQ(line.returnCategories("e", false), QStringList{"Rate type"});

    // The chip is made while the line is active and asked after the line is archived: keeps()
    // judges the line as it is when asked.
    const auto chips = line.defaultCategories();
    ASSERT_EQ(chips.size(), 1u);
    EXPECT_EQ(chips[0].name, "Archived");
    EXPECT_TRUE(chips[0].showHidden);
    line.active = false;
    EXPECT_TRUE(chips[0].keeps(line));
}

// --- Rules ---------------------------------------------------------------------------------

TEST(CommissionModels, RuleReadsFlagsAndWritesLinesWithARate)
{
    test::TestPlatformScope platform;
    commissions_subsidies::CommissionSubsidy m;
    m.set_id(2);
    m.set_name("Campus");
    m.set_code("CMP");
    m.set_description("d");
    m.set_notes("n");
    m.set_active(true);
    // Set so that its absence from the written rule below means something.
    m.mutable_created_at()->set_seconds(100);

    std::vector<UICommissionSubsidyItemPtr> lines;
    // Three lines with rates 10, none and 0. The one without a rate is left out on writing, which
    // gives two items; 0 is a real rate and stays.
    for (std::optional<double> rate : {std::optional<double>(10.0), std::optional<double>(), std::optional<double>(0.0)}) {
        auto l = std::make_shared<Item>();
        l->saleType = SaleType::all;
        l->rate = rate;
        lines.push_back(l);
    }
    const auto rule = UICommissionSubsidy::fromGrpc(m, lines, {posMessage(1, "V1", "Lobby")});
    EXPECT_FALSE(rule.backoutTax); // absent on the wire
    EXPECT_FALSE(rule.backoutCost);
    // A new rule starts with tax backed out, but a rule read without the flag has it off. The
    // member's default must not show through when reading.
    EXPECT_TRUE(UICommissionSubsidy().backoutTax);
    EXPECT_FALSE(UICommissionSubsidy().backoutCost);
    // Compares pointers: the rule holds the same line objects in the same order, including the one
    // without a rate.
    EXPECT_EQ(rule.items, lines);
    EXPECT_EQ(rule.pointsOfSale.size(), 1u);

    const auto out = rule.toGrpc();
    EXPECT_EQ(out.id(), 2);
    EXPECT_EQ(out.name(), "Campus");
    EXPECT_EQ(out.code(), "CMP");
    EXPECT_EQ(out.description(), "d");
    EXPECT_EQ(out.notes(), "n");
    // The flags are wrapper messages, so false is sent explicitly and differs from an absent flag.
    ASSERT_TRUE(out.has_backout_tax());
    EXPECT_FALSE(out.backout_tax().value());
    ASSERT_TRUE(out.has_backout_cost());
    ASSERT_EQ(out.items_size(), 2);
    EXPECT_EQ(out.items(0).rate(), 10.0);
    EXPECT_EQ(out.items(1).rate(), 0.0);
    EXPECT_FALSE(out.has_active());
    EXPECT_FALSE(out.has_created_at());
    EXPECT_FALSE(out.has_updated_at());

    // With the wrappers present their values are taken over.
    m.mutable_backout_tax()->set_value(true);
    m.mutable_backout_cost()->set_value(true);
    const auto withFlags = UICommissionSubsidy::fromGrpc(m, {}, {});
    EXPECT_TRUE(withFlags.backoutTax);
    EXPECT_TRUE(withFlags.backoutCost);
}

TEST(CommissionModels, RuleSearch)
{
    test::TestPlatformScope platform;
    UICommissionSubsidy rule;
    // Quotes are dropped from name and query alike, so "east" with and without quotes gives the
    // same result. "POS" appears once per matching point of sale: V-EAST matches by code and East
    // hall by title, hence twice.
    rule.name = "Campus \"East\"";
    rule.code = "CE-1";
    rule.pointsOfSale = {posMessage(1, "V-EAST", "Lobby"), posMessage(2, "V2", "East hall"), posMessage(3, "V3", "Gym")};
    struct Case {
        QString text;
        QStringList expected;
    } cases[] = {
        {"", {}},
        {"east", {"Name", "POS", "POS"}},
        {"\"east\"", {"Name", "POS", "POS"}},
        {"ce-", {"Code"}},
        {"gym", {"POS"}},
        {"c", {"Name", "Code"}},
        {"zzz", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rule.returnCategories(c.text, true), c.expected) << c.text.toStdString();

    // The rule is active, so the "Archived" chip turns it away.
    EXPECT_TRUE(rule.isActive());
    const auto chips = rule.defaultCategories();
    ASSERT_EQ(chips.size(), 1u);
    EXPECT_EQ(chips[0].name, "Archived");
    EXPECT_FALSE(chips[0].keeps(rule));
}

// --- Pay-tos and statements ------------------------------------------------------------------

TEST(CommissionModels, PayToCustomer)
{
    // The last period's total is an optional wrapper: absent it reads as 0.0, present it keeps its
    // sign, as -4.5 shows.
    commissions_subsidies::PayToCustomer m;
    m.set_id(4);
    m.set_num_pos(3);
    m.set_total_commission(125.75);
    m.set_commission_period("monthly");
    m.set_payment_method("check");
    m.set_title("Acme");
    auto c = UIPayToCustomer::fromGrpc(m);
    EXPECT_EQ(c.numPos, 3);
    EXPECT_EQ(c.totalCommission, 125.75);
    EXPECT_EQ(c.lastPeriodTotalCommission, 0.0);
    EXPECT_EQ(c.title, "Acme");

    m.mutable_last_period_total_commission()->set_value(-4.5);
    EXPECT_EQ(UIPayToCustomer::fromGrpc(m).lastPeriodTotalCommission, -4.5);
}

TEST(CommissionModels, StatementFromMessage)
{
    test::TestPlatformScope platform;
    auto p1 = pos(1, "V1");
    commissions_subsidies::CommissionStatement m;
    m.mutable_period_start()->set_year(2024);
    m.mutable_period_start()->set_month(2);
    m.mutable_period_start()->set_day(1);
    m.mutable_period_end()->set_year(2024);
    m.mutable_period_end()->set_month(2);
    m.mutable_period_end()->set_day(29);
    m.set_pay_to_customer_id(4);
    m.set_adjustment(-12.5);
    m.set_adjustment_note("returned machine");
    auto* a = m.add_items();
    a->set_commission_item_id(21);
    a->set_point_of_sale_id(1);
    a->set_amount_owned(40.25);
    a->set_units_sold(120);
    a->set_revenue_basis(402.5);
    a->set_sales_tax(30.0);
    a->set_commission_basis(372.5);
    a->set_commission_backout(30.0);
    auto* b = m.add_items();
    // Id 77 is missing from the map passed below. The item is kept with its id and a null point of
    // sale, so code using the items has to check the pointer.
    b->set_point_of_sale_id(77); // unknown point of sale

    const auto s = UICommissionStatement::fromGrpc(m, {{21, wireLine("All", "Percentage", "Commission", 10)}}, {{1, p1}});
    // Calendar dates become local midnight of that day. The end is the last day itself, 29
    // February in a leap year, not the start of the next month.
    EXPECT_TRUE(sameDateTime(s.periodStart, QDateTime(QDate(2024, 2, 1), QTime(0, 0), Qt::LocalTime)));
    EXPECT_TRUE(sameDateTime(s.periodEnd, QDateTime(QDate(2024, 2, 29), QTime(0, 0), Qt::LocalTime)));
    EXPECT_EQ(s.payToCustomerId, 4);
    EXPECT_EQ(s.id, 0);
    EXPECT_EQ(s.adjustment, -12.5);
    ASSERT_EQ(s.items.size(), 2u);
    EXPECT_EQ(s.items[0].pos, p1);
    EXPECT_EQ(s.items[0].commissionItemId, 21);
    EXPECT_EQ(s.items[0].amountOwned, 40.25);
    EXPECT_EQ(s.items[0].unitsSold, 120);
    EXPECT_EQ(s.items[0].commissionBasis, 372.5);
    EXPECT_EQ(s.items[1].pos, nullptr);
    EXPECT_EQ(s.items[1].pointOfSaleId, 77);

    // Before reading, both ends are now.
    const UICommissionStatement fresh;
    // The time comes from the platform's clock, which the scope at the top provides.
    EXPECT_TRUE(sameDateTime(fresh.periodStart, platform.clock->now()));
    EXPECT_TRUE(fresh.items.empty());
}

// Out-of-range parts carry over instead of failing: month 13 of 2023 is January 2024, and 30
// February 2023, a month of 28 days, is 2 March. A date with no part set gives nullopt.
TEST(CommissionModels, StatementDatesRollOver)
{
    commissions_subsidies::Date d;
    d.set_year(2023);
    d.set_month(13);
    d.set_day(1);
    EXPECT_EQ(UICommissionStatement::localDate(d)->date(), QDate(2024, 1, 1));
    d.set_month(2);
    d.set_day(30);
    EXPECT_EQ(UICommissionStatement::localDate(d)->date(), QDate(2023, 3, 2));
    EXPECT_EQ(UICommissionStatement::localDate(commissions_subsidies::Date()), std::nullopt);
}

// --- Recalculation tasks ---------------------------------------------------------------------

TEST(CommissionModels, RecalculationStatus)
{
    // Case is ignored but the spelling must otherwise fit: "inprogress" is known, "in_progress" is
    // not. Unlike sale types, an unrecognised status has an enumerator of its own.
    struct Case {
        const char* text;
        RecalculationTaskStatus expected;
    } cases[] = {
        {"queued", RecalculationTaskStatus::queued},        {"InProgress", RecalculationTaskStatus::inProgress},
        {"inprogress", RecalculationTaskStatus::inProgress}, {"COMPLETED", RecalculationTaskStatus::completed},
        {"failed", RecalculationTaskStatus::failed},         {"cancelled", RecalculationTaskStatus::unknown},
        {"in_progress", RecalculationTaskStatus::unknown},   {"", RecalculationTaskStatus::unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecalculationTaskItem::statusFromString(c.text), c.expected) << c.text;
    EXPECT_EQ(toString(RecalculationTaskStatus::unknown), "RecalculationTaskStatus.unknown");
}

TEST(CommissionModels, UnknownRecalculationStatusIsNeitherDoneNorFailedAndLoggedOnce)
{
    // Empties the log so that the count below covers this test's lines alone.
    logger().resetForTests();
    // The process remembers the statuses it has logged: a text of this run's own, so that a
    // repeated run of the test finds it new as well.
    static int run = 0;
    // The first run in a process gives "Superseded-by-newer-1", a repeat gives "-2". Within one
    // run the text is read three times and must be logged once.
    const std::string status = "Superseded-by-newer-" + std::to_string(++run);
    visits::RecalculateSalesTask m;
    m.set_id(7);
    m.set_status(status);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(RecalculationTaskItem::fromGrpc(m, {}, {}).status, RecalculationTaskStatus::unknown);
    EXPECT_EQ(logger().getLog().count(QStringLiteral("Unknown recalculation task status \"%1\"").arg(QString::fromStdString(status))), 1);
}

TEST(CommissionModels, RecalculationTaskNamesPointsOfSaleOrACustomer)
{
    auto p1 = pos(1, "V1");
    auto p2 = pos(2, "V2");
    auto customer = std::make_shared<UICustomer>();
    customer->id = 40;

    visits::RecalculateSalesTask m;
    m.set_id(6);
    m.mutable_created_at()->set_seconds(1678200000);
    m.set_status("queued");
    // Ids 2, 99 and 1 give p2 and p1: the message's order is kept and the unknown 99 is dropped,
    // whereas a statement keeps an item with an unknown point of sale.
    m.add_point_of_sale_ids(2);
    m.add_point_of_sale_ids(99);
    m.add_point_of_sale_ids(1);
    const auto byPos = RecalculationTaskItem::fromGrpc(m, {{1, p1}, {2, p2}}, {{40, customer}});
    EXPECT_EQ(byPos.id, 6);
    EXPECT_TRUE(sameDateTime(byPos.createdAt, QDateTime::fromSecsSinceEpoch(1678200000, Qt::LocalTime)));
    EXPECT_EQ(byPos.status, RecalculationTaskStatus::queued);
    EXPECT_EQ(byPos.pos, (std::vector<std::shared_ptr<UIPos>>{p2, p1}));
    EXPECT_EQ(byPos.customer, nullptr);

    // The point-of-sale ids are still in the message, but a customer id takes precedence and
    // leaves the list empty.
    m.mutable_customer_id()->set_value(40);
    const auto byCustomer = RecalculationTaskItem::fromGrpc(m, {{1, p1}, {2, p2}}, {{40, customer}});
    EXPECT_EQ(byCustomer.customer, customer);
    EXPECT_TRUE(byCustomer.pos.empty());

    // An unknown customer does not bring the points of sale back: both stay empty, so a task can
    // name neither.
    m.mutable_customer_id()->set_value(41);
    const auto unknown = RecalculationTaskItem::fromGrpc(m, {{1, p1}}, {{40, customer}});
    EXPECT_EQ(unknown.customer, nullptr);
    EXPECT_TRUE(unknown.pos.empty());
}

} // namespace OLP_TEST_FILE
