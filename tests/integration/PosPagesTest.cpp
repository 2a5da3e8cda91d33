// A point of sale's pages and blocs with the demo account, through the real channel to the
// stand-in backend: its page for a machine and a market (also at phone width), the editor,
// the builders, and every load and write they make.
#include <set>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include "blocs/BlocProvider.h"
#include "blocs/accounts/CustomersBloc.h"
#include "blocs/maintenance/EquipmentBloc.h"
#include "blocs/pos/InventoryBloc.h"
#include "blocs/pos/LocationInfoBloc.h"
#include "blocs/pos/PlanogramBloc.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIEquipment.h"
#include "models/UIProduct.h"
#include "pages/accounts/AccountListItem.h"
#include "pages/accounts/AccountsPage.h"
#include "pages/accounts/LocationGroupDetailsCard.h"
#include "pages/pos/EditPosPage.h"
#include "pages/pos/InventoryBuilder.h"
#include "pages/pos/InventoryView.h"
#include "pages/pos/ManageEquipment.h"
#include "pages/pos/PlanogramBuilder.h"
#include "pages/pos/PlanogramItemProductCell.h"
#include "pages/pos/PointOfSaleDetailsPage.h"
#include "pages/pos/PosPages.h"
#include "pages/pos/PosPlanogramView.h"
#include "pages/pos/UIEquipmentCard.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/shell/PageOpeners.h"
#include "ui/tags/StatusTags.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

class PosPagesTest : public FieldCallsFixture {
protected:
    // These are full gRPC method paths, package.Service/Method behind a slash. The same string is
    // used to make a method fail and to look up its recorded calls, so a typo would make a test
    // wait for a call that never shows up under that name.
    static inline const std::string kUpsertInventory = "/locations.LocationsService/UpsertInventory";
    static inline const std::string kUpsertLocations = "/locations.LocationsService/UpsertLocations";
    static inline const std::string kListDex = "/dex.DexService/ListDex";

    void SetUp() override
    {
        // A fatal failure inside the base SetUp only returns from that function. The wrapper
        // notices it and ends this SetUp too, so nothing is loaded without a backend.
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        setConsoleEnabled(false);
        // Blocs and page openers are reached through global accessors, so both are reset before
        // the pages are registered and before the load fills them.
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        registerPosPages();
        await(Ridozudo::instance().loadData(), 30000);
        auto poses = blocProvider().poses();
        // firstOf() calls value() on this stream, which needs a loaded list. Waiting here lets the
        // tests look for a point of sale straight away.
        ASSERT_TRUE(waitUntil([&] { return !poses->uiPoses().valueOr({}).empty(); }));
        // Two tests dereference this map to find a product that is not carried yet, so SetUp waits
        // until the pointer is there and not null.
        ASSERT_TRUE(waitUntil([&] { return blocProvider().planogram()->productsBySkuId().valueOr(nullptr) != nullptr; }));
        nav.resize(1280, 900);
        // The window has to be shown, because many checks ask isVisible(), which is false for a
        // child of a hidden window.
        nav.show();
    }
    void TearDown() override
    {
        // Pages go first, while the blocs they were built with still exist. Each one is taken out
        // of nav and then deleted, so widget(0) is the next page on every turn until none is left.
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        // The rest is undone after the pages: registrations, blocs, console output, and last the
        // base fixture, whose own SetUp ran first.
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
        FieldCallsFixture::TearDown();
    }

    UIPosPtr firstOf(PosType type, bool withPlanogram = false)
    {
        // The first match in list order wins. With withPlanogram set, points of sale with an empty
        // planogram are passed over. When nothing matches the result is null, which callers assert
        // on before using it.
        for (const auto& p : blocProvider().poses()->uiPoses().value())
            if (p->posType == type && (!withPlanogram || !p->planogram.empty()))
                return p;
        return nullptr;
    }

    PointOfSaleDetailsPage* openPage(const UIPosPtr& pos)
    {
        // The page is opened through the slot that registerPosPages() fills, not by its
        // constructor, so the registration is tested along with the page.
        auto& open = pageOpeners().openPointOfSale;
        EXPECT_TRUE(open) << "the family fills the slot";
        // The opener takes the widget it is called from. An empty page pushed onto nav plays that
        // part, so the details page lands on top of it.
        auto* from = new QWidget;
        nav.push(from);
        open(from, pos->id);
        QApplication::processEvents();
        // The cast gives null if some other page is on top, so a test's ASSERT_TRUE(page) also
        // proves that the right kind of page opened.
        return qobject_cast<PointOfSaleDetailsPage*>(nav.currentWidget());
    }

    Navigator nav;
};

