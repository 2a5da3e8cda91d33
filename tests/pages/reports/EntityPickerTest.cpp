// The entity picker's lists of locations, stock holders, visits, users and the records of
// the other families: each on its own card, sorted by its key with the keyless last, found by
// its texts, a tap reporting the id and the title the parameter takes; "No Data" without
// records.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest/QTest>

#include "blocs/BlocProvider.h"
#include "locations.pb.h"
#include "core/rx/Subject.h"
#include "models/Timestamps.h"
#include "models/UICommissionSubsidy.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIProductFamily.h"
#include "models/UIRoute.h"
#include "models/UITax.h"
#include "models/UIUser.h"
#include "models/UIVisit.h"
#include "pages/reports/EntityPicker.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/cards/CommissionCards.h"
#include "ui/cards/LocationCards.h"
#include "ui/cards/TaxCards.h"
#include "ui/cards/UserCard.h"
#include "ui/cards/VisitCard.h"
#include "ui/pickers/CustomerPicker.h"
#include "ui/pickers/PosPicker.h"
#include "ui/pickers/ProductFamiliesPicker.h"
#include "ui/pickers/ProductsPicker.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/pickers/UITaxAreaPicker.h"
#include "ui/pickers/WarehousePicker.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Puts hand-made records into the picker's feeds, taps a card and compares the id and title that
// come back. The usual path is a subject filled with records, assigned to a field of the feeds,
// then a picker built for an entity name and settled so that its cards exist. A tap runs the
// callback, which appends a Picked to a list local to the test. Other tests build the tax,
// commission and visit cards without a picker, to check their texts and what a tap calls.
struct Picked {
    int id = 0;
    // No title and an empty title are different results: a visit without a code must report no
    // title at all.
    std::optional<QString> title;
};

// Blocs and page registrations are global, so they are cleared before and after a test; otherwise
// one test's openers or blocs could show up in the next.
class EntityPickerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
    }
    // Undoes the setup in reverse order, with console logging back on last, so the resets
    // themselves still run with it off.
    void TearDown() override
    {
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }
    static void settle()
    {
        // A flushed stream can post Qt events, and handling those can schedule more stream work,
        // so the two alternate. Three rounds cover short chains of this kind and keep the wait
        // bounded.
        for (int i = 0; i < 3; ++i) {
            rx::Scheduler::flush();
            QApplication::processEvents();
        }
    }
    // Taps the shown card of that type at the index; the picked record.
    template <class Card>
    static void tapCard(EntityPicker& picker, int index)
    {
        // findChildren() also returns hidden cards, such as those filtered out, so they are
        // skipped. The index counts the remaining cards in child order, not by their place on the
        // screen.
        QList<Card*> cards;
        for (auto* c : picker.findChildren<Card*>())
            if (!c->isHidden())
                cards << c;
        // A failed ASSERT returns from this helper but not from the test that called it. A caller
        // that must stop there has to wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_GT(cards.size(), index);
        QTest::mouseClick(cards[index], Qt::LeftButton);
    }

    // As a member it is built before SetUp() and destroyed after TearDown(), so it covers both
    // resets.
    TestPlatformScope scope;
};

// Makes a started visit; the start and the type of work are fixed, and the arguments are what the
// tests vary.
std::shared_ptr<UIVisit> visit(int id, const QString& code, const QString& title, const QString& status)
{
    auto v = std::make_shared<UIVisit>();
    v->id = id;
    v->posCode = code;
    v->posTitle = title;
    v->status = status;
    // The date and time are local, so a card that formats them in local time reads Dec 14, 2026
    // whatever the machine's time zone.
    v->startedAt = QDateTime(QDate(2026, 12, 14), QTime(10, 30)).toSecsSinceEpoch();
    v->typeOfWorkActual = QStringLiteral("service");
    return v;
}

