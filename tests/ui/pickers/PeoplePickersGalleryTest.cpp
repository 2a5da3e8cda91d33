// The user, truck, vendor, warehouse and equipment pickers opened from fixture feeds.
#include <gtest/gtest.h>

#include <QPointer>

#include "models/TagMap.h"
#include "ui/pickers/PickerFixtures.h"
#include "ui/pickers/PickerGallery.h"
#include "ui/pickers/EquipmentPicker.h"
#include "ui/pickers/LevelPicker.h"
#include "ui/pickers/LocationEquipmentPicker.h"
#include "ui/pickers/TagPicker.h"
#include "ui/pickers/TagsEditor.h"
#include "ui/pickers/TrucksPicker.h"
#include "ui/pickers/UserPicker.h"
#include "ui/pickers/VendorsPicker.h"
#include "ui/pickers/WarehousePicker.h"
#include "ui/search/CategorySearchBuilder.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;
namespace fx = olp::fixtures;

TEST(UserPickerGallery, RolesFilterTheListAndATapPicksAndCloses)
{
    // The two widths sit on either side of the layout switch: below 600 the cards form a list,
    // from 600 on they do not. Each pass builds a new window and feed, so nothing carries over.
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        rx::BehaviorSubject<UIUserList> users;
        UsersPickerFeed feed;
        // The feed is given the subject before it has a value. The later add on the same subject
        // is what reaches the open picker, which lets the test look at the waiting state first.
        feed.users = users;
        std::shared_ptr<UIUser> picked;
        int calls = 0;
        UserPickerOptions options;
        options.roles = {UserRoles::service};
        options.showAppBar = true;
        options.feed = feed;
        auto* picker = new UserPicker([&](const std::shared_ptr<UIUser>& u) {
            picked = u;
            ++calls;
        }, options);
        host.open(picker);
        EXPECT_FALSE(picker->search()->hasFilteredData()) << "the waiting state before the list";
        users.add({fx::user(1, "bob", {UserRoles::service}), fx::user(2, "Zed", {UserRoles::admin}),
                   fx::user(3, "Amy", {UserRoles::service, UserRoles::admin}), fx::user(4, "Carl", {UserRoles::service})});
        PickerHostWindow::settle();
        // The order is asserted before the tap because the tap goes by position: card 1 is Carl
        // only while capitals sort ahead of bob. Zed lacks the service role and is not shown.
        ASSERT_EQ(fx::texts(picker->shown(), [](const auto& u) { return *u->name; }), (QStringList{"Amy", "Carl", "bob"}));
        EXPECT_EQ(picker->items()->showsList(), width < 600);
        host.png(QStringLiteral("picker_users_%1").arg(width));
        pickerClick(pickerCardAt<UserPickerCard>(picker->items(), 1));
        // Counting the calls catches a pick that is reported twice, which the picked value alone
        // would not show.
        EXPECT_EQ(calls, 1);
        ASSERT_TRUE(picked);
        EXPECT_EQ(*picked->name, QStringLiteral("Carl"));
        EXPECT_FALSE(host.editor.isOpen()) << "the picker closes itself";
    }
}

namespace {

// A trucks bloc of fixtures with a truck editor page whose "Done" the test presses.
struct TrucksFeedFixture {
    rx::BehaviorSubject<UITruckList> trucks;
    // The truck being edited. The picker's feed and the test share this pointer, so a code set by
    // the test is what validation and the hand-over see.
    std::shared_ptr<UITruck> edited;
    bool valid = true;
    int created = 0;
    int uploads = 0;
    // Holds the promise of the latest upload, so the test decides when a save ends and how.
    rx::Promise<bool> upload;
    // Empty until the editor page has been built; calling it stands for pressing Done.
    std::function<void()> editorDone;

    // The closures capture this, so calls from the picker change the very fields the test reads.
    // The fixture must stay in place for as long as they can be called.
    TrucksPickerFeed feed()
    {
        TrucksPickerFeed f;
        f.allTrucks = trucks;
        f.createTruck = [this]() {
            ++created;
            // A new truck starts without a code and so fails validation until the test fills one
            // in.
            edited = std::make_shared<UITruck>();
        };
        // The pointer is tested before the code is read, since Done could be asked for before any
        // truck was created.
        f.validateTruck = [this]() { return valid && edited && !edited->code.isEmpty(); };
        f.uploadTruck = [this]() {
            ++uploads;
            // Each upload gets a fresh promise, because one that was already resolved could not
            // report the result of a second try. It is stored before its future goes out, so the
            // test can resolve the right one.
            upload = rx::Promise<bool>();
            return upload.future();
        };
        f.validatedTruck = [this]() { return edited; };
        f.editTruckPage = [this](std::function<void()> onDone) -> QWidget* {
            editorDone = onDone;
            auto* page = new QLabel(QStringLiteral("Create Truck"));
            page->setObjectName(QStringLiteral("fakeTruckEditor"));
            return page;
        };
        return f;
    }
};

} // namespace

