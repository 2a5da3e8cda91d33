// The customer, location, tax and point-of-sale pickers opened from fixture feeds.
#include <gtest/gtest.h>

#include "ui/cards/LocationCards.h"
#include "ui/pickers/CustomerLocationPicker.h"
#include "ui/pickers/CustomerLocationsPicker.h"
#include "ui/pickers/CustomerPicker.h"
#include "ui/pickers/CustomersPicker.h"
#include "ui/pickers/LocationPicker.h"
#include "ui/pickers/PickerFixtures.h"
#include "ui/pickers/PickerGallery.h"
#include "ui/pickers/PosPicker.h"
#include "ui/pickers/PosesPicker.h"
#include "ui/pickers/TaxAreaLocationPicker.h"
#include "ui/pickers/TaxesPicker.h"
#include "ui/pickers/UITaxAreaPicker.h"
#include "ui/search/CategorySearchBuilder.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;
namespace fx = olp::fixtures;

namespace {
// The customers are not in title order, one is inactive, and the titles mix upper and lower case,
// so a test that sees "Alpha Foods", "bravo Mart", "No Customer" has checked filtering and sorting
// together.
UICustomerList customersFixture()
{
    auto alpha = fx::customer(1, "Alpha Foods", -12.5, 3);
    alpha->address1 = QStringLiteral("1 Main St");
    alpha->city = QStringLiteral("Austin");
    alpha->zipCode = QStringLiteral("78701");
    auto bravo = fx::customer(2, "bravo Mart", 1234.5, 1);
    auto gone = fx::customer(3, "Closed Co");
    gone->active = false;
    return {bravo, alpha, gone, fx::customer(0, "No Customer")};
}
} // namespace

TEST(CustomersPickerGallery, MultipleWithoutHeaderReportsEveryTapInTitleOrder)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        // The subject starts without a value and gets its list after the picker is open, so the
        // picker has to cope with customers that arrive late. The copy placed in the feed must
        // stay connected to this subject for that to work.
        rx::BehaviorSubject<UICustomerList> customers;
        CustomersPickerFeed feed;
        feed.customers = customers;
        // Zulu is preselected by the caller but is not part of the feed. It is therefore absent
        // from the cards at first, yet it has to survive in the reported list.
        const UICustomerList callerList{fx::customer(9, "Zulu")};
        UICustomerList reported;
        int calls = 0;
        CustomersPickerOptions options;
        options.feed = feed;
        auto* picker = new CustomersPicker(callerList, [&](const UICustomerList& l) {
            reported = l;
            ++calls;
        }, options);
        host.open(picker, EditDialogOptions{});
        customers.add(customersFixture());
        PickerHostWindow::settle();
        ASSERT_EQ(fx::texts(picker->shown(), [](const auto& c) { return c->title; }),
                  (QStringList{"Alpha Foods", "bravo Mart", "No Customer"}));
        if (width == 600)
            host.png(QStringLiteral("picker_customers"));
        // The second card is tapped before the first, so a list reported in tap order would start
        // with bravo Mart. Picking does not move the cards, which is why index 0 is still Alpha
        // Foods afterwards.
        pickerClick(pickerCardAt<CustomersPickerCard>(picker->items(), 1));
        pickerClick(pickerCardAt<CustomersPickerCard>(picker->items(), 0));
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(fx::texts(reported, [](const auto& c) { return c->title; }), (QStringList{"Alpha Foods", "bravo Mart", "Zulu"}));
        // click() on the check box changes its state without a mouse event and, unlike
        // pickerClick, does not process events afterwards, so the test settles by itself.
        picker->onlySelectedRow()->checkBox()->click();
        PickerHostWindow::settle();
        EXPECT_EQ(picker->shown().size(), 3u) << "only the picked ones, Zulu too";
        pickerClick(host.editor.cancelButton());
        ASSERT_EQ(callerList.size(), 1u) << "the caller's list is never changed";
    }
}