TEST_F(PosPagesTest, AMachinesPageShowsItsPlanogramWithTheMachinesOwnLines)
{
    const auto machine = firstOf(PosType::vending, true);
    ASSERT_TRUE(machine);
    auto* page = openPage(machine);
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] {
        // The view is looked up again on each poll and not kept, since it may not exist yet and
        // the page can replace it while data arrives.
        auto* view = page->findChild<PosPlanogramView*>();
        return view && view->rowCount() > 0;
    }, 15000));
    // A machine with the code A12 would be titled "POS A12".
    EXPECT_EQ(page->titleText(), QStringLiteral("POS ") + machine->code);
    // action() is used here as a yes or no: a null result means the page does not offer that
    // action. A machine has its DEX history but no VDI sync.
    EXPECT_TRUE(page->action(QStringLiteral("DEX History")));
    EXPECT_FALSE(page->action(QStringLiteral("Sync VDI")));
    page->copyIds();
    settlePast(300);
    saveWidgetPng(&nav, QStringLiteral("pos_machine_page"));
    // The page that is already open is resized, not opened again, so the picture shows how a live
    // page adapts to 400 pixels.
    nav.resize(400, 800);
    settlePast(200);
    saveWidgetPng(&nav, QStringLiteral("pos_machine_page_phone"));
}

TEST_F(PosPagesTest, APointOfSaleThatCouldNotBeLoadedSaysSoAndLoadsOnTryAgain)
{
    const auto machine = firstOf(PosType::vending, true);
    ASSERT_TRUE(machine);
    // The failure is set after SetUp has loaded the list and before the page opens. The machine is
    // therefore known, and it is the page's own load that fails.
    server().failMethod("/locations.LocationsService/GetLocations", grpc::StatusCode::UNAVAILABLE, "down");
    auto* page = openPage(machine);
    ASSERT_TRUE(page);
    QPushButton* again = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        auto* view = page->findChild<PosPlanogramView*>();
        if (!view)
            return false;
        // Hidden buttons are skipped, because a view may keep widgets for states it is not
        // showing. The click further down needs the button that is on screen.
        for (auto* b : view->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("Try Again") && b->isVisible())
                again = b;
        return again != nullptr;
    }, 15000)) << "no endless spinner, no \"No Data for this POS\"";
    QStringList texts;
    // Only visible labels are collected. A hidden "No Data for this POS" would otherwise fail the
    // check below although nobody sees it.
    for (auto* label : page->findChild<PosPlanogramView*>()->findChildren<QLabel*>())
        if (label->isVisible())
            texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Could not load the point of sale."))) << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("No Data for this POS")));

    // The failure has to be lifted before the click, or the second load would be refused like the
    // first.
    server().clearControls();
    QTest::mouseClick(again, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] {
        auto* view = page->findChild<PosPlanogramView*>();
        return view && view->rowCount() > 0;
    }, 15000)) << "the planogram once the load went through";
}

TEST_F(PosPagesTest, AMachinesPageFitsItsWindowWithExportToPdfInSight)
{
    const auto machine = firstOf(PosType::vending, true);
    ASSERT_TRUE(machine);
    auto* page = openPage(machine);
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] {
        auto* view = page->findChild<PosPlanogramView*>();
        return view && view->rowCount() > 0;
    }, 15000));
    // The office's window, and one narrower than the screen: the planogram takes the page's
    // width, not the screen's, so nothing stands past the right edge.
    for (const QSize size : {QSize(1280, 800), QSize(700, 700)}) {
        nav.resize(size);
        // The new size reaches the children through layout events, so the positions are measured
        // only after these have run.
        settlePast(200);
        auto* button = page->findChild<QPushButton*>(QStringLiteral("exportToPdf"));
        ASSERT_TRUE(button);
        // The button's corner is mapped to window coordinates. QRect::right() is the last pixel
        // inside, so a button at x 1100 that is 180 wide ends at 1279 and fits a window of 1280.
        const QRect inWindow(button->mapTo(nav.window(), QPoint(0, 0)), button->size());
        EXPECT_LE(inWindow.right(), nav.window()->width()) << size.width();
        auto* frame = page->findChild<QWidget*>(QStringLiteral("planogramFrame"));
        ASSERT_TRUE(frame);
        // Here the mapped point lies one past the frame's last pixel, so a frame that fills the
        // window exactly gives 1280 against 1280 and still passes.
        EXPECT_LE(frame->mapTo(nav.window(), QPoint(frame->width(), 0)).x(), nav.window()->width()) << size.width();
    }
    // The loop ends at 700 pixels, so the window is widened again before the picture named for
    // 1280 is taken.
    nav.resize(1280, 800);
    settlePast(200);
    saveWidgetPng(&nav, QStringLiteral("pos_machine_page_1280"));
}