// The records arrive as Lobby, untitled, Annex and must be shown as Annex, Lobby, untitled. The
// expected order is neither the feed's nor that of the ids, so it can only come from sorting by
// title.
TEST_F(EntityPickerTest, LocationsListByTitleOnTheirCardsAndReportIdAndTitle)
{
    UILocation lobby;
    lobby.id = 4;
    lobby.code = QStringLiteral("L-4");
    lobby.title = QStringLiteral("Lobby");
    lobby.address = QStringLiteral("1 Main St");
    // The other two start as copies of the lobby, so they differ in id, code and title but share
    // the address.
    UILocation annex = lobby;
    annex.id = 5;
    annex.code = QStringLiteral("L-5");
    annex.title = QStringLiteral("Annex");
    UILocation untitled = lobby;
    untitled.id = 6;
    untitled.code = QStringLiteral("L-6");
    untitled.title.clear();
    rx::BehaviorSubject<UILocationList> locations;
    // The list is added before the picker exists. A BehaviorSubject hands its latest value to a
    // new subscriber, so the picker still receives it.
    locations.add(UILocationList{std::make_shared<UILocation>(lobby), std::make_shared<UILocation>(untitled),
                                 std::make_shared<UILocation>(annex)});
    PickerFeeds feeds;
    feeds.customers.customerLocations = locations;
    std::vector<Picked> picked;
    EntityPicker picker(QStringLiteral("locations"), [&picked](int id, const std::optional<QString>& t) { picked.push_back({id, t}); },
                        feeds);
    picker.resize(420, 500);
    picker.show();
    settle();
    EXPECT_EQ(picker.shownTexts(), (QStringList{QStringLiteral("Annex"), QStringLiteral("Lobby"), QString()}));
    int cards = 0;
    // Counts the visible cards, which shows that the untitled location gets a card of its own
    // although its shown text is empty.
    for (auto* c : picker.findChildren<LocationCard*>())
        cards += c->isHidden() ? 0 : 1;
    EXPECT_EQ(cards, 3);
    // Index 1 is the lobby in the sorted order, hence id 4; in the feed's order it would have been
    // the untitled location.
    tapCard<LocationCard>(picker, 1);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].id, 4);
    EXPECT_EQ(picked[0].title, QStringLiteral("Lobby"));
    saveWidgetPng(&picker, QStringLiteral("report_entity_picker_locations"));

    // The lower-case text finds the code "L-6", so the search ignores case and looks beyond the
    // title, which this location lacks.
    picker.searchField()->setText(QStringLiteral("l-6"));
    settle();
    EXPECT_EQ(picker.shownTexts(), QStringList{QString()}) << "found by its code";
    // A search without a match shows the same notice as a picker without records.
    picker.searchField()->setText(QStringLiteral("nowhere"));
    settle();
    EXPECT_FALSE(picker.noData()->isHidden());
}

// A machine and a warehouse come through one feed and share one card type, although their kinds
// differ. The machine is added first but shown second, since "Central Warehouse" sorts before
// "Lobby Drink".
TEST_F(EntityPickerTest, StockHoldersListByTitleOnTheirCards)
{
    UISkuLocation machine;
    machine.id = 40;
    machine.title = QStringLiteral("Lobby Drink");
    machine.kind = QStringLiteral("point_of_sale");
    UISkuLocation warehouse;
    warehouse.id = 7;
    warehouse.title = QStringLiteral("Central Warehouse");
    warehouse.kind = QStringLiteral("warehouse");
    rx::BehaviorSubject<std::vector<UISkuLocation>> holders;
    holders.add(std::vector<UISkuLocation>{machine, warehouse});
    PickerFeeds feeds;
    feeds.poses.uiSkuLocations = holders;
    std::vector<Picked> picked;
    EntityPicker picker(QStringLiteral("sku_locations"), [&picked](int id, const std::optional<QString>& t) { picked.push_back({id, t}); },
                        feeds);
    picker.resize(420, 500);
    picker.show();
    settle();
    EXPECT_EQ(picker.shownTexts(), (QStringList{QStringLiteral("Central Warehouse"), QStringLiteral("Lobby Drink")}));
    tapCard<SkuLocationCard>(picker, 1);
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].id, 40);
    EXPECT_EQ(picked[0].title, QStringLiteral("Lobby Drink"));
}