TEST(CustomersPickerGallery, DoneClosesFirstThenReportsAndTheSingleFormClosesOnATap)
{
    PickerHostWindow host(600);
    rx::BehaviorSubject<UICustomerList> customers;
    // The list is added before the picker exists. A behavior subject hands its latest value to a
    // new subscriber, so the cards are there once push has settled.
    customers.add(customersFixture());
    CustomersPickerFeed feed;
    feed.customers = customers;
    // Holds one entry for each call of the callback, saying whether the navigator still held the
    // picker at that moment. Its size therefore doubles as the call count.
    std::vector<bool> openWhenCalled;
    CustomersPickerOptions options;
    options.feed = feed;
    options.showAppBar = true;
    // The callback needs the picker's address, which is not known until the constructor has
    // returned, so it captures this pointer by reference and the pointer is filled in afterwards.
    // A QPointer turns null when the widget is deleted, so a late callback does not touch a dead
    // picker.
    QPointer<CustomersPicker> page;
    auto* picker = new CustomersPicker({}, [&](const UICustomerList&) { openWhenCalled.push_back(page && host.nav->holds(page)); }, options);
    page = picker;
    host.push(picker);
    pickerClick(pickerCardAt<CustomersPickerCard>(picker->items(), 0));
    EXPECT_TRUE(openWhenCalled.empty()) << "taps call nothing with the header bar";
    pickerClick(picker->doneButton());
    ASSERT_EQ(openWhenCalled.size(), 1u);
    EXPECT_FALSE(openWhenCalled[0]) << "the picker is gone when the caller hears of the list";

    UICustomerList single;
    // The same options, with the feed still set, now describe the form that takes a single
    // customer. Here the tap itself reports the pick and closes the editor, with no Done button
    // involved.
    options.showAppBar = false;
    options.multiple = false;
    auto* one = new CustomersPicker({}, [&](const UICustomerList& l) { single = l; }, options);
    host.open(one);
    pickerClick(pickerCardAt<CustomersPickerCard>(one->items(), 1));
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0]->title, QStringLiteral("bravo Mart"));
    EXPECT_FALSE(host.editor.isOpen());
}

TEST(CustomerPickerGallery, ATapHandsTheCustomerOverAndTheCallerCloses)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        rx::BehaviorSubject<UICustomerList> customers;
        CustomersPickerFeed feed;
        feed.customers = customers;
        std::shared_ptr<UICustomer> picked;
        auto* picker = new CustomerPicker([&](const std::shared_ptr<UICustomer>& c) { picked = c; }, feed);
        host.open(picker);
        customers.add(customersFixture());
        PickerHostWindow::settle();
        // The cards form a list below a width of 600 and a grid from 600 on, so the two widths of
        // the loop cover both layouts.
        EXPECT_EQ(picker->items()->showsList(), width < 600);
        if (width == 599)
            host.png(QStringLiteral("picker_customer_phone"));
        pickerClick(pickerCardAt<CustomerPickerCard>(picker->items(), 0));
        ASSERT_TRUE(picked);
        // This picker only reports the tap and leaves the editor open, so its caller has to close
        // it. That differs from the single form of CustomersPicker, which closes on its own.
        EXPECT_TRUE(host.editor.isOpen());
    }
}

TEST(CustomerLocationsPickerGallery, TapsReportTheTitleOrderedList)
{
    PickerHostWindow host(600);
    rx::BehaviorSubject<UILocationList> locations;
    CustomersPickerFeed feed;
    feed.customerLocations = locations;
    UILocationList reported;
    auto* picker = new CustomerLocationsPicker({}, [&](const UILocationList& l) { reported = l; }, feed);
    host.open(picker);
    locations.add({fx::location(1, "Bravo", "1 Main", "Austin", "", "78701"), fx::location(2, "Alpha", "", "", "", "73301")});
    PickerHostWindow::settle();
    host.png(QStringLiteral("picker_customer_locations"));
    // Both cards are tapped, so the picked set is the same whichever location comes first on
    // screen. The assertion is about the order of the report, which follows the titles although
    // Bravo comes first in the feed.
    pickerClick(pickerCardAt<CustomerLocationsPickerCard>(picker->items(), 1));
    pickerClick(pickerCardAt<CustomerLocationsPickerCard>(picker->items(), 0));
    EXPECT_EQ(fx::texts(reported, [](const auto& l) { return l->title; }), (QStringList{"Alpha", "Bravo"}));
}