TEST(TrucksPickerGallery, ATapHandsTheTruckOverWithoutWaitingAndCloses)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        TrucksFeedFixture fixture;
        // This promise is not resolved anywhere in the test. If the picker waited for the
        // callback's future, it would still be on the navigator at the end.
        rx::Promise<rx::Unit> never;
        std::shared_ptr<UITruck> picked;
        auto* picker = new TrucksPicker([&](const std::shared_ptr<UITruck>& t) {
            picked = t;
            return never.future(); // a callback that has not finished yet
        }, fixture.feed());
        host.push(picker);
        fixture.trucks.add({fx::truck(2, "T-200"), fx::truck(1, "T-100")});
        PickerHostWindow::settle();
        // The codes are fed in descending order, so a sort would swap them and card 1 would no
        // longer be T-100.
        EXPECT_EQ(fx::texts(picker->shown(), [](const auto& t) { return t->code; }), (QStringList{"T-200", "T-100"})) << "no sort";
        EXPECT_NE(picker->addTruckButton(), nullptr);
        if (width == 600)
            host.png(QStringLiteral("picker_trucks"));
        pickerClick(pickerCardAt<TruckCard>(picker->items(), 1));
        ASSERT_TRUE(picked);
        EXPECT_EQ(picked->code, QStringLiteral("T-100"));
        EXPECT_FALSE(host.nav->holds(picker));
    }
}

TEST(TrucksPickerGallery, WithoutTheTruckEditorThereIsNoAddTruck)
{
    PickerHostWindow host(600);
    // Nothing is set in this feed, the editor page factory included, and that is what takes the
    // button away.
    TrucksPickerFeed feed;
    // The sync helper adapts a callback that returns nothing to the one the picker expects, which
    // returns a future.
    auto* picker = new TrucksPicker(TrucksPicker::sync([](const std::shared_ptr<UITruck>&) {}), feed);
    host.push(picker);
    EXPECT_EQ(picker->addTruckButton(), nullptr);
    EXPECT_EQ(pickerButton(picker, QStringLiteral("Add Truck")), nullptr);
}

TEST(TrucksPickerGallery, AddTruckHandsTheNewTruckOverOnlyAfterASuccessfulSave)
{
    PickerHostWindow host(600);
    TrucksFeedFixture fixture;
    fixture.trucks.add({fx::truck(1, "T-100")});
    std::vector<QString> picked;
    rx::Promise<rx::Unit> callbackDone;
    auto* picker = new TrucksPicker([&](const std::shared_ptr<UITruck>& t) {
        picked.push_back(t->code);
        return callbackDone.future();
    }, fixture.feed());
    host.push(picker);
    // Taken with the picker on top. Further down, depth + 1 means the editor lies over it, and
    // depth - 1 means both are gone.
    const int depth = host.nav->depth();
    pickerClick(picker->addTruckButton());
    EXPECT_EQ(fixture.created, 1);
    ASSERT_EQ(host.nav->depth(), depth + 1);
    // Calling an empty std::function throws, so the test stops here if the editor page was not
    // built.
    ASSERT_TRUE(fixture.editorDone);

    // The code is still empty, so validation fails and no upload starts.
    fixture.editorDone(); // no code yet
    EXPECT_EQ(fixture.uploads, 0);
    EXPECT_EQ(host.nav->depth(), depth + 1) << "an invalid truck keeps the editor";

    fixture.edited->code = QStringLiteral("T-300");
    fixture.editorDone();
    EXPECT_EQ(fixture.uploads, 1);
    // The first upload is still pending here. Without a guard this second press would send the
    // same truck twice.
    fixture.editorDone();
    EXPECT_EQ(fixture.uploads, 1) << "one save at a time";
    fixture.upload.resolve(false); // the backend refused it
    // The reaction to a resolved promise is checked after settling, so that work queued on the
    // event loop has run.
    PickerHostWindow::settle();
    EXPECT_TRUE(picked.empty()) << "a failed save hands nothing over";
    EXPECT_EQ(host.nav->depth(), depth + 1) << "the editor stays open with what was entered";
    EXPECT_EQ(fixture.edited->code, QStringLiteral("T-300"));

    // The refusal must also lift the guard against a second save, or this press would do nothing
    // and the user would be stuck in the editor. It creates a new promise, which is the one
    // resolved below.
    fixture.editorDone(); // again, and this time it is saved
    EXPECT_EQ(fixture.uploads, 2);
    fixture.upload.resolve(true);
    PickerHostWindow::settle();
    // The truck has been handed over, yet the pages stay, because the callback's future is still
    // open. This differs from a tap on an existing truck, which closes at once.
    EXPECT_EQ(picked, (std::vector<QString>{"T-300"}));
    EXPECT_EQ(host.nav->depth(), depth + 1) << "both pages wait for the callback";
    callbackDone.resolve(rx::Unit{});
    PickerHostWindow::settle();
    EXPECT_EQ(host.nav->depth(), depth - 1) << "the editor and the picker close together";
}