TEST_F(PosPagesTest, AMarketsPageShowsItsInventoryAndTheDexListAsksFromLocalMidnight)
{
    const auto market = firstOf(PosType::micromarket);
    ASSERT_TRUE(market);
    auto* page = openPage(market);
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] {
        auto* view = page->findChild<InventoryView*>();
        return view && view->shownCount() > 0;
    }, 15000));
    // The reverse of a machine's page: no DEX history, but the inventory can be managed.
    EXPECT_FALSE(page->action(QStringLiteral("DEX History")));
    EXPECT_TRUE(page->action(QStringLiteral("Manage Inventory")));
    settlePast(300);
    saveWidgetPng(&nav, QStringLiteral("pos_market_page"));
    // The page sends this request by itself at some point while loading, so the test waits until
    // the backend has recorded it before reading the last one.
    ASSERT_TRUE(waitUntil([&] { return !callsOf(kListDex).empty(); }));
    const auto request = lastRequest<dex::ListDexRequest>(kListDex);
    EXPECT_EQ(request.point_of_sale_id(), market->id);
    // The start is midnight in local time, given as UTC seconds. Two hours ahead of UTC, that is
    // 22:00 UTC of the day before, so a midnight taken in UTC would fail here in any zone with an
    // offset.
    EXPECT_EQ(request.since(), QDateTime(today(), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch());
    EXPECT_EQ(request.order_by(), dex::ASC) << "the day's first reads, not the newest";
}

// The status row of a market (last update, fill, three filter chips, the view switch and the
// search field) is wider than a narrow window: it scrolls on its own line instead of widening
// the page, and the grid lays out as many cells across as the page's width holds.
TEST_F(PosPagesTest, AMarketsPageFitsItsWindowAndItsRestockFilterNarrowsTheLines)
{
    const auto market = firstOf(PosType::micromarket);
    ASSERT_TRUE(market);
    auto* page = openPage(market);
    ASSERT_TRUE(page);
    InventoryView* view = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        view = page->findChild<InventoryView*>();
        return view && view->shownCount() > 0;
    }, 15000));
    // The count before any filter is the yardstick for the restock check at the end.
    const int all = view->shownCount();
    for (const QSize size : {QSize(1280, 800), QSize(900, 700)}) {
        nav.resize(size);
        settlePast(200);
        auto* body = page->findChild<QWidget*>(QStringLiteral("posDetailsBody"));
        ASSERT_TRUE(body);
        EXPECT_LE(body->mapTo(nav.window(), QPoint(body->width(), 0)).x(), nav.window()->width()) << size.width();
        auto* strip = page->findChild<QScrollArea*>(QStringLiteral("posStatusStrip"));
        ASSERT_TRUE(strip);
        // The height stays at 70 at both widths: what does not fit scrolls sideways and does not
        // wrap into a taller strip.
        EXPECT_EQ(strip->height(), 70);
        EXPECT_LE(strip->mapTo(nav.window(), QPoint(strip->width(), 0)).x(), nav.window()->width()) << size.width();
        // The pointer from before the resize is not trusted to be the current view, so it is
        // fetched again before its cells are measured.
        view = page->findChild<InventoryView*>();
        ASSERT_TRUE(view);
        settlePast(50);
        auto cells = view->findChildren<QWidget*>(QStringLiteral("inventoryCell"));
        // The first visible cell sets the y of the top row, and each visible cell at that same y
        // counts as one across. This relies on the first visible cell found being in the top row.
        int top = -1, across = 0;
        for (auto* c : cells) {
            if (!c->isVisible())
                continue;
            const int y = c->mapTo(view, QPoint(0, 0)).y();
            if (top < 0)
                top = y;
            if (y == top)
                ++across;
        }
        // Whole-number division gives the columns: a view 1065 to 1419 pixels wide holds 3 cells
        // of 355. Below 355 the division gives 0, and max() raises it to one column.
        EXPECT_EQ(across, std::max(1, view->width() / 355)) << "cells across at " << size.width();
    }
    // Every demo market line has a restock level; "Below" keeps those under it.
    blocProvider().locationInfo()->inLevelValue(LevelType::below);
    ASSERT_TRUE(waitUntil([&] {
        view = page->findChild<InventoryView*>();
        // The count must be strictly between zero and all. Zero could be a view that is still
        // filling, and all would mean that the filter did nothing.
        return view && view->shownCount() > 0 && view->shownCount() < all;
    }, 5000)) << "of " << all << " lines";
    blocProvider().locationInfo()->inLevelValue(LevelType::all);
}