// The sort key, the shown text and the reported title are three different things for a visit: it
// sorts by the point of sale's title, shows code and title together, and reports the code alone.
TEST_F(EntityPickerTest, VisitsListByTheirPointOfSalesTitleAndReportItsCode)
{
    auto late = visit(31, QStringLiteral("P100"), QStringLiteral("Zoo Kiosk"), QStringLiteral("completed"));
    auto early = visit(32, QStringLiteral("P200"), QStringLiteral("Airport"), QStringLiteral("scheduled"));
    auto codeless = visit(33, QString(), QString(), QStringLiteral("scheduled"));
    rx::BehaviorSubject<std::shared_ptr<const UIVisitList>> visits;
    visits.add(std::make_shared<const UIVisitList>(UIVisitList{late, codeless, early}));
    PickerFeeds feeds;
    feeds.visits.visits = visits;
    std::vector<Picked> picked;
    EntityPicker picker(QStringLiteral("visits"), [&picked](int id, const std::optional<QString>& t) { picked.push_back({id, t}); }, feeds);
    picker.resize(420, 500);
    picker.show();
    settle();
    // "P200 - Airport" comes before "P100 - Zoo Kiosk", which rules out sorting by the shown text
    // or by the code. The visit with neither goes last.
    EXPECT_EQ(picker.shownTexts(), (QStringList{QStringLiteral("P200 - Airport"), QStringLiteral("P100 - Zoo Kiosk"), QString()}));
    // Both taps go to one picker, so its callback can run more than once. Index 1 is the Zoo
    // Kiosk, id 31, and index 2 the visit without a code, id 33.
    tapCard<VisitCard>(picker, 1);
    tapCard<VisitCard>(picker, 2);
    ASSERT_EQ(picked.size(), 2u);
    EXPECT_EQ(picked[0].id, 31);
    EXPECT_EQ(picked[0].title, QStringLiteral("P100"));
    EXPECT_EQ(picked[1].id, 33);
    EXPECT_FALSE(picked[1].title) << "a visit whose point of sale has no code reports no title";
    saveWidgetPng(&picker, QStringLiteral("report_entity_picker_visits"));

    // While the visits load the picker shows none.
    visits.add(nullptr);
    // The feed shares its stream with the local subject, so the null list reaches the picker that
    // is already open. The earlier visits must give way to the notice instead of staying on
    // screen.
    settle();
    EXPECT_FALSE(picker.noData()->isHidden());
}

