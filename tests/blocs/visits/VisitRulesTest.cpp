/*
 * Checks the rules for changing one visit: editing its lines, correcting its amounts, combining
 * its details and creating a new one. Most tests follow the same path, from typed text or a view
 * model through validation to the request message, and then from the stored answer back into the
 * view model. Money is in whole cents in the messages and mostly in dollars in the view models, so
 * many expectations differ by a factor of 100. The functions are called directly, without a bloc
 * or a backend.
 */
#include <gtest/gtest.h>

#include "blocs/visits/VisitCreationRules.h"
#include "blocs/visits/VisitDetailsRules.h"
#include "blocs/visits/VisitItemEditorRules.h"
#include "blocs/visits/VisitUpdateRules.h"

namespace OLP_TEST_FILE {

using namespace olp;

// ---- item editing ---------------------------------------------------------------------

TEST(VisitItemEditingRules, ParsesCountsAndPricesPerTable)
{
    // Each text goes through both parsers, and an empty optional means the text is refused. A
    // count and a price can disagree: "1.15" is no count but is 115 cents.
    struct Case {
        const char* text;
        std::optional<int> whole;
        std::optional<int> cents;
    };
    // Blanks around the number and a minus sign are accepted, and a comma works as a decimal
    // point. More than two decimals are refused rather than rounded, as "0.005" shows, and so are
    // exponents, "inf" and a number too large for an int.
    const Case cases[] = {
        {"12", 12, 1200},      {" 5 ", 5, 500},          {"-1", -1, -100},        {"1.15", std::nullopt, 115},
        {"2", 2, 200},         {"19.99", std::nullopt, 1999}, {"0.005", std::nullopt, std::nullopt}, {"1,15", std::nullopt, 115}, {"abc", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt}, {"1e3", std::nullopt, std::nullopt}, {"1.2.3", std::nullopt, std::nullopt},
        {"99999999999", std::nullopt, std::nullopt}, {".", std::nullopt, std::nullopt}, {"inf", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseWholeNumber(QString::fromUtf8(c.text)), c.whole) << c.text;
        EXPECT_EQ(parseDollarsToCents(QString::fromUtf8(c.text)), c.cents) << c.text;
    }
}

// Every field has a value, so a test can remove the ones it is about. The add of 4 and the entered
// 3 differ on purpose, to show which of the two is used. The -1 is a count that was never entered,
// which still counts as a value.
VisitItemToEdit completeCopy()
{
    VisitItemToEdit item;
    item.uuid = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    item.current = 12;
    item.add = 4;
    item.currentActual = -1;
    item.addActual = 3;
    item.spoiled = 1;
    item.removed = 0;
    item.qtySold = 7;
    item.price = 115;
    return item;
}

TEST(VisitItemEditingRules, ValidatesOnlyTheFieldsThatAreShown)
{
    // Three fields are emptied, and the errors come back in an order of their own, not the order
    // of emptying: add, price, sold.
    VisitItemToEdit item = completeCopy();
    item.price.reset();
    item.qtySold.reset();
    item.addActual.reset();

    const auto shown = validateVisitItemToEdit({}, item, true);
    EXPECT_EQ(shown, (std::vector<VisitItemToEditError>{VisitItemToEditError::noAdd, VisitItemToEditError::noPrice,
                                                        VisitItemToEditError::noSold}));
    // A micromarket (or no point-of-sale type) hides Sold and Price: they are not asked for.
    const auto hidden = validateVisitItemToEdit({}, item, false);
    EXPECT_EQ(hidden, (std::vector<VisitItemToEditError>{VisitItemToEditError::noAdd}));
    // Earlier errors stay, each once.
    const auto again = validateVisitItemToEdit({VisitItemToEditError::noAdd, VisitItemToEditError::noCurrent}, item, false);
    EXPECT_EQ(again, (std::vector<VisitItemToEditError>{VisitItemToEditError::noAdd, VisitItemToEditError::noCurrent}));
    EXPECT_TRUE(validateVisitItemToEdit({}, completeCopy(), true).empty());
}

TEST(VisitItemEditingRules, AChangedFieldDropsItsErrorEvenWhenEmpty)
{
    // noAdd is in the list twice, and both have to go, or the message would stay after the field
    // was edited.
    const std::vector<VisitItemToEditError> errors{VisitItemToEditError::noAdd, VisitItemToEditError::noSold,
                                                   VisitItemToEditError::noAdd};
    EXPECT_EQ(withoutVisitItemError(errors, VisitItemToEditError::noAdd),
              (std::vector<VisitItemToEditError>{VisitItemToEditError::noSold}));
    EXPECT_EQ(visitItemToEditErrorText(VisitItemToEditError::noSpoil), QStringLiteral("Spoiled should have value"));
    EXPECT_EQ(visitItemToEditErrorText(VisitItemToEditError::noCurrent), QStringLiteral("Current should have value"));
}

TEST(VisitItemEditingRules, RequestCarriesOneLineWithItsWrappers)
{
    const auto request = buildUpdateVisitItemsRequest(41, completeCopy(), true);
    EXPECT_EQ(request.visit_id(), 41);
    EXPECT_FALSE(request.has_mode());
    ASSERT_EQ(request.visit_items_size(), 1);
    const auto& line = request.visit_items(0);
    EXPECT_EQ(line.uuid(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    // A count never entered travels as entered.
    ASSERT_TRUE(line.has_current_actual());
    EXPECT_EQ(line.current_actual().value(), -1);
    EXPECT_EQ(line.add_actual().value(), 3);
    EXPECT_EQ(line.spoiled(), 1);
    ASSERT_TRUE(line.has_removed());
    // A removed count of 0 has to be present in the message, so that it can be told apart from a
    // count that is not sent.
    EXPECT_EQ(line.removed(), 0);
    EXPECT_EQ(line.price().value(), 115);
    EXPECT_EQ(line.qty_sold().value(), 7);

    // When Sold and Price are hidden they are left out of the request even though the item holds
    // values for them. The other counts still travel.
    const auto hidden = buildUpdateVisitItemsRequest(41, completeCopy(), false);
    EXPECT_FALSE(hidden.visit_items(0).has_price());
    EXPECT_FALSE(hidden.visit_items(0).has_qty_sold());
    EXPECT_TRUE(hidden.visit_items(0).has_add_actual());
}

TEST(VisitItemEditingRules, ShownCountsFallBackToTheComputedOnes)
{
    VisitItemToEdit item = completeCopy();
    // The entered current is -1, so the computed 12 is shown; the entered add of 3 is a real count
    // and wins over the computed 4.
    EXPECT_EQ(item.shownCurrent(), 12);
    EXPECT_EQ(item.shownAdd(), 3);
    item.addActual = -1;
    EXPECT_EQ(item.shownAdd(), 4);
    // An emptied field stays empty. Only -1 falls back to the computed count, otherwise a user
    // could not clear the field without the old number coming back.
    item.currentActual.reset();
    EXPECT_EQ(item.shownCurrent(), std::nullopt);
    EXPECT_FALSE(visitItemSoldAndPriceShown(std::nullopt));
    EXPECT_FALSE(visitItemSoldAndPriceShown(PosType::micromarket));
    EXPECT_TRUE(visitItemSoldAndPriceShown(PosType::vending));
    EXPECT_TRUE(visitItemSoldAndPriceShown(PosType::delivery));
}

// ---- update editors ---------------------------------------------------------------------

TEST(VisitUpdateRules, AmountFieldsPerTable)
{
    struct Case {
        const char* text;
        bool valid;
        int cents;
    };
    // An empty or blank field is valid here and means 0, unlike in parseDollarsToCents, which
    // refuses it. A refused text always leaves 0 cents, so valid has to be checked before the
    // amount is used.
    const Case cases[] = {{"12.5", true, 1250}, {"19.99", true, 1999}, {"", true, 0}, {"  ", true, 0},
                          {"abc", false, 0},    {"1,5", true, 150},    {"-2", true, -200}, {"1.005", false, 0}, {"1e5", false, 0}};
    for (const auto& c : cases) {
        const auto v = parseAmountField(QString::fromUtf8(c.text));
        EXPECT_EQ(v.valid, c.valid) << c.text;
        EXPECT_EQ(v.cents, c.cents) << c.text;
    }
    // Cents have to be rounded, not cut off: as a double 19.99 × 100 can land just below 1999 and
    // would become 1998. The half cent in 0.285 goes up to 29.
    EXPECT_EQ(editorSeedCents(19.99), 1999);
    EXPECT_EQ(editorSeedCents(0.285), 29);
}

UIVisit vendingWithMeters()
{
    UIVisit v;
    v.uuid = QStringLiteral("6e8bc430-9c3a-11d9-9669-0800200c9a66");
    v.posType = PosType::vending;
    v.meters = Meters{};
    v.meters->cumVendedCash = 123456;
    return v;
}

TEST(VisitUpdateRules, RequestSendsWhatIsHeldAndTheMeterReading)
{
    const UIVisit visit = vendingWithMeters();
    // With no edits the amounts, the route and the type of work are absent, so the request does
    // not claim values nobody entered. The meter reading is the exception: it is taken from the
    // visit itself.
    const auto bare = buildUpdateVisit(visit, {});
    EXPECT_EQ(bare.uuid(), "6e8bc430-9c3a-11d9-9669-0800200c9a66");
    EXPECT_FALSE(bare.has_change());
    EXPECT_FALSE(bare.has_refunds());
    EXPECT_FALSE(bare.has_cashless());
    EXPECT_FALSE(bare.has_route_id());
    EXPECT_FALSE(bare.has_type_of_work_actual());
    ASSERT_TRUE(bare.has_cum_vended_cash());
    EXPECT_EQ(bare.cum_vended_cash().value(), 123456);

    VisitEditValues edits;
    // An amount of 0 that was entered is a real value and must be sent, in contrast to the bare
    // request above, where the field is absent.
    edits.change = 0;
    edits.refunds = 250;
    // The entered reading takes the place of the 123456 that the visit already has.
    edits.meter = 10000000;
    edits.typeOfWork = QStringLiteral("collect");
    edits.cashBagNumber = QStringLiteral("77");
    edits.routeId = 9;
    const auto full = buildUpdateVisit(visit, edits);
    ASSERT_TRUE(full.has_change());
    EXPECT_EQ(full.change().value(), 0);
    EXPECT_EQ(full.refunds().value(), 250);
    EXPECT_EQ(full.cum_vended_cash().value(), 10000000);
    EXPECT_EQ(full.type_of_work_actual(), "collect");
    EXPECT_EQ(full.cash_bag_number(), "77");
    EXPECT_EQ(full.route_id().value(), 9);

    UIVisit noMeters = visit;
    // With neither an entered reading nor meter figures on the visit, the field is left out rather
    // than sent as 0.
    noMeters.meters.reset();
    EXPECT_FALSE(buildUpdateVisit(noMeters, {}).has_cum_vended_cash());
}

TEST(VisitUpdateRules, TheAnswerChangesTheShownAndListedVisits)
{
    UIVisit shown = vendingWithMeters();
    shown.route = std::make_shared<routes::Route>();
    visits::Visit stored;
    // Planned and actual type differ, so the expectations show that the actual one wins for
    // typeOfWork.
    stored.set_type_of_work(std::string("service"));
    stored.set_type_of_work_actual(std::string("collect"));
    stored.set_refunds(150);
    stored.set_change(25);
    stored.set_total_cashless_sales(1999);
    stored.set_cash_bag_number(std::string("B-9"));
    stored.set_route_id(5);
    stored.mutable_meters()->mutable_cum_vended_cash()->set_value(222);
    // Over/short can be negative: -350 cents becomes -3.5 dollars.
    stored.mutable_collect()->mutable_meter_os()->set_value(-350);
    auto route = std::make_shared<routes::Route>();
    route->set_id(5);
    RoutesById routes;
    // Only route 5 is known. The shown visit takes this very object from the map, which is why the
    // pointers are compared.
    routes.insert(5, route);

    applyUpdatedVisit(shown, stored, &routes);
    EXPECT_EQ(shown.typeOfWork, QStringLiteral("collect"));
    EXPECT_EQ(shown.typeOfWorkActual, QStringLiteral("collect"));
    EXPECT_EQ(shown.refunds, 1.5);
    EXPECT_EQ(shown.change, 0.25);
    EXPECT_EQ(shown.totalCashlessSales, 19.99);
    EXPECT_EQ(shown.cashBagNumber, QStringLiteral("B-9"));
    EXPECT_EQ(shown.routeId, 5);
    EXPECT_EQ(shown.route, route);
    EXPECT_EQ(shown.meters->cumVendedCash, 222);
    EXPECT_EQ(shown.meterOverShort, -3.5);

    UIVisit listed;
    auto listedRoute = std::make_shared<routes::Route>();
    listed.route = listedRoute;
    // Copies the corrected figures into the list's own view model but leaves its route object
    // alone.
    takeOverUpdatedFigures(listed, shown);
    EXPECT_EQ(listed.refunds, 1.5);
    EXPECT_EQ(listed.meterOverShort, -3.5);
    EXPECT_EQ(listed.route, listedRoute);

    // A blank actual type falls back to the planned one; a route the map lacks stays.
    stored.set_type_of_work_actual(std::string("  "));
    stored.set_route_id(6);
    // Without the collect part there is no over/short, and the earlier -3.5 has to be cleared
    // instead of staying on screen.
    stored.clear_collect();
    applyUpdatedVisit(shown, stored, &routes);
    EXPECT_EQ(shown.typeOfWork, QStringLiteral("service"));
    EXPECT_EQ(shown.typeOfWorkActual, QString());
    EXPECT_EQ(shown.route, route);
    EXPECT_EQ(shown.meterOverShort, std::nullopt);

    // A visit shown without meter figures takes the stored reading.
    UIVisit withoutMeters;
    applyUpdatedVisit(withoutMeters, stored, &routes);
    ASSERT_TRUE(withoutMeters.meters);
    EXPECT_EQ(withoutMeters.meters->cumVendedCash, 222);
}

TEST(VisitUpdateRules, TypeChoiceNeedsABagForACollect)
{
    // A collect needs a bag number that is more than blanks, and the type is compared without
    // regard to letter case. Other types need no bag, but having no type is refused.
    EXPECT_TRUE(visitTypeChoiceAccepted(QStringLiteral("service"), std::nullopt));
    EXPECT_TRUE(visitTypeChoiceAccepted(QStringLiteral("Collect"), QStringLiteral("12")));
    EXPECT_FALSE(visitTypeChoiceAccepted(QStringLiteral("collect"), QStringLiteral("  ")));
    EXPECT_FALSE(visitTypeChoiceAccepted(QStringLiteral("collect"), std::nullopt));
    EXPECT_FALSE(visitTypeChoiceAccepted(std::nullopt, std::nullopt));
}

// ---- details --------------------------------------------------------------------------

TEST(VisitDetailsRules, ExceptionTextsPerTable)
{
    struct Case {
        double sales;
        double endRatio;
        QStringList texts;
    };
    // The limits themselves are still normal: 10 and 1000 give no text, while 9.5 and 1000.01 do.
    // An end ratio of 0 gives no text either, so it is not treated as a low balance; 0.1234 is
    // low, and from 1 upward it is high.
    const Case cases[] = {
        {10, 0, {}},
        {1000, 0.5, {}},
        {9.5, 0, {QStringLiteral("Low Sales $9.50")}},
        {1000.01, 1, {QStringLiteral("High Sales $1,000.01"), QStringLiteral("High End Balance")}},
        {500, 0.1234, {QStringLiteral("Low End Balance 12.34 %")}},
        {500, 1.5, {QStringLiteral("High End Balance")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(visitDetailsExceptionTexts(c.sales, c.endRatio), c.texts) << c.sales << " " << c.endRatio;
}

TEST(VisitDetailsRules, NeighboursFollowTheStartTimes)
{
    UIVisit a, b, c;
    a.id = 1;
    a.startedAt = 300;
    b.id = 2;
    b.startedAt = 100;
    c.id = 3;
    c.startedAt = 200;
    // The result holds the addresses passed in, not copies, so the visits have to outlive it. By
    // start time the order is b (100), c (200), a (300).
    const auto byStart = visitsByStart({&a, &b, &c});
    ASSERT_EQ(byStart.size(), 3u);
    EXPECT_EQ(byStart[0], &b);
    EXPECT_EQ(byStart[2], &a);

    EXPECT_EQ(nextVisitIn(byStart, &a), nullptr);
    EXPECT_EQ(prevVisitIn(byStart, &a), &c);
    EXPECT_EQ(nextVisitIn(byStart, &b), &c);
    EXPECT_EQ(prevVisitIn(byStart, &b), nullptr);
    // Without a current visit, the previous one is the latest in the list, here a. With an empty
    // list there is none.
    EXPECT_EQ(prevVisitIn(byStart, nullptr), &a);
    EXPECT_EQ(prevVisitIn({}, nullptr), nullptr);
    UIVisit missing;
    missing.id = 9;
    // A visit that is not in the list has no neighbour on either side, unlike the null case above.
    EXPECT_EQ(nextVisitIn(byStart, &missing), nullptr);
    EXPECT_EQ(prevVisitIn(byStart, &missing), nullptr);

    // A visit not started yet is the location's latest, not its earliest.
    UIVisit planned;
    planned.id = 4;
    planned.startedAt = 0;
    UIVisit noStart;
    noStart.id = 5;
    // A start of 0 and no start at all are treated alike. Both go to the end and keep the order in
    // which they were passed in, planned before noStart.
    const auto withPlanned = visitsByStart({&planned, &a, &noStart, &b, &c});
    EXPECT_EQ(withPlanned, (std::vector<const UIVisit*>{&b, &c, &a, &planned, &noStart}));
    EXPECT_EQ(prevVisitIn(withPlanned, &planned), &a);
    EXPECT_EQ(nextVisitIn(withPlanned, &a), &planned);
}

TEST(VisitDetailsRules, CombinedVisitTakesTheEntrysValues)
{
    auto full = std::make_shared<visits::Visit>();
    full->set_id(7);
    // Below the low sales limit once converted, since 950 cents are 9.50 dollars. The message
    // carries little else, so the point of sale, the pick order and the title can only come from
    // the entry.
    full->set_total_product_sales(950);
    UIVisit entry;
    entry.id = 7;
    entry.posId = 31;
    entry.posCode = QStringLiteral("VM-31");
    entry.posTitle = QStringLiteral("Lobby");
    entry.posType = PosType::food;
    entry.pickOrderId = 88;
    entry.pickOrderStatus = QStringLiteral("Picked");
    entry.notes = QStringLiteral("Door code 12");
    entry.visitNumber = 2;
    entry.title = QStringLiteral("North Plant");

    VisitDetailsInputs inputs;
    inputs.fullVisit = full;
    // The full visit alone is not enough: without the list entry nothing is built.
    EXPECT_FALSE(combineVisitDetails(inputs));
    inputs.entry = &entry;
    const auto visit = combineVisitDetails(inputs);
    ASSERT_TRUE(visit);
    EXPECT_EQ(visit->posId, 31);
    EXPECT_EQ(visit->posCode, QStringLiteral("VM-31"));
    EXPECT_EQ(visit->posType, PosType::food);
    EXPECT_EQ(visit->pickOrderId, 88);
    EXPECT_EQ(visit->pickOrderStatus, QStringLiteral("Picked"));
    EXPECT_EQ(visit->notes, QStringLiteral("Door code 12"));
    EXPECT_EQ(visit->visitNumber, 2);
    EXPECT_EQ(visit->title, QStringLiteral("North Plant"));
    EXPECT_EQ(visit->exceptionTexts.size(), 1);
    EXPECT_EQ(visit->exceptionTexts.value(0), QStringLiteral("Low Sales $9.50"));

    // An entry without a point-of-sale type still gives a usable message, with the kind that means
    // none.
    EXPECT_EQ(pointOfSaleOfEntry(UIVisit{}).kind(), enums::NO_POS);
}

TEST(VisitDetailsRules, KeyTellsAChangedVisitFromARepublishedOne)
{
    auto full = std::make_shared<visits::Visit>();
    full->set_id(7);
    UIVisit entry;
    entry.id = 7;
    VisitDetailsInputs inputs;
    inputs.fullVisit = full;
    inputs.entry = &entry;
    // The entry is passed by address and edited in place further down. The key therefore has to
    // capture its content at this moment; a key that kept only the address would still compare
    // equal after the edit.
    const auto first = visitDetailsKey(inputs);

    // The same content in a new object: no change.
    inputs.fullVisit = std::make_shared<visits::Visit>(*full);
    EXPECT_TRUE(visitDetailsKey(inputs) == first);
    // A corrected visit: a change.
    auto corrected = std::make_shared<visits::Visit>(*full);
    corrected->set_refunds(100);
    inputs.fullVisit = corrected;
    EXPECT_FALSE(visitDetailsKey(inputs) == first);
    // A changed entry: a change.
    inputs.fullVisit = full;
    entry.notes = QStringLiteral("new");
    EXPECT_FALSE(visitDetailsKey(inputs) == first);
}

// ---- creation -------------------------------------------------------------------------

TEST(VisitCreationRules, PushVisitCarriesTheLinesInOrder)
{
    // The two lines differ in what they fill in: the second has no amounts and no price, only a
    // SKU and a position.
    locations::LocationV2 location;
    auto* l1 = location.add_inventory();
    l1->set_sku_id(501);
    l1->set_amount(6);
    l1->set_add(4);
    l1->set_position(std::string("B2"));
    l1->set_price(125);
    auto* l2 = location.add_inventory();
    l2->set_sku_id(502);
    l2->set_position(std::string("A1"));

    // The stock amount 6 becomes both the computed and the entered current, and the planned add of
    // 4 becomes the entered add. Without a location the visit is still created, just with no
    // lines.
    UIVisit visit = newVisitForLocation(900, &location, nullptr);
    EXPECT_EQ(visit.typeOfWork, QStringLiteral("service"));
    EXPECT_EQ(visit.skuLocationId, 900);
    ASSERT_EQ(visit.items.size(), 2u);
    EXPECT_EQ(visit.items[0].current, 6);
    EXPECT_EQ(visit.items[0].currentActual, 6);
    EXPECT_EQ(visit.items[0].addActual, 4);
    EXPECT_EQ(visit.items[0].spoiled, 0);
    EXPECT_TRUE(newVisitForLocation(900, nullptr, nullptr).items.empty());

    // Turns B2, A1 into A1, B2. The pushed lines come out in this new order, with SKU 501 second.
    std::swap(visit.items[0], visit.items[1]);
    // Held by the visit but not sent while the type of work is service. The last expectation
    // switches to collect, and only then does it travel.
    visit.cashBagNumber = QStringLiteral("1234567");
    int n = 0;
    // Counting ids make the order of use visible: the visit takes the first one, and the lines
    // follow from uuid-2 on.
    auto uuids = [&n]() { return QStringLiteral("uuid-%1").arg(++n); };
    // The one time passed in is used both as the completion time and as the timestamp, in whole
    // seconds.
    const auto push = buildPushVisit(visit, 1'700'000'000, uuids);
    EXPECT_EQ(push.uuid(), "uuid-1");
    EXPECT_EQ(push.sku_location_id(), 900);
    EXPECT_TRUE(push.completed());
    EXPECT_EQ(push.completed_at().seconds(), 1'700'000'000);
    EXPECT_EQ(push.timestamp().seconds(), 1'700'000'000);
    EXPECT_EQ(push.completed_at().nanos(), 0);
    EXPECT_EQ(push.cash_bag_number(), "");
    EXPECT_EQ(push.type_of_work(), "service");
    EXPECT_EQ(push.type_of_work_actual(), "service");
    ASSERT_EQ(push.visit_items_size(), 2);
    EXPECT_EQ(push.visit_items(0).position(), "A1");
    EXPECT_EQ(push.visit_items(0).uuid(), "uuid-2");
    EXPECT_EQ(push.visit_items(1).sku_id(), 501);
    EXPECT_EQ(push.visit_items(1).current_actual(), 6);
    EXPECT_EQ(push.visit_items(1).price().value(), 125);

    visit.typeOfWork = QStringLiteral("collect");
    EXPECT_EQ(buildPushVisit(visit, 1, uuids).cash_bag_number(), "1234567");
}

} // namespace OLP_TEST_FILE