TEST_F(PosPagesTest, TheBreakRoomStockShowsWithoutDexAndAMachinesEquipmentShowsItsReferencePhoto)
{
    const auto room = firstOf(PosType::nonRevenue);
    ASSERT_TRUE(room) << "the demo account has a non-revenue point of sale";
    auto* page = openPage(room);
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] {
        auto* view = page->findChild<InventoryView*>();
        return view && view->shownCount() > 0;
    }, 15000));
    EXPECT_FALSE(page->action(QStringLiteral("DEX History")));
    EXPECT_FALSE(page->action(QStringLiteral("Sync VDI")));

    UIPosPtr photographed;
    // There is no break, so the last match is kept. The equipment must be present and not empty,
    // because front() is called on it below.
    for (const auto& p : blocProvider().poses()->uiPoses().value())
        if (!p->referenceImageUrl.isEmpty() && p->equipment && !p->equipment->empty())
            photographed = p;
    ASSERT_TRUE(photographed) << "some demo machines have a reference photo and equipment";
    auto equipment = blocProvider().equipment();
    const int pieceId = photographed->equipment->front().id();
    // Equipment reaches its own bloc apart from the points of sale, so the test waits until the
    // piece can be found by id before opening the page that shows it.
    ASSERT_TRUE(waitUntil([&] { return equipment->uiEquipmentById(pieceId) != nullptr; }, 15000));
    auto* list = new ManageEquipment(blocProvider().equipment(), photographed);
    nav.push(list);
    // The card shown now (a rebuild leaves the old ones hidden until they go).
    ASSERT_TRUE(waitUntil([&] {
        // The photo's pixmap stays null until an image has been set, so a visible card alone is
        // not enough.
        for (auto* card : list->findChildren<UIEquipmentCard*>())
            if (card->isVisible() && !card->photo()->pixmap().isNull())
                return true;
        return false;
    }, 15000)) << "the card loads the point of sale's photo from the image storage";
    settlePast(200);
    saveWidgetPng(&nav, QStringLiteral("pos_equipment_with_photo"));
}

TEST_F(PosPagesTest, TheEditorShowsErrorsKeepsTheEditAndSavesThroughTheBackend)
{
    const auto machine = firstOf(PosType::vending, true);
    ASSERT_TRUE(machine);
    auto* page = openPage(machine);
    ASSERT_TRUE(page);
    // The page opens before its data is in. The editor is opened only once the page has a point of
    // sale to edit.
    ASSERT_TRUE(waitUntil([&] { return page->shownPos() != nullptr; }));
    page->editPos();
    QApplication::processEvents();
    // The search starts at the window and not at the page, so the form is found wherever under the
    // window it was placed.
    auto* form = nav.window()->findChild<EditPosPage*>();
    ASSERT_TRUE(form);
    auto poses = blocProvider().poses();
    // Three spaces are not an empty string, so this proves that the title is judged by its visible
    // text. The form then picks up the error from the bloc once events have run.
    poses->changePosTitle(QStringLiteral("   "));
    EXPECT_FALSE(poses->validatePos());
    QApplication::processEvents();
    EXPECT_TRUE(form->shownErrors().contains(QStringLiteral("Title cannot be blank")));
    settlePast(100);
    saveWidgetPng(nav.window(), QStringLiteral("pos_editor"));

    poses->changePosTitle(QStringLiteral("Renamed Lobby"));
    ASSERT_TRUE(poses->validatePos());
    EXPECT_TRUE(await(poses->uploadPos(), 15000));
    const auto sent = lastRequest<locations::UpsertLocationsRequest>(kUpsertLocations);
    ASSERT_GT(sent.points_of_sale_size(), 0);
    EXPECT_EQ(sent.points_of_sale(0).title(), "Renamed Lobby");
    // The upload returning true does not yet show that the list has the new title, so the list is
    // polled for it.
    ASSERT_TRUE(waitUntil([&] {
        const auto p = poses->getUiPosById(machine->id);
        return p && p->title == QStringLiteral("Renamed Lobby");
    }));

    // A refused save keeps the edit for another try.
    server().failMethod(kUpsertLocations, grpc::StatusCode::INVALID_ARGUMENT, "no");
    poses->changePosTitle(QStringLiteral("Second try"));
    EXPECT_FALSE(await(poses->uploadPos(), 15000));
    // The edit is read back from the bloc: the refused upload must neither clear it nor put the
    // saved title back.
    EXPECT_EQ(poses->editingPos().value()->title, QStringLiteral("Second try"));
    EXPECT_FALSE(errors.isEmpty());
}