// One set of feeds holds a single record for each of eight entities, and the table below runs a
// picker for each entity over it. The ids 2 to 9 are distinct, so a picker reading the wrong feed
// would report a wrong id.
TEST_F(EntityPickerTest, RoutesCustomersPointsOfSaleAndTaxAreasShowOnTheirFamiliesCards)
{
    auto route = std::make_shared<UIRoute>();
    route->id = 2;
    route->code = QStringLiteral("R-2");
    auto customer = std::make_shared<UICustomer>();
    customer->id = 3;
    customer->title = QStringLiteral("Acme Offices");
    auto pos = std::make_shared<UIPos>();
    pos->id = 4;
    pos->code = QStringLiteral("P100");
    pos->title = QStringLiteral("Lobby Drink");
    auto area = std::make_shared<UITaxArea>();
    area->id = 5;
    area->code = QStringLiteral("TX-5");
    rx::BehaviorSubject<UIRouteList> routes;
    routes.add(UIRouteList{route});
    rx::BehaviorSubject<UICustomerList> customers;
    customers.add(UICustomerList{customer});
    rx::BehaviorSubject<UIPosList> poses;
    poses.add(UIPosList{pos});
    rx::BehaviorSubject<UITaxAreaList> areas;
    areas.add(UITaxAreaList{area});
    // The product has both a code and a title, and the table expects the title "Cola". The point
    // of sale and the product family also have both a code and a name or title, but are expected
    // to report the code.
    auto product = std::make_shared<UIProduct>(QStringLiteral("C-1"), QStringLiteral("Cola"));
    product->id = 6;
    auto family = std::make_shared<UIProductFamily>();
    family->id = 7;
    family->code = QStringLiteral("SNK");
    family->name = QStringLiteral("Snacks");
    auto tax = std::make_shared<UITax>();
    tax->id = 8;
    tax->code = QStringLiteral("ST");
    auto warehouse = std::make_shared<locations::Location>();
    // The warehouse is a protobuf message nested in the location. mutable_warehouse() creates it
    // on the first call and returns the same one on the second, so the id and the code end up
    // together.
    warehouse->mutable_warehouse()->set_id(9);
    warehouse->mutable_warehouse()->set_code("WH-9");
    rx::BehaviorSubject<UIProductList> products;
    products.add(UIProductList{product});
    rx::BehaviorSubject<UIProductFamilyList> families;
    families.add(UIProductFamilyList{family});
    rx::BehaviorSubject<UITaxList> taxes;
    taxes.add(UITaxList{tax});
    rx::BehaviorSubject<LocationMessageList> warehouses;
    warehouses.add(LocationMessageList{warehouse});
    PickerFeeds feeds;
    feeds.routes.routes = routes;
    feeds.customers.customers = customers;
    feeds.poses.uiPoses = poses;
    feeds.taxes.uiTaxAreas = areas;
    feeds.products.pickerUiProducts = products;
    feeds.products.pickerProductFamilies = families;
    feeds.taxes.uiTaxes = taxes;
    feeds.vendors.filteredWarehouses = warehouses;

    // findChild() needs the card's type at compile time, so a row carries its own function to look
    // the card up. A new entity needs a row here and a record in the feeds above.
    struct Case {
        const char* entity;
        int id;
        QString title;
        std::function<QWidget*(EntityPicker&)> card;
    } cases[] = {
        {"routes", 2, QStringLiteral("R-2"), [](EntityPicker& p) -> QWidget* { return p.findChild<RoutePickerCard*>(); }},
        {"pay_to_customers", 3, QStringLiteral("Acme Offices"), [](EntityPicker& p) -> QWidget* { return p.findChild<CustomerPickerCard*>(); }},
        {"points_of_sale", 4, QStringLiteral("P100"), [](EntityPicker& p) -> QWidget* { return p.findChild<PosPickerCard*>(); }},
        {"tax_areas", 5, QStringLiteral("TX-5"), [](EntityPicker& p) -> QWidget* { return p.findChild<UITaxAreaCard*>(); }},
        {"products", 6, QStringLiteral("Cola"), [](EntityPicker& p) -> QWidget* { return p.findChild<ProductsPickerCard*>(); }},
        {"product_families", 7, QStringLiteral("SNK"), [](EntityPicker& p) -> QWidget* { return p.findChild<ProductFamilyPickerCard*>(); }},
        {"taxes", 8, QStringLiteral("ST"), [](EntityPicker& p) -> QWidget* { return p.findChild<TaxCard*>(); }},
        {"route_warehouse", 9, QStringLiteral("WH-9"), [](EntityPicker& p) -> QWidget* { return p.findChild<WarehousePickerCard*>(); }},
    };
    for (const auto& c : cases) {
        // The list is new for each row, so the size of one below counts this entity's tap alone.
        std::vector<Picked> picked;
        EntityPicker picker(QString::fromLatin1(c.entity),
                            [&picked](int id, const std::optional<QString>& t) { picked.push_back({id, t}); }, feeds);
        picker.resize(420, 500);
        picker.show();
        settle();
        QWidget* card = c.card(picker);
        // Stops before a null card is clicked; the entity's name in the message tells which row
        // failed.
        ASSERT_NE(card, nullptr) << c.entity;
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
        ASSERT_EQ(picked.size(), 1u) << c.entity;
        EXPECT_EQ(picked[0].id, c.id) << c.entity;
        EXPECT_EQ(picked[0].title, c.title) << c.entity;
    }
}