TEST(VendorsPickerGallery, ActiveVendorsMarkedOnesAndClosingAfterThePick)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        rx::BehaviorSubject<UIVendorList> vendors;
        QStringList terms;
        VendorsPickerFeed feed;
        feed.filteredVendors = vendors;
        feed.changeVendorsSearchTerm = [&terms](const QString& t) { terms << t; };
        std::shared_ptr<UIVendor> picked;
        VendorsPickerOptions options;
        options.tallTiles = true;
        // Vendor 3 is marked and archived at once, to show that a mark does not bring an archived
        // vendor back.
        options.markedVendorIds = {2, 3};
        options.feed = feed;
        auto* picker = new VendorsPicker([&](const std::shared_ptr<UIVendor>& v) { picked = v; }, options);
        host.open(picker);
        // Opening the picker sends one empty term, which resets a search left over from earlier
        // use. It happens before any list has arrived.
        EXPECT_EQ(terms, (QStringList{""}));
        vendors.add({fx::vendor(1, "Frito Lay"), fx::vendor(2, "Pepsi Co"), fx::vendor(3, "Archived Inc", false)});
        PickerHostWindow::settle();
        ASSERT_EQ(picker->shown().size(), 2u) << "an archived vendor is never offered, marked or not";
        // Archived Inc is filtered out and the other two keep their places, so index 1 is Pepsi
        // Co, the marked one.
        auto* marked = pickerCardAt<VendorCard>(picker->items(), 1);
        ASSERT_NE(marked, nullptr);
        EXPECT_TRUE(marked->isMarked());
        // The height comes from the tall tiles option and is the same in the list and in the grid.
        EXPECT_EQ(marked->height(), 120);
        if (width == 600)
            host.png(QStringLiteral("picker_vendors"));
        pickerClick(marked);
        ASSERT_TRUE(picked);
        EXPECT_EQ(*picked->title, QStringLiteral("Pepsi Co"));
        EXPECT_FALSE(host.editor.isOpen());
    }
}

TEST(WarehousePickerGallery, ActiveAndNotSkippedElseNoWarehouses)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        rx::BehaviorSubject<LocationMessageList> warehouses;
        VendorsPickerFeed feed;
        feed.filteredWarehouses = warehouses;
        std::optional<locations::Location> picked;
        WarehousePickerOptions options;
        options.backButton = true;
        options.skipWarehouseIds = {3};
        options.feed = feed;
        auto* picker = new WarehousePicker([&](const locations::Location& l) { picked = l; }, options);
        host.push(picker);
        // Before the first list the picker shows loading, not the empty message; the two states
        // must stay distinct.
        EXPECT_TRUE(picker->items()->isLoading());
        auto warehouse = [](int id, const char* description, bool active) {
            auto l = std::make_shared<locations::Location>();
            l->set_sku_location_id(id);
            l->mutable_warehouse()->set_code(QStringLiteral("W%1").arg(id).toStdString());
            l->mutable_warehouse()->set_description(description);
            l->mutable_warehouse()->set_active(active);
            return Shared<locations::Location>(l);
        };
        // Each entry falls to a different rule, 2 as inactive and 3 as skipped. The list that
        // arrived is not empty, but what is left of it is, and that decides the message.
        warehouses.add({warehouse(2, "Old", false), warehouse(3, "Source", true)});
        PickerHostWindow::settle();
        EXPECT_EQ(picker->items()->message(), QStringLiteral("No warehouses"));
        // A later list replaces the empty state, and the skip still applies to it: only Main
        // remains.
        warehouses.add({warehouse(1, "Main", true), warehouse(3, "Source", true)});
        PickerHostWindow::settle();
        ASSERT_EQ(picker->shown().size(), 1u);
        if (width == 600)
            host.png(QStringLiteral("picker_warehouses"));
        pickerClick(pickerCardAt<WarehousePickerCard>(picker->items(), 0));
        ASSERT_TRUE(picked);
        EXPECT_FALSE(host.nav->holds(picker));
    }
}