TEST_F(PosPagesTest, AddPosFromALocationCardAddsAPointOfSaleAtThatLocation)
{
    auto customers = blocProvider().customers();
    ASSERT_TRUE(waitUntil([&] { return !customers->customerList().valueOr({}).empty(); }));
    std::shared_ptr<UICustomer> owner;
    std::optional<LocationGroup> group;
    // The loops run on after a match, but the !group test keeps the first one, and owner and group
    // are set together so that they belong to each other. Customers with id 0 and groups without a
    // location are skipped.
    for (const auto& c : customers->customerList().value())
        if (c->id != 0)
            for (const auto& g : c->posGroups())
                if (g.location && !group) {
                    owner = c;
                    group = g;
                }
    ASSERT_TRUE(owner && group);
    const auto taxed = firstOf(PosType::vending);
    ASSERT_TRUE(taxed);
    auto* card = new LocationGroupDetailsCard(owner, *group, 0, blocProvider().customers(), blocProvider().poses(), blocProvider().equipment());
    nav.push(card);
    QApplication::processEvents();
    card->openMenu();
    QApplication::processEvents();
    ASSERT_TRUE(card->menuOpen());
    // Counted with the card's menu already open. If the menu is the only modal this is 1, the
    // editor makes it 2, and a save that closes both leaves 0, which is before - 1.
    const int before = nav.modalCount();
    card->addPos();
    QApplication::processEvents();
    ASSERT_EQ(nav.modalCount(), before + 1) << "the editor opens";
    auto poses = blocProvider().poses();
    poses->changePosCode(QStringLiteral("NEW-AT-LOC"));
    poses->changePosTitle(QStringLiteral("Added from the location"));
    poses->changePosType(PosType::vending);
    // The tax area is borrowed from an existing machine and written straight into the edited
    // object. No change method of the bloc is involved, so the edit has to be republished for its
    // listeners to see it.
    poses->editingPos().value()->taxArea = taxed->taxArea;
    poses->republishEditingPos(true);
    QPushButton* done = nullptr;
    // The search is limited to the topmost modal, which is the editor, so a button of the menu
    // beneath cannot be picked.
    for (auto* b : nav.topModal()->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Done"))
            done = b;
    ASSERT_TRUE(done);
    // The save goes through the button and not through uploadPos(), because closing the editor and
    // the menu is part of what is checked.
    done->click();
    ASSERT_TRUE(waitUntil([&] { return nav.modalCount() == before - 1; }, 15000)) << "the editor and the menu close once saved";
    const auto sent = lastRequest<locations::UpsertLocationsRequest>(kUpsertLocations);
    ASSERT_GT(sent.points_of_sale_size(), 0);
    // The test never set a location on the edit, so this id can only have come from the card.
    EXPECT_EQ(sent.points_of_sale(0).location_id(), group->location->id());
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& p : poses->uiPoses().valueOr({}))
            if (p->code == QStringLiteral("NEW-AT-LOC"))
                return p->customerLocation && p->customerLocation->id() == group->location->id();
        return false;
    })) << "the new point of sale stands at the card's location";
}

TEST_F(PosPagesTest, TheDemoAccountsListShowsADebtorsBalanceRedAndACreditGreen)
{
    auto customers = blocProvider().customers();
    ASSERT_TRUE(waitUntil([&] { return !customers->customerList().valueOr({}).empty(); }));
    auto* page = new AccountsPage(customers, blocProvider().poses(), blocProvider().equipment());
    nav.push(page);
    QApplication::processEvents();
    std::shared_ptr<UICustomer> debtor;
    // Both amounts are needed on one customer, since a single row is used to check the two
    // colours. The last match is kept.
    for (const auto& c : customers->customerList().value())
        if (c->balance < 0 && c->credit > 0)
            debtor = c;
    ASSERT_TRUE(debtor) << "the demo holds a debtor with a credit";
    // With the list narrowed to this customer, its row is shown wherever it would stand in the
    // full list.
    customers->filters().selectFilterCustomers({debtor});
    AccountListItem* row = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (auto* item : page->findChildren<AccountListItem*>())
            if (item->isVisible() && item->customer() && item->customer()->id == debtor->id)
                row = item;
        return row != nullptr;
    }));
    // The colours come from what the labels painted, so a style that is set but overridden would
    // be noticed. The brand colour is the red of the test's name.
    EXPECT_TRUE(alike(paintedInk(row->balanceLabel()), QColor(ZizidTheme::kBrand))) << row->customer()->title.toStdString();
    EXPECT_TRUE(alike(paintedInk(row->creditLabel()), QColor(ZizidTheme::kGreen)));
    settlePast(50);
    saveWidgetPng(&nav, QStringLiteral("accounts_demo"));
}