// Runs five entity names over three feeds: the commission and subsidy names share the rules and
// the items, and the tax items have their own feed. The rows differ in sort order and in what a
// pick reports.
TEST_F(EntityPickerTest, CommissionRulesTheirItemsAndTaxItemsListFromTheirBlocsFeeds)
{
    auto rule = [](int id, const QString& code, const QString& name) {
        auto r = std::make_shared<UICommissionSubsidy>();
        r->id = id;
        r->code = code;
        r->name = name;
        return r;
    };
    // A null title leaves the product unset. The picker shows such an item as "All Products" and
    // reports no title for it, as the row for id 13 expects.
    auto item = [](int id, const char* title, CommissionSubsidyItemRateType type, std::optional<double> rate) {
        auto i = std::make_shared<UICommissionSubsidyItem>();
        i->id = id;
        i->rateType = type;
        i->rate = rate;
        if (title) {
            products::Product p;
            p.set_title(title);
            i->product = p;
        }
        return i;
    };
    // The product's code is the same for both tax items, so they can be told apart just by title
    // and id.
    auto taxItem = [](int id, const QString& title) {
        auto i = std::make_shared<UITaxItem>();
        i->id = id;
        i->rate = QStringLiteral("8.250");
        if (!title.isEmpty())
            i->product = std::make_shared<UIProduct>(QStringLiteral("X"), title);
        return i;
    };
    rx::BehaviorSubject<std::vector<std::shared_ptr<UICommissionSubsidy>>> rules;
    // Rule 1 is Offices, rule 2 Airport and rule 3 has no name, so sorting by name gives 2, 1, 3.
    rules.add({rule(1, QStringLiteral("C-1"), QStringLiteral("Offices")), rule(2, QStringLiteral("C-2"), QStringLiteral("Airport")),
               rule(3, QStringLiteral("C-3"), QString())});
    rx::BehaviorSubject<std::vector<UICommissionSubsidyItemPtr>> items;
    // Item 11 reads "5.00%", item 12 "$0.25" and item 13 has no rate, so the expected order is 12,
    // 11, 13: Chips, Cola, All Products.
    items.add({item(11, "Cola", CommissionSubsidyItemRateType::percentage, 5.0), item(12, "Chips", CommissionSubsidyItemRateType::perUnitAmount, 0.25),
               item(13, nullptr, CommissionSubsidyItemRateType::percentage, std::nullopt)});
    rx::BehaviorSubject<std::vector<UITaxItemPtr>> taxItems;
    taxItems.add({taxItem(21, QStringLiteral("Water")), taxItem(22, QStringLiteral("Candy"))});
    entitypicker::Feeds feeds;
    feeds.commissions.rules = rules;
    feeds.commissions.items = items;
    feeds.taxItems = taxItems;

    // A percentage is written with two decimals, 12.5 as "12.50%", and a missing rate gives an
    // empty text instead of a zero.
    EXPECT_EQ(entitypicker::commissionItemRateText(*item(0, nullptr, CommissionSubsidyItemRateType::percentage, 12.5)), QStringLiteral("12.50%"));
    EXPECT_EQ(entitypicker::commissionItemRateText(*item(0, nullptr, CommissionSubsidyItemRateType::percentage, std::nullopt)), QString());

    struct Case {
        const char* entity;
        QStringList shown;
        // An index into the row's own shown texts; the text found there is what gets tapped.
        int tapped;
        int id;
        std::optional<QString> title;
    } cases[] = {
        // By name, a rule without one last; a pick reports the rule's code.
        {"commissions", {QStringLiteral("Airport"), QStringLiteral("Offices"), QString()}, 0, 2, QStringLiteral("C-2")},
        {"subsidies", {QStringLiteral("Airport"), QStringLiteral("Offices"), QString()}, 2, 3, QStringLiteral("C-3")},
        // By rate text ("$0.25" before "5.00%"), an item without a rate last; a pick reports its product's title.
        {"commission_items", {QStringLiteral("Chips"), QStringLiteral("Cola"), QStringLiteral("All Products")}, 1, 11, QStringLiteral("Cola")},
        {"subsidy_items", {QStringLiteral("Chips"), QStringLiteral("Cola"), QStringLiteral("All Products")}, 2, 13, std::nullopt},
        // In the bloc's order.
        {"tax_items", {QStringLiteral("Water"), QStringLiteral("Candy")}, 1, 22, QStringLiteral("Candy")},
    };
    for (const auto& c : cases) {
        std::vector<Picked> picked;
        EntityPicker picker(QString::fromLatin1(c.entity),
                            [&picked](int id, const std::optional<QString>& t) { picked.push_back({id, t}); }, feeds);
        picker.resize(420, 500);
        picker.show();
        settle();
        EXPECT_EQ(picker.shownTexts(), c.shown) << c.entity;
        // The tap goes by shown text, not by position, so the texts within a row must differ. For
        // the subsidies, index 2 is the rule without a name, which still reports id 3 and its code
        // "C-3".
        ASSERT_TRUE(picker.tap(c.shown[c.tapped])) << c.entity;
        ASSERT_EQ(picked.size(), 1u) << c.entity;
        EXPECT_EQ(picked[0].id, c.id) << c.entity;
        EXPECT_EQ(picked[0].title, c.title) << c.entity;
    }

    // The rules show on their own cards; tapping the second picks it.
    std::vector<Picked> picked;
    EntityPicker picker(QStringLiteral("tax_items"), [&picked](int id, const std::optional<QString>& t) { picked.push_back({id, t}); }, feeds);
    picker.resize(420, 500);
    picker.show();
    settle();
    // The wrapper ends the test when the helper's own ASSERT fails, so the list is not read after
    // a missed tap. Index 1 is Candy, id 22, since tax items keep the feed's order.
    ASSERT_NO_FATAL_FAILURE(tapCard<TaxItemCard>(picker, 1));
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0].id, 22);
}