TEST(CustomerLocationPickerGallery, TheCaseSensitiveSearchAndTheEmptyText)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        customers::Location lobby, dock;
        lobby.set_title("North Lobby");
        dock.set_title("South Dock");
        std::optional<customers::Location> picked;
        auto* picker = new CustomerLocationPicker({lobby, dock}, [&](const customers::Location& l) { picked = l; });
        host.open(picker);
        // The locations are passed to the constructor instead of arriving through a feed, so both
        // cards are there as soon as the editor is open.
        EXPECT_EQ(picker->items()->itemCount(), 2);
        picker->changeSearchTerm(QStringLiteral("lobby"));
        // The same message serves a search without a match, even though this customer has two
        // locations.
        EXPECT_EQ(picker->items()->message(), QStringLiteral("Customer has no locations"));
        picker->changeSearchTerm(QStringLiteral("Lobby"));
        PickerHostWindow::settle();
        ASSERT_EQ(picker->shown().size(), 1u);
        auto* cell = picker->items()->widgetAt(0);
        ASSERT_NE(cell, nullptr);
        // The widget at an index is a cell that wraps the card here, so the card is looked up
        // among its children instead of with pickerCardAt. The null check before it is needed
        // because the cell is dereferenced.
        pickerClick(cell->findChild<CustomerLocationCard*>());
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->title(), "North Lobby");
    }
}

TEST(LocationPickerGallery, NoLocationsBeforeTheMapThenGroupedAndSearched)
{
    PickerHostWindow host(600);
    rx::BehaviorSubject<LocationsBySkuLocationId> map;
    EquipmentPickerFeed feed;
    feed.locations = map;
    std::optional<locations::Location> picked;
    auto* picker = new LocationPicker([&](const locations::Location& l) { picked = l; }, feed);
    host.push(picker);
    // Until the first map arrives this picker shows its empty message, where TaxesPicker reports
    // that it is loading.
    EXPECT_EQ(picker->items()->message(), QStringLiteral("No locations"));
    auto m = std::make_shared<IdMap<locations::Location>>();
    auto truck = std::make_shared<locations::Location>();
    truck->set_sku_location_id(1);
    truck->mutable_truck()->set_name("Big");
    truck->mutable_truck()->set_code("T1");
    truck->mutable_truck()->set_description("Box truck");
    truck->mutable_truck()->set_active(true);
    auto pos = std::make_shared<locations::Location>();
    pos->set_sku_location_id(2);
    pos->mutable_point_of_sale()->set_title("Gym");
    pos->mutable_point_of_sale()->set_code("P2");
    pos->mutable_point_of_sale()->set_active(true);
    pos->mutable_position()->set_city("Austin");
    // The truck goes in first and has the lower id, so finding the point of sale at index 0 shows
    // that the kind decides the order. Each map key repeats the location's own sku location id.
    m->insert(1, truck);
    m->insert(2, pos);
    map.add(m);
    PickerHostWindow::settle();
    ASSERT_EQ(picker->shown().size(), 2u);
    EXPECT_EQ(picker->shown()[0]->sku_location_id(), 2) << "points of sale first";
    host.png(QStringLiteral("picker_locations"));
    picker->changeSearchTerm(QStringLiteral("BIG"));
    // shown() is read straight after the term changes, without settling, so the filter has to take
    // effect within changeSearchTerm. The term matches the truck's name in any case.
    ASSERT_EQ(picker->shown().size(), 1u);
    pickerClick(pickerCardAt<LocationPickerCard>(picker->items(), 0));
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->sku_location_id(), 1);
}