TEST_F(PosPagesTest, ThePlanogramBuilderSavesTheRowsAndClosesOnlyWhenSaved)
{
    const auto machine = firstOf(PosType::vending, true);
    ASSERT_TRUE(machine);
    auto* page = openPage(machine);
    ASSERT_TRUE(page);
    auto planogram = blocProvider().planogram();
    ASSERT_TRUE(waitUntil([&] {
        // valueOr(nullopt) treats a stream without a value like one without a planogram. The
        // location is compared as well, because the bloc is shared and may hold another machine's
        // planogram.
        const auto saved = planogram->savedPlanogram().valueOr(std::nullopt);
        return saved && saved->skuLocationId == machine->skuLocationId && saved->inventory && !saved->inventory->empty();
    }, 15000));
    page->manageInventory();
    QApplication::processEvents();
    auto* builder = qobject_cast<PlanogramBuilder*>(nav.currentWidget());
    ASSERT_TRUE(builder);
    EXPECT_FALSE(builder->cellLabels().isEmpty());
    saveWidgetPng(&nav, QStringLiteral("planogram_builder"));

    server().failMethod(kUpsertInventory, grpc::StatusCode::INVALID_ARGUMENT, "refused");
    // The added row makes an edit that can be recognised later: it is empty and stands last.
    planogram->addPlanogramRow();
    builder->save();
    // The arrival of the call comes first and the reply is settled after it. Without both, the
    // builder would still be on top simply because no answer had come.
    ASSERT_TRUE(waitUntil([&] { return !callsOf(kUpsertInventory).empty(); }));
    settle(); // the refusal is in
    EXPECT_EQ(nav.currentWidget(), builder) << "a failed save keeps the builder and its edit";
    server().clearControls();
    // No edit is made between the two saves, so the row found in the second request proves that
    // the refused save kept it.
    builder->save();
    ASSERT_TRUE(waitUntil([&] { return nav.currentWidget() != builder; }, 15000));
    const auto request = lastRequest<locations::UpsertInventoryRequest>(kUpsertInventory);
    EXPECT_EQ(request.sku_location_id(), machine->skuLocationId);
    // The rows are sent as text in nested brackets. Something like [[4],[]] ends with ",[]]", and
    // the comma shows that at least one row stands before the new empty one.
    EXPECT_TRUE(QString::fromStdString(request.planogram()).endsWith(QStringLiteral(",[]]"))) << request.planogram();
}

TEST_F(PosPagesTest, AMarketsInventoryBuilderAddsALineAndSavesIt)
{
    const auto market = firstOf(PosType::micromarket);
    ASSERT_TRUE(market);
    auto* page = openPage(market);
    ASSERT_TRUE(page);
    auto inventory = blocProvider().inventory();
    ASSERT_TRUE(waitUntil([&] {
        const auto data = inventory->currentInventoryData().valueOr(nullptr);
        return data && data->skuLocationId == market->skuLocationId;
    }, 15000));
    page->manageInventory();
    QApplication::processEvents();
    auto* builder = qobject_cast<InventoryBuilder*>(nav.currentWidget());
    ASSERT_TRUE(builder);
    EXPECT_EQ(builder->titleText(), QStringLiteral("Inventory Builder"));
    // Only the size is kept, as a plain number, because the list itself grows when the line is
    // added.
    const auto before = inventory->editingInventoryStream().value()->inventory->size();
    saveWidgetPng(&nav, QStringLiteral("inventory_builder"));

    // A product the market does not carry yet.
    std::shared_ptr<UIProduct> product;
    ProductSkuPtr sku;
    std::set<int> carried;
    for (const auto& l : *inventory->editingInventoryStream().value()->inventory)
        carried.insert(l.sku_id());
    // The map is keyed by sku id, so what is ruled out is a sku the market already has. skuOf()
    // then picks that very sku out of the product's list.
    for (const auto& [skuId, p] : *blocProvider().planogram()->productsBySkuId().value())
        if (!carried.count(skuId) && p && !p->skus.empty()) {
            product = p;
            sku = PlanogramItemProductCell::skuOf(*p, skuId);
            break;
        }
    ASSERT_TRUE(product && sku);
    // The order matters: a new item is opened, its product and capacity are filled in, and saving
    // the item puts it into the edited inventory. builder->save() then writes that inventory to
    // the backend.
    inventory->addInventoryItem();
    inventory->inventoryItemProductChanged(*product, *sku, PosType::micromarket);
    inventory->inventoryItemCapChanged(QStringLiteral("12"));
    ASSERT_TRUE(inventory->saveEditingInventoryItem());
    builder->save();
    ASSERT_TRUE(waitUntil([&] { return nav.currentWidget() != builder; }, 15000));
    const auto request = lastRequest<locations::UpsertInventoryRequest>(kUpsertInventory);
    EXPECT_EQ(request.sku_location_id(), market->skuLocationId);
    // The whole inventory is sent and not just the new line: 8 lines before make 9 in the request.
    EXPECT_EQ(static_cast<std::size_t>(request.inventories_size()), before + 1);
    EXPECT_TRUE(request.planogram().empty()) << "an inventory carries no planogram";
}