// Builds the cards directly, two with a tap function and one without, and clicks all three.
TEST_F(EntityPickerTest, TheTaxCardsShowTheirCaptionedValuesAndATapOnlyCallsItsFunction)
{
    auto tax = std::make_shared<UITax>();
    tax->code = QStringLiteral("IL-ST");
    tax->description = QStringLiteral("Illinois sales tax");
    auto rule = std::make_shared<UITaxItem>();
    rule->rate = QStringLiteral("0.100");
    rule->saleType = QStringLiteral("Delivery");
    rule->taxType = QStringLiteral("Fixed");

    UITaxPtr tappedTax;
    TaxCard taxCard(tax, [&tappedTax](const UITaxPtr& t) { tappedTax = t; });
    UITaxItemPtr tappedRule;
    TaxItemCard ruleCard(rule, [&tappedRule](const UITaxItemPtr& r) { tappedRule = r; });
    // Without a function the card must simply ignore a click, which is why it is clicked below
    // with the others.
    TaxCard inert(tax);
    // The casts give the list one common element type; the compiler cannot deduce it from pointers
    // to different card classes.
    for (QWidget* card : {static_cast<QWidget*>(&taxCard), static_cast<QWidget*>(&ruleCard), static_cast<QWidget*>(&inert)}) {
        card->resize(300, 120);
        card->show();
    }
    settle();
    EXPECT_EQ(taxCard.shownValues(), (QStringList{QStringLiteral("IL-ST"), QStringLiteral("Illinois sales tax")}));
    EXPECT_EQ(ruleCard.shownValues(), (QStringList{QStringLiteral("0.100"), QStringLiteral("Delivery"), QStringLiteral("Fixed")}));
    QStringList captions;
    // Captions end in a colon and a space, which separates them from the value labels. The tax
    // type's value "Fixed" stands under the caption "Rule type: ".
    for (auto* label : ruleCard.findChildren<QLabel*>())
        if (label->text().endsWith(QLatin1String(": ")))
            captions << label->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Rate: "), QStringLiteral("Sale type: "), QStringLiteral("Rule type: ")}));

    QTest::mouseClick(&taxCard, Qt::LeftButton, {}, taxCard.rect().center());
    QTest::mouseClick(&ruleCard, Qt::LeftButton, {}, ruleCard.rect().center());
    QTest::mouseClick(&inert, Qt::LeftButton, {}, inert.rect().center());
    // Comparing shared pointers checks that the card passes on the very object it was given, not
    // an equal copy.
    EXPECT_EQ(tappedTax, tax);
    EXPECT_EQ(tappedRule, rule);
    saveWidgetPng(&ruleCard, QStringLiteral("report_entity_picker_tax_item_card"));
}