TEST(EquipmentPickerGallery, TheGateKeepsAnEarlierListAndCardsShowTheirFacts)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        rx::BehaviorSubject<UIEquipmentList> equipment;
        EquipmentPickerFeed feed;
        feed.equipmentAtWarehouses = equipment;
        UIEquipmentPtr picked;
        EquipmentPickerOptions options;
        options.showAppBar = true;
        options.feed = feed;
        auto* picker = new EquipmentPicker([&](const UIEquipmentPtr& e) { picked = e; }, options);
        host.push(picker);
        equipment.add({fx::equipment(1, "k1", "truck")});
        PickerHostWindow::settle();
        EXPECT_FALSE(picker->search()->hasFilteredData()) << "only trucks: the list does not pass";
        // The make is blank but not empty, the model is empty. Both kinds must count as nothing to
        // show on the card.
        auto blank = fx::equipment(2, "beta");
        blank->make = QStringLiteral("  ");
        blank->model.clear();
        // One piece off the trucks lets the list through, and its truck piece is shown too.
        // Sorting puts Alpha first, so blank becomes card 1.
        equipment.add({blank, fx::equipment(3, "Alpha", "truck")});
        PickerHostWindow::settle();
        ASSERT_EQ(fx::texts(picker->shown(), [](const auto& e) { return e->keyCode; }), (QStringList{"Alpha", "beta"}));
        // A list with nothing but trucks is held back by the gate. It must not clear the picker or
        // replace the two cards already there.
        equipment.add({fx::equipment(4, "k4", "truck")});
        PickerHostWindow::settle();
        EXPECT_EQ(picker->shown().size(), 2u) << "the earlier list stays";
        auto* card = pickerCardAt<EquipCard>(picker->items(), 1);
        ASSERT_NE(card, nullptr);
        // The blank make and model leave no gap: five facts shrink to three lines.
        EXPECT_EQ(card->shownLines(), (QStringList{"beta", "EQ2", "Piece 2"}));
        EXPECT_EQ(picker->items()->showsList(), width < 600);
        if (width == 600)
            host.png(QStringLiteral("picker_equipment"));
        pickerClick(card);
        EXPECT_EQ(picked, blank);
        // Unlike the user picker, this one only reports the pick and leaves its own page open.
        EXPECT_TRUE(host.nav->holds(picker)) << "the caller closes";
    }
}

TEST(LocationEquipmentPickerGallery, FiveLinesAlwaysAndNoEquipment)
{
    PickerHostWindow host(600);
    // This picker takes its pieces directly instead of from a feed, so the empty message is there
    // at once, without settling.
    auto* none = new LocationEquipmentPicker(std::vector<locations::Equipment>{}, [](const locations::Equipment&) {});
    host.push(none);
    EXPECT_EQ(none->items()->message(), QStringLiteral("No Equipment"));
    locations::Equipment piece;
    piece.set_key_code("K1");
    piece.set_code("EQ1");
    piece.set_description("Snack machine");
    // Assigning to the optional copies the message, so the result does not depend on how long the
    // picker's own piece lives.
    std::optional<locations::Equipment> picked;
    auto* picker = new LocationEquipmentPicker(std::vector<locations::Equipment>{piece}, [&](const locations::Equipment& e) { picked = e; });
    host.push(picker);
    auto* card = pickerCardAt<LocationEquipCard>(picker->items(), 0);
    ASSERT_NE(card, nullptr);
    // Unset text fields read as empty strings and still take up their lines, whereas the card in
    // the equipment picker leaves such lines out.
    EXPECT_EQ(card->lineTexts(), (QStringList{"K1", "", "", "EQ1", "Snack machine"}));
    pickerClick(card);
    ASSERT_TRUE(picked);
}