// Runs what is due, deferred deletions included.
void settlePosPages()
{
    // The first pass runs handlers that may call deleteLater(). processEvents() can leave such
    // objects alive, so their deletion is sent explicitly, and the last pass handles what the
    // deletions set off.
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

CupertinoAlert* shownLeaveAlert()
{
    // The alert is a window of its own and no child of nav. The object name tells it from other
    // alerts, and the visibility test skips one that is closed but not deleted yet. Null means
    // that nothing is being asked.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* alert = qobject_cast<CupertinoAlert*>(w); alert && alert->isVisible() && alert->objectName() == QLatin1String(kLeaveAlertName))
            return alert;
    return nullptr;
}

TEST_F(PosPagesTest, ThePosActionsMenuOpensAgainAfterItClosedAndAfterAnEditorWasCancelled)
{
    const auto market = firstOf(PosType::micromarket);
    ASSERT_TRUE(market && market->posType);
    auto* page = openPage(market);
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return page->appBar() && page->appBar()->menuButton(); }, 15000));
    // Rounds 0 and 1 open and close the menu twice in a row, round 2 does so after a cancelled
    // editor, and round 3 once more after that.
    for (int round = 0; round < 4; ++round) {
        if (round == 2) {
            // "Edit POS", then Cancel, then the menu again.
            page->editPos();
            settlePosPages();
            ASSERT_TRUE(page->editorHandle().isOpen());
            auto* cancel = qobject_cast<QPushButton*>(page->editorHandle().cancelButton());
            ASSERT_TRUE(cancel);
            cancel->click();
            settlePosPages();
        }
        // The bar is asked from the page in every round, since one kept from an earlier round may
        // have been replaced.
        ZizidAppBar* bar = page->appBar();
        ASSERT_TRUE(bar);
        QTest::mouseClick(bar->menuButton(), Qt::LeftButton, {}, bar->menuButton()->rect().center());
        settlePosPages();
        ASSERT_TRUE(bar->openMenu()) << "round " << round;
        EXPECT_TRUE(bar->openMenu()->findChild<PosTypeBadge*>()) << "the header shows the kind as its badge, round " << round;
        // A click outside the panel closes it (the page may build its bar anew meanwhile).
        QTest::mouseClick(bar->openMenu(), Qt::LeftButton, {}, QPoint(5, bar->openMenu()->height() - 5));
        settlePosPages();
        // The page is asked again instead of using bar, which may point to a deleted widget by
        // now.
        ASSERT_TRUE(page->appBar());
        EXPECT_FALSE(page->appBar()->openMenu()) << "round " << round;
    }
}