TEST(TaxesPickerGallery, SkipsTheAreasTaxesAndClosesAfterThePick)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        rx::BehaviorSubject<UITaxList> taxes;
        QStringList terms;
        TaxesPickerFeed feed;
        feed.uiTaxes = taxes;
        // Records each search term the picker sends out. One is sent by the mere opening, before
        // anybody types, and the check after open counts on exactly that one.
        feed.changeTaxesSearchTerm = [&terms](const QString& t) { terms << t; };
        UITaxPtr picked;
        // The ids in braces are the taxes to leave out. Of the three added below, tax 2 disappears
        // and two cards remain.
        auto* picker = new TaxesPicker([&](const UITaxPtr& t) { picked = t; }, {2}, feed);
        host.open(picker);
        EXPECT_EQ(terms, (QStringList{""}));
        EXPECT_TRUE(picker->items()->isLoading());
        taxes.add({fx::tax(1, "CITY", "Austin city", {"All", "Delivery", "All"}), fx::tax(2, "STATE", "Texas"), fx::tax(3, "CNTY", "Travis")});
        PickerHostWindow::settle();
        ASSERT_EQ(picker->shown().size(), 2u);
        if (width == 600)
            host.png(QStringLiteral("picker_taxes"));
        pickerClick(pickerCardAt<TaxesPickerCard>(picker->items(), 0));
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->code, QStringLiteral("CITY"));
        // The picker closes the editor itself after a pick, so a caller must not expect it to be
        // open still.
        EXPECT_FALSE(host.editor.isOpen());
    }
}

TEST(TaxAreaPickersGallery, LocationTextsAndTheAreaCards)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        rx::BehaviorSubject<UITaxAreaList> areas;
        areas.add({fx::taxArea("TX", "", "", "TX-S", "Texas"), fx::taxArea("TX", "Harris"), fx::taxArea("CA", "Orange", "Irvine", "IRV")});
        TaxesPickerFeed feed;
        feed.uiTaxAreas = areas;
        QString pickedText;
        auto* names = new TaxAreaLocationPicker([&](const QString& t) { pickedText = t; }, TaxAreaLocationType::STATE, feed);
        host.open(names);
        // Two areas lie in TX, but the state is offered once. Index 1 is therefore CA, although
        // the second area in the feed is another TX one.
        EXPECT_EQ(names->shown(), (QStringList{"TX", "CA"}));
        pickerClick(pickerCardAt<TaxAreaLocationCard>(names->items(), 1));
        EXPECT_EQ(pickedText, QStringLiteral("CA"));
        // The editor is closed and its pending deletions are processed before the second picker is
        // pushed onto the same navigator.
        host.editor.close();
        PickerHostWindow::settle();

        UITaxAreaPtr pickedArea;
        auto* areasPicker = new UITaxAreaPicker([&](const UITaxAreaPtr& a) { pickedArea = a; }, feed);
        host.push(areasPicker);
        auto* card = pickerCardAt<UITaxAreaCard>(areasPicker->items(), 2);
        // The cast gives null when the card is missing or of another type, and the next line
        // dereferences it, so the test has to stop here in that case.
        ASSERT_NE(card, nullptr);
        // This area has no description, and the card shows no text in its place: just the code,
        // the region line and the level.
        EXPECT_EQ(card->shownTexts(), (QStringList{"IRV", "CA, Orange, Irvine", "City"}));
        if (width == 600)
            host.png(QStringLiteral("picker_tax_areas"));
        pickerClick(card);
        // Compares pointers, so the picker has to hand over the very object from the feed and not
        // an equal copy. It also shows that the cards keep the order of the feed.
        EXPECT_EQ(pickedArea, areas.value()[2]);
    }
}