TEST(TagPickerGallery, OpeningClearsTheSearchAndATagIsHandedOver)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        rx::BehaviorSubject<TagValuesByCategory> tags;
        QStringList terms;
        LocationInfoPickerFeed feed;
        feed.allAvailableTags = tags;
        feed.changeTagSearchTerm = [&terms](const QString& t) { terms << t; };
        QString picked;
        auto* picker = new TagPicker([&](const QString& v) { picked = v; }, feed);
        EditDialogOptions options;
        options.width = 460;
        host.open(picker, options);
        EXPECT_EQ(terms, (QStringList{""}));
        // No tags have been fed yet, so the picker waits even though the search term has already
        // gone out.
        EXPECT_TRUE(picker->isWaiting());
        TagValuesByCategory values;
        values.insert(QStringLiteral("flavor TYPE"), {QStringLiteral("Cherry"), QStringLiteral("Lime")});
        values.insert(QStringLiteral("size"), {QStringLiteral("Small")});
        tags.add(values);
        PickerHostWindow::settle();
        EXPECT_EQ(picker->headers(), (QStringList{"Flavor TYPE:", "Size:"}));
        if (width == 600)
            host.png(QStringLiteral("picker_tags"));
        auto cards = picker->findChildren<TagCard*>();
        ASSERT_EQ(cards.size(), 3);
        // Cards are counted across categories: Cherry, Lime, then Small, so index 1 is the second
        // flavor.
        pickerClick(cards[1]);
        EXPECT_EQ(picked, QStringLiteral("Lime"));
        // A pick hands the value over but does not close the editor.
        EXPECT_TRUE(host.editor.isOpen());
    }
}

// A pick narrows what the page shows, and with it the tags on offer: the list is rebuilt
// while the tapped card still handles its click, and that card lives until the click is over.
TEST(TagPickerGallery, APickThatRebuildsTheListLeavesTheTappedCardToTheEndOfItsClick)
{
    PickerHostWindow host(600);
    rx::BehaviorSubject<TagValuesByCategory> tags;
    LocationInfoPickerFeed feed;
    feed.allAvailableTags = tags;
    TagValuesByCategory values;
    values.insert(QStringLiteral("diet"), {QStringLiteral("Regular"), QStringLiteral("Sugar Free")});
    // A QPointer turns null when its object is deleted, which lets the test see the card's end
    // without touching freed memory.
    QPointer<TagCard> tapped;
    bool aliveInItsClick = false;
    auto* picker = new TagPicker([&](const QString& v) {
        TagValuesByCategory narrowed;
        narrowed.insert(QStringLiteral("diet"), {v});
        tags.add(narrowed);
        // Read right after the new list was sent and still inside the click. Deleting the card at
        // once would leave the running mouse handler on a dead object.
        aliveInItsClick = !tapped.isNull();
    }, feed);
    host.open(picker);
    tags.add(values);
    PickerHostWindow::settle();
    auto cards = picker->findChildren<TagCard*>();
    ASSERT_EQ(cards.size(), 2);
    // Set before the click, as the callback reads it; unset, it would look like a deleted card.
    tapped = cards[1];
    QTest::mouseClick(tapped, Qt::LeftButton, {}, tapped->rect().center());
    EXPECT_TRUE(aliveInItsClick);
    // No settle between the click and this check, since it would let the pending deletion run.
    EXPECT_FALSE(tapped.isNull()) << "deleted inside its own click";
    PickerHostWindow::settle();
    EXPECT_TRUE(tapped.isNull()) << "the old list is gone once the click is over";
    // The narrowed list holds the tapped value alone, so Sugar Free is the one card left.
    EXPECT_EQ(picker->findChildren<TagCard*>().size(), 1);
}

TEST(LevelPickerGallery, EveryTapReportsTheLevelAlsoTheMarkedOne)
{
    PickerHostWindow host(600);
    std::vector<LevelType> picks;
    auto* picker = new LevelPicker(LevelType::all, [&](LevelType l) { picks.push_back(l); });
    host.open(picker);
    EXPECT_FALSE(picker->marked()) << "all marks no row";
    pickerClick(picker->row(LevelType::below));
    // The row is already marked by the first tap. The second must still report, so the picker may
    // not skip a level that has not changed.
    pickerClick(picker->row(LevelType::below));
    EXPECT_EQ(picks, (std::vector<LevelType>{LevelType::below, LevelType::below}));
    EXPECT_EQ(picker->marked(), LevelType::below);
    host.png(QStringLiteral("picker_level"));
}