TEST_F(PosPagesTest, TheBuildersGoBackAndAskBeforeAnUnsavedEditIsDropped)
{
    auto inventory = blocProvider().inventory();
    // Both kinds are edited in the same InventoryBuilder, so each goes through the whole sequence.
    for (const PosType type : {PosType::micromarket, PosType::delivery}) {
        const auto pos = firstOf(type);
        ASSERT_TRUE(pos);
        auto* page = openPage(pos);
        ASSERT_TRUE(page);
        ASSERT_TRUE(waitUntil([&] {
            // In the second pass the bloc may still hold the first one's inventory, so a value
            // that is merely present is not enough: it must belong to this location.
            const auto data = inventory->currentInventoryData().valueOr(nullptr);
            return data && data->skuLocationId == pos->skuLocationId;
        }, 15000));
        auto openBuilder = [&]() -> InventoryBuilder* {
            // Used twice per kind, since leaving the builder means it has to be opened anew. The
            // cast gives null if the builder did not come up.
            page->manageInventory();
            settlePosPages();
            return qobject_cast<InventoryBuilder*>(nav.currentWidget());
        };

        // Nothing changed: the back arrow leaves at once.
        auto* builder = openBuilder();
        ASSERT_TRUE(builder);
        auto* back = builder->findChild<QToolButton*>(QStringLiteral("appBarBack"));
        ASSERT_TRUE(back) << "the builder has a back arrow";
        EXPECT_TRUE(back->isVisible());
        back->click();
        settlePosPages();
        // Checked together with the missing alert: the page is back on top, and nothing was asked
        // on the way.
        EXPECT_EQ(nav.currentWidget(), page);
        EXPECT_FALSE(shownLeaveAlert());

        // A line added, the save refused: Escape asks; "Keep Editing" stays, "Discard" leaves.
        builder = openBuilder();
        ASSERT_TRUE(builder);
        std::set<int> carried;
        // The inventory is optional here. If it is unset, an empty list takes its place, carried
        // stays empty and the first product with a sku is used.
        for (const auto& l : inventory->editingInventoryStream().value()->inventory.value_or(std::vector<locations::InventoryV2>()))
            carried.insert(l.sku_id());
        std::shared_ptr<UIProduct> product;
        ProductSkuPtr sku;
        for (const auto& [skuId, p] : *blocProvider().planogram()->productsBySkuId().value())
            if (!carried.count(skuId) && p && !p->skus.empty()) {
                product = p;
                sku = PlanogramItemProductCell::skuOf(*p, skuId);
                break;
            }
        ASSERT_TRUE(product && sku);
        inventory->addInventoryItem();
        inventory->inventoryItemProductChanged(*product, *sku, type);
        inventory->inventoryItemCapChanged(QStringLiteral("6"));
        ASSERT_TRUE(inventory->saveEditingInventoryItem());
        // The record of calls can already hold those of the first pass, so the test waits for the
        // count to grow. Checking that it is not empty could succeed at once.
        const auto callsBefore = callsOf(kUpsertInventory).size();
        server().failMethod(kUpsertInventory, grpc::StatusCode::INVALID_ARGUMENT, "refused");
        builder->save();
        ASSERT_TRUE(waitUntil([&] { return callsOf(kUpsertInventory).size() > callsBefore; }));
        settle(); // the refusal is in
        server().clearControls();
        ASSERT_EQ(nav.currentWidget(), builder) << "a failed save keeps the builder";

        // Escape is sent to a field inside the builder, as it would be while someone is typing
        // there.
        auto* field = builder->findChild<QLineEdit*>();
        ASSERT_TRUE(field);
        // "Keep Editing" has to come first, because "Discard" leaves the builder. The second round
        // also shows that staying does not make the builder forget the unsaved edit: it asks
        // again.
        for (const QString& answer : {QStringLiteral("Keep Editing"), QStringLiteral("Discard")}) {
            QTest::keyClick(field, Qt::Key_Escape);
            settlePosPages();
            CupertinoAlert* alert = shownLeaveAlert();
            ASSERT_TRUE(alert) << "leaving an unsaved edit asks first";
            EXPECT_EQ(nav.currentWidget(), builder);
            QPushButton* button = nullptr;
            for (auto* b : alert->findChildren<QPushButton*>())
                if (b->text() == answer)
                    button = b;
            ASSERT_TRUE(button) << answer.toStdString();
            button->click();
            settlePosPages();
            // The two branches of the conditional are pointers to different classes. Casting one
            // to QWidget* gives them a common type.
            EXPECT_EQ(nav.currentWidget(), answer == QLatin1String("Discard") ? static_cast<QWidget*>(page) : builder)
                << answer.toStdString();
        }
        // The one extra call is the refused save from above, so neither answer led to another
        // write.
        EXPECT_EQ(callsOf(kUpsertInventory).size(), callsBefore + 1) << "leaving sends nothing";
    }
}

TEST_F(PosPagesTest, AMarketsCatalogueSyncsAndAPieceMovesOntoAPointOfSale)
{
    auto poses = blocProvider().poses();
    const auto market = firstOf(PosType::micromarket);
    ASSERT_TRUE(market);
    EXPECT_TRUE(await(poses->syncVdiByPosId(market->id), 15000));
    const auto sync = lastRequest<locations::SyncVdiCatalogRequest>("/locations.LocationsService/SyncVdiCatalog");
    EXPECT_EQ(sync.point_of_sale_id(), market->id);

    auto equipment = blocProvider().equipment();
    // front() is called on this list next, so the wait is for a list with something in it.
    ASSERT_TRUE(waitUntil([&] { return !equipment->equipmentAtWarehouses().valueOr({}).empty(); }, 15000))
        << "the demo account keeps spare equipment in its warehouses";
    const auto piece = equipment->equipmentAtWarehouses().value().front();
    // The target is a copy, so taking its equipment away leaves the market in the bloc's list as
    // it was.
    auto target = std::make_shared<UIPos>(market->copy());
    // Without equipment the page starts with no cards, so the single card seen later must be the
    // moved piece.
    target->equipment.reset();
    auto* page = new ManageEquipment(blocProvider().equipment(), target);
    nav.push(page);
    QApplication::processEvents();
    EXPECT_EQ(page->cardTitles().size(), 0);
    page->movePiece(*piece);
    ASSERT_TRUE(waitUntil([&] { return page->cardTitles().size() == 1; }, 15000));
    const auto saved = lastRequest<equipment::UpsertEquipmentRequest>("/equipment.EquipmentService/UpsertEquipment");
    ASSERT_EQ(saved.equipment_size(), 1);
    // The copy kept the market's sku location, and the saved piece has to carry that id in place
    // of its warehouse's.
    EXPECT_EQ(saved.equipment(0).sku_location_id(), market->skuLocationId);
    saveWidgetPng(&nav, QStringLiteral("pos_manage_equipment"));
}

} // namespace OLP_TEST_FILE