// The rule's card is bound after it is built and can be bound again, while the item's card takes
// its record at construction.
TEST_F(EntityPickerTest, TheCommissionCardsShowTheCountOnlyWhenGivenAndATapOnlyCallsItsFunction)
{
    auto rule = std::make_shared<UICommissionSubsidy>();
    rule->name = QStringLiteral("Offices");
    auto line = std::make_shared<UICommissionSubsidyItem>();
    line->saleType = CommissionSubsidyItemSaleType::vending;
    line->rateType = CommissionSubsidyItemRateType::perUnitAmount;
    line->rate = 0.25;

    std::shared_ptr<UICommissionSubsidy> tappedRule;
    CommissionSubsidyCard card([&tappedRule](const std::shared_ptr<UICommissionSubsidy>& r) { tappedRule = r; });
    // An unset count and a count of zero are different: the first shows no text, the second shows
    // "0 POS" after the rebind below.
    card.bind(rule, std::nullopt);
    EXPECT_EQ(card.nameText(), QStringLiteral("Offices"));
    EXPECT_EQ(card.countText(), QString()) << "no count in a picker";
    card.bind(rule, 0);
    EXPECT_EQ(card.countText(), QStringLiteral("0 POS"));

    UICommissionSubsidyItemPtr tappedLine;
    // The caller formats the rate and hands the text to the card, using the same function that
    // gives the picker its sort text. A per-unit rate of 0.25 becomes "$0.25".
    CommissionSubsidyItemCard lineCard(line, entitypicker::commissionItemRateText(*line),
                                       [&tappedLine](const UICommissionSubsidyItemPtr& i) { tappedLine = i; });
    EXPECT_EQ(lineCard.shownValues(), (QStringList{QStringLiteral("$0.25"), QStringLiteral("Vending"), QStringLiteral("Value Per Item")}));
    for (QWidget* w : {static_cast<QWidget*>(&card), static_cast<QWidget*>(&lineCard)}) {
        w->resize(300, 120);
        w->show();
    }
    settle();
    QTest::mouseClick(&card, Qt::LeftButton, {}, card.rect().center());
    QTest::mouseClick(&lineCard, Qt::LeftButton, {}, lineCard.rect().center());
    EXPECT_EQ(tappedRule, rule);
    EXPECT_EQ(tappedLine, line);
}

// Replaces two of the global page openers to see what the card calls when it was given no function
// of its own.
TEST_F(EntityPickerTest, AVisitCardWithoutATapFunctionOpensTheVisitWithItsPickOrder)
{
    QStringList calls;
    // Both functions write to one list, so the order of the calls is checked too: the pick order
    // is loaded before the visit opens. They hold the list by reference and may run only while
    // this test does.
    pageOpeners().loadVisitPickOrder = [&calls](const std::shared_ptr<UIVisit>& v) { calls << QStringLiteral("load %1").arg(v->id); };
    pageOpeners().openVisit = [&calls](QWidget*, const std::shared_ptr<UIVisit>& v) { calls << QStringLiteral("open %1").arg(v->id); };
    VisitCard card(visit(31, QStringLiteral("P100"), QStringLiteral("Zoo Kiosk"), QStringLiteral("completed")));
    card.tap();
    EXPECT_EQ(calls, (QStringList{QStringLiteral("load 31"), QStringLiteral("open 31")}));

    // With a code but no title, the first line is the code alone, without a dash.
    const auto lines = visitCardLines(*visit(31, QStringLiteral("P100"), QString(), QStringLiteral("completed")));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("P100"));
    // Checks just the start of the second line, so the text after the dot may change without
    // breaking this test.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Unknown \u00B7 "))) << lines[1].toStdString();
    EXPECT_EQ(lines[2], QStringLiteral("Dec 14, 2026"));
    auto planned = visit(34, QStringLiteral("P1"), QStringLiteral("T"), QStringLiteral("scheduled"));
    planned->startedAt.reset();
    // The third line stays in the list as an empty text, so a reader can index it without checking
    // the size first.
    EXPECT_TRUE(visitCardLines(*planned)[2].isEmpty()) << "neither started nor planned";
}

// Ends with a second picker over the same feeds, where this test filled the users alone, so the
// visits have nothing to list.
TEST_F(EntityPickerTest, AUserParameterIsPickedOnItsUserCard)
{
    auto user = std::make_shared<UIUser>();
    user->id = 9;
    user->name = QStringLiteral("Dana");
    rx::BehaviorSubject<UIUserList> users;
    users.add(UIUserList{user});
    PickerFeeds feeds;
    feeds.users.users = users;
    std::vector<int> picked;
    EntityPicker picker(QStringLiteral("users"), [&picked](int id, const std::optional<QString>&) { picked.push_back(id); }, feeds);
    settle();
    auto* card = picker.findChild<UserCard*>();
    ASSERT_NE(card, nullptr);
    // Calls the card's tap directly, so the picker needs no size and does not have to be shown.
    card->tap();
    EXPECT_EQ(picked, std::vector<int>{9});
    // Without records the picker says so.
    EntityPicker empty(QStringLiteral("visits"), {}, feeds);
    // This picker has an empty callback, which is enough here because nothing in it is tapped.
    settle();
    EXPECT_FALSE(empty.noData()->isHidden());
}

} // namespace OLP_TEST_FILE