TEST(TagsEditorGallery, EditTagsOpensTheSelectionPageWhoseDoneReplacesTheTags)
{
    PickerHostWindow host(600);
    TagMap entity;
    entity.insert(QStringLiteral("Size"), {QStringLiteral("Small"), QStringLiteral("Large")});
    // Legacy is on the entity but missing from the offered tags below. The editor shows it, while
    // the selection page cannot.
    entity.insert(QStringLiteral("Legacy"), {QStringLiteral("Old")});
    OfferedTags offered;
    offered.insert(QStringLiteral("Size"), {UITag{{}, QStringLiteral("Small"), true}, UITag{{}, QStringLiteral("Large"), true}});
    offered.insert(QStringLiteral("Color"), {UITag{{}, QStringLiteral("Red"), false}});
    std::optional<TagMap> changed;
    auto* editor = new TagsEditor(entity, offered, [&](const TagMap& t) { changed = t; });
    host.push(editor);
    // The chips come from the entity alone; the offered Color does not appear.
    EXPECT_EQ(editor->chipTexts(), (QStringList{"Size: Small", "Size: Large", "Legacy: Old"}));
    host.png(QStringLiteral("picker_tags_editor"));
    const int depth = host.nav->depth();
    pickerClick(editor->editTagsChip());
    // The cast gives null if another kind of page is on top, so this also proves which page the
    // chip opened.
    auto* select = qobject_cast<TagSelect*>(host.nav->top());
    ASSERT_NE(select, nullptr);
    host.png(QStringLiteral("picker_tag_select"));
    pickerClick(select->chip(QStringLiteral("Size"), 1)); // Large: off, and Small too
    pickerClick(select->chip(QStringLiteral("Color"), 0));
    pickerClick(select->doneButton());
    ASSERT_TRUE(changed);
    // Size lost both values to the one tap on Large and is absent too. Done hands over a full
    // replacement built from the offered tags, not a merge with the entity's.
    EXPECT_EQ(changed->keys(), (std::vector<QString>{"Color"})) << "Legacy is not offered: it goes";
    EXPECT_TRUE(offered.find(QStringLiteral("Size"))->at(0).selected) << "the host's offered tags stay";
    // Done closed the selection page and left the editor beneath it.
    EXPECT_EQ(host.nav->depth(), depth);

    // The last argument makes the editor read-only: its chip can be clicked, but no page opens.
    auto* readOnly = new TagsEditor(entity, offered, [&](const TagMap&) {}, true);
    host.push(readOnly);
    const int readOnlyDepth = host.nav->depth();
    pickerClick(readOnly->editTagsChip());
    EXPECT_EQ(host.nav->depth(), readOnlyDepth);
}

TEST(UserPickerGallery, ACallbackThatClosesTheEditorItselfClosesNothingMore)
{
    for (int width : {600, 599}) {
        PickerHostWindow host(width);
        rx::BehaviorSubject<UIUserList> users;
        // The list is added before the picker exists. A behavior subject replays its latest value
        // to a new subscriber, so the card can be tapped without settling.
        users.add({fx::user(1, "Amy")});
        UsersPickerFeed feed;
        feed.users = users;
        // The callback closes the editor before the picker's own closing step. That step must
        // notice, or it would close whatever comes next.
        auto* picker = new UserPicker([&host](const std::shared_ptr<UIUser>&) { host.editor.close(); }, {.feed = feed});
        host.open(picker);
        const int depth = host.nav->depth();
        pickerClick(pickerCardAt<UserPickerCard>(picker->items(), 0));
        EXPECT_FALSE(host.editor.isOpen());
        // Below 600 the editor is itself a page on the navigator, so closing it takes off one
        // level. At 600 it lies outside the navigator and the depth does not change. A second
        // close would show as one level too few.
        EXPECT_EQ(host.nav->depth(), width < 600 ? depth - 1 : depth) << "the page beneath stays";
        EXPECT_TRUE(host.nav->holds(host.page));
    }
}

} // namespace OLP_TEST_FILE