TEST(PosPickerGallery, OnlyActiveOfTheTypeAndThePickerStaysOpen)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        rx::BehaviorSubject<UIPosList> poses;
        PosesPickerFeed feed;
        feed.uiPoses = poses;
        UIPosPtr picked;
        PosPickerOptions options;
        options.posType = PosType::micromarket;
        options.backButton = true;
        options.feed = feed;
        auto* picker = new PosPicker([&](const UIPosPtr& p) { picked = p; }, options);
        host.open(picker);
        poses.add({fx::pos(1, "V1", PosType::vending, true, "Lobby"), fx::pos(2, "M1", PosType::micromarket, true, "Gym"),
                   fx::pos(3, "M2", PosType::micromarket, false)});
        PickerHostWindow::settle();
        // V1 is active but of another type, and M2 has the right type but is inactive, so each of
        // the two filters removes one machine.
        ASSERT_EQ(fx::texts(picker->shown(), [](const auto& p) { return p->code; }), (QStringList{"M1"}));
        EXPECT_FALSE(picker->items()->showsList()) << "a grid on every screen size";
        if (width == 600)
            host.png(QStringLiteral("picker_pos"));
        pickerClick(pickerCardAt<PosPickerCard>(picker->items(), 0));
        ASSERT_TRUE(picked);
        // The pick is reported while the editor stays open, so closing it is up to the caller.
        EXPECT_TRUE(host.editor.isOpen());
    }
}

TEST(PosesPickerGallery, SelectAllOnlySelectedAndDone)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        rx::BehaviorSubject<UIPosList> poses;
        PosesPickerFeed feed;
        feed.uiPoses = poses;
        UIPosList reported;
        int calls = 0;
        // Starts with nothing picked. The true asks for the header bar, and with it taps are
        // collected until Done instead of being reported one by one.
        auto* picker = new PosesPicker({}, [&](const UIPosList& l) {
            reported = l;
            ++calls;
        }, true, feed);
        host.push(picker);
        poses.add({fx::pos(1, "a10", PosType::vending, true, "Lobby"), fx::pos(2, "B2"), fx::pos(3, "a9")});
        PickerHostWindow::settle();
        EXPECT_EQ(fx::texts(picker->shown(), [](const auto& p) { return p->code; }), (QStringList{"a10", "a9", "B2"}));
        pickerClick(pickerCardAt<PosesPickerCard>(picker->items(), 0));
        EXPECT_EQ(calls, 0) << "taps call nothing with the header bar";
        // One machine is already picked by the tap above. Select All takes in the whole list and
        // must not count that one twice, hence three reported and not four.
        picker->selectAllRow()->checkBox()->click();
        PickerHostWindow::settle();
        EXPECT_EQ(calls, 1) << "Select All reports at once";
        EXPECT_EQ(reported.size(), 3u);
        if (width == 600)
            host.png(QStringLiteral("picker_poses"));
        picker->onlySelectedRow()->checkBox()->click();
        // With all three picked, the only-selected view still shows a10, a9, B2, so this tap
        // unpicks a9. Its card goes away, Select All switches off, and the callback is not called.
        pickerClick(pickerCardAt<PosesPickerCard>(picker->items(), 1));
        EXPECT_EQ(picker->shown().size(), 2u) << "unpicking removes the card from the only-selected grid";
        EXPECT_FALSE(picker->selection().allSelected());
        pickerClick(picker->doneButton());
        // The second call comes from Done and carries the two machines left, a10 and B2. The
        // unpicking before it was not reported.
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(reported.size(), 2u);
        // CustomersPicker with its header bar closes before it reports, but this picker is still
        // held by the navigator after Done. A caller that treats the two alike would leave this
        // one on screen.
        EXPECT_TRUE(host.nav->holds(picker)) << "Done leaves the closing to the caller";
    }
}

} // namespace OLP_TEST_FILE
