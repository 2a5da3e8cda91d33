// The transfer pages with the demo account, through the real channel to the stand-in: the
// "Transfers" tab of WH-MAIN, a move made on the move page (a refused quantity, then one that
// fits) and saved as a draft, the detail page of a transfer ready to leave with its menu, a
// refused status change that keeps the old status and the page, the change once it goes
// through, "Edit" that puts the move page in place of the detail page only, and one move
// on the bloc from draft to ready, completed (the stock moves) and archived.
#include <algorithm>
#include <map>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "clients/Ridozudo.h"
#include "blocs/warehouses/TransferRules.h"
#include "blocs/warehouses/WarehousesBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIProduct.h"
#include "pages/warehouses/MoveConfirmationDialog.h"
#include "pages/warehouses/PurchaseDocumentList.h"
#include "pages/warehouses/WarehouseMoveItemsPage.h"
#include "pages/warehouses/WarehouseTransferDetailPage.h"
#include "pages/warehouses/WarehouseTransfersPage.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "ui/table/AppTable.h"
#include "utils/Logger.h"
#include "support/EventWaits.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Runs the pages and the bloc against one opened warehouse, WH-MAIN, with WH-NORTH as the
// destination of moves. The shared provider and page registrations are reset around each test, so
// a transfer saved by one test is not left in the blocs of the next.
class TransferPagesRoadsTest : public FieldCallsFixture {
protected:
    static inline const std::string kUpsertTransfer = "/locations.LocationsService/UpsertInventoryTransfer";

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        setConsoleEnabled(false);
        // The reset comes before the first use of the provider, so the bloc fetched below is a new
        // one.
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        await(Ridozudo::instance().loadData(), 30000);
        bloc = blocProvider().warehouses();
        // Both warehouses are needed, so a single loaded one is not enough to go on.
        ASSERT_TRUE(waitUntil([this] { return bloc->warehousesBySkuLocationId().size() >= 2; }, 15000));
        // The warehouses are found by code, so the tests do not depend on their ids.
        for (const auto& [id, w] : bloc->warehousesBySkuLocationId()) {
            if (w->code == QStringLiteral("WH-MAIN"))
                main = w;
            if (w->code == QStringLiteral("WH-NORTH"))
                north = w;
        }
        ASSERT_TRUE(main && north);
        // Opening the warehouse loads its stock and its transfers, which arrive separately; hence
        // two waits. Moves need the stock, and the tests pick their draft and ready transfers from
        // the list.
        bloc->openWarehouse(main);
        ASSERT_TRUE(waitUntil([this] { return !bloc->stock().todayStockItems().empty(); }, 15000));
        ASSERT_TRUE(waitUntil([this] { return bloc->transfers().uiWarehouseTransfers().valueOr({}).size() >= 3; }, 15000));
        nav.resize(1280, 860);
        nav.show();
    }
    void TearDown() override
    {
        // Modal pages are popped first, then the ordinary ones are removed and deleted. All of it
        // happens before the provider is reset, so the pages go while the blocs are still there.
        while (nav.modalCount() > 0)
            nav.pop();
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        QApplication::processEvents();
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
        FieldCallsFixture::TearDown();
    }

    // Gives the first active transfer with this status, ignoring case, so "draft" also finds
    // "Draft". A transfer without an active flag counts as active, one without a status matches
    // only an empty text, and null means none was found.
    UIInventoryTransferPtr transferWithStatus(const char* status) const
    {
        for (const auto& t : bloc->transfers().uiWarehouseTransfers().valueOr({}))
            if (t->status.value_or(QString()).toLower() == QString::fromLatin1(status).toLower() && t->active.value_or(true))
                return t;
        return nullptr;
    }

    // Searches all widgets of the application, because a dialog need not be a child of the
    // navigator. Hidden ones are skipped, so null also means that the dialog has closed.
    template <class W>
    static W* visible()
    {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* found = qobject_cast<W*>(w); found && found->isVisible())
                return found;
        return nullptr;
    }

    std::shared_ptr<WarehousesBloc> bloc;
    std::shared_ptr<UIWarehouse> main;
    std::shared_ptr<UIWarehouse> north;
    // Declared last and so destroyed first, before the bloc and warehouse pointers above.
    Navigator nav;
};

TEST_F(TransferPagesRoadsTest, AMoveIsMadeOnTheMovePageAndSavedAsADraft)
{
    auto* tab = new WarehouseTransfersPage(bloc, main);
    nav.push(tab);
    ASSERT_TRUE(waitUntil([tab] { return tab->list()->table()->rows().size() >= 3; }, 5000)) << "the completed, the draft and the ready transfer";
    saveWidgetPng(&nav, QStringLiteral("warehouse-transfers"));

    // The transaction has to be set before the page is made, since the page shows the bloc's
    // current move. The three empty values make it a new move with no stored transfer behind it.
    bloc->moves().setMoveTransaction(main, north, std::nullopt, std::nullopt, std::nullopt);
    auto* page = new WarehouseMoveItemsPage(bloc, QStringLiteral("WH-MAIN Main Warehouse -> WH-NORTH North Depot"));
    nav.push(page);
    ASSERT_TRUE(waitUntil([page] { return !page->shownSource().empty(); }, 5000));
    // The title is cut at the arrow, and the space before the arrow stays on the left part.
    EXPECT_EQ(page->leftTitle(), QStringLiteral("WH-MAIN Main Warehouse "));
    EXPECT_FALSE(page->hasArchive()) << "a new move has nothing to archive";
    // An item with at least one package of its storage SKU.
    std::optional<moves::TransactionItem> found;
    // A candidate must hold at least one whole package: with 12 pieces to a package, 12 pieces
    // pass and 11 do not. There is no break, so the last match is used.
    for (const auto& candidate : page->shownSource())
        if (candidate.quantity && *candidate.quantity >= moves::factorOf(candidate.sku) && candidate.product && candidate.product->defaultStorageSku)
            found = candidate;
    ASSERT_TRUE(found);
    // A copy, because moving the item changes the lists it was taken from.
    const auto item = *found;

    page->openMoveDialog(item);
    // Lets the dialog open, since visible() finds only widgets already shown.
    QApplication::processEvents();
    auto* dialog = visible<MoveConfirmationDialog>();
    ASSERT_TRUE(dialog);
    // One more than all that is left. As a package holds at least one piece, this is too much
    // whatever the package size: with 24 pieces left, 25 is refused and 1 fits.
    QTest::keyClicks(dialog->quantityField(), QString::number(*item.quantity + 1));
    EXPECT_TRUE(dialog->errorLabel()->isVisible()) << "more than is left";
    EXPECT_FALSE(dialog->moveButton()->isEnabled());
    saveWidgetPng(&nav, QStringLiteral("move-dialog-refused"));
    // Typed keys are added to the text already there, so the refused number is cleared first.
    dialog->quantityField()->clear();
    QTest::keyClicks(dialog->quantityField(), QStringLiteral("1"));
    EXPECT_FALSE(dialog->errorLabel()->isVisible());
    ASSERT_TRUE(dialog->moveButton()->isEnabled());
    dialog->moveButton()->click();
    EXPECT_TRUE(olp::test::waitUntil([]() { return !visible<MoveConfirmationDialog>(); }, 2000)) << "the dialog closes once the item moved";
    ASSERT_EQ(page->shownMoved().size(), 1u);
    saveWidgetPng(&nav, QStringLiteral("move-page"));
    // Narrowed to a phone's width for one picture, then set back, so that the rest runs at the
    // usual size.
    nav.resize(390, 800);
    QApplication::processEvents();
    saveWidgetPng(&nav, QStringLiteral("move-page-phone"));
    nav.resize(1280, 860);

    // Taken before saving: the new transfer has no id yet, so the uuid is what finds it in the
    // list afterwards.
    const QString uuid = bloc->moves().moveTransaction().value()->uuid;
    // Becomes null when the page is deleted. The wait below therefore accepts a page already
    // destroyed as well as one merely taken off the navigator, and never touches a dead pointer.
    QPointer<WarehouseMoveItemsPage> guard(page);
    page->save(QStringLiteral("Draft"));
    ASSERT_TRUE(waitUntil([&guard, this] { return !guard || !nav.holds(guard); }, 5000)) << "saved, the page closes";
    EXPECT_EQ(nav.top(), tab);
    // The list is updated on its own schedule, so the page closing does not yet mean that the
    // draft is listed.
    ASSERT_TRUE(waitUntil([this, uuid] {
        for (const auto& t : bloc->transfers().uiWarehouseTransfers().valueOr({}))
            if (t->uuid == uuid)
                return t->status == QStringLiteral("Draft") && t->items && t->items->size() == 1;
        return false;
    }, 5000));
    const auto request = lastRequest<locations::UpsertInventoryTransferRequest>(kUpsertTransfer);
    // Id 0 marks a transfer that the backend has not stored yet.
    EXPECT_EQ(request.inventory_transfer().id(), 0);
    // The amount is the number of packages typed in the dialog, not the pieces they hold.
    EXPECT_EQ(request.inventory_transfer().items(0).amount(), 1);
}

// One move through its life on the bloc: saved as a draft, saved again ready to leave and
// then completed (each time under the same uuid, which replaces the stored transfer), which
// moves the stock to the destination, then archived out of the list.
TEST_F(TransferPagesRoadsTest, AMoveIsSavedReadiedCompletedAndArchived)
{
    // The same new move as on the page, but driven through the bloc alone.
    bloc->moves().setMoveTransaction(main, north, std::nullopt, std::nullopt, std::nullopt);
    std::optional<MoveItems> source;
    auto sub = bloc->moves().fromWarehouseMoveItems().listen([&source](const std::optional<MoveItems>& items) { source = items; });
    // The optional is empty until the stock has been turned into move items, so both the value and
    // its content are checked.
    ASSERT_TRUE(waitUntil([&source] { return source && !source->empty(); }, 5000));
    std::optional<moves::TransactionItem> found;
    for (const auto& candidate : *source)
        if (candidate.quantity && *candidate.quantity >= moves::factorOf(candidate.sku) && candidate.product && candidate.product->defaultStorageSku)
            found = candidate;
    ASSERT_TRUE(found);
    // The order matters: the quantity goes to the selected item, and applying puts that item into
    // the move.
    bloc->moves().selectMoveItem(*found);
    bloc->moves().editQuantityOfMovedItem(QStringLiteral("1"));
    ASSERT_TRUE(bloc->moves().applyMoveItem());

    ASSERT_TRUE(await(bloc->moves().moveItems(QStringLiteral("Draft")), 10000));
    // A copy of the sent transfer, because after the next save lastRequest gives the newer one.
    const auto draft = lastRequest<locations::UpsertInventoryTransferRequest>(kUpsertTransfer).inventory_transfer();
    EXPECT_EQ(draft.id(), 0);
    ASSERT_EQ(draft.items_size(), 1);
    const int skuId = draft.items(0).sku_id();
    const auto editor = bloc->moves().moveTransaction().value();
    // The request went out with id 0; the stored id is written back into the transaction, so the
    // saves that follow concern the same transfer.
    ASSERT_TRUE(editor->transferId && *editor->transferId > 0) << "the move keeps the stored id";
    const int id = *editor->transferId;
    // Reads the transfer's status from the current list at each call. An empty text means that it
    // is not among the active ones, which the archive check at the end relies on.
    const auto statusOf = [this, id]() -> QString {
        for (const auto& t : bloc->transfers().uiWarehouseTransfers().valueOr({}))
            if (t->id == id && t->active.value_or(true))
                return t->status.value_or(QString());
        return QString();
    };
    ASSERT_TRUE(waitUntil([&statusOf] { return statusOf() == QStringLiteral("Draft"); }, 5000));

    ASSERT_TRUE(await(bloc->moves().moveItems(QStringLiteral("ReadyToTransfer")), 10000));
    const auto ready = lastRequest<locations::UpsertInventoryTransferRequest>(kUpsertTransfer).inventory_transfer();
    EXPECT_EQ(ready.uuid(), draft.uuid()) << "the stored transfer is replaced through its uuid";
    EXPECT_EQ(ready.items_size(), 1);
    ASSERT_TRUE(waitUntil([&statusOf] { return statusOf() == QStringLiteral("ReadyToTransfer"); }, 5000));

    // The destination's pieces of the product, whatever SKU each stock line is held in.
    std::map<int, int> factors;
    // Pieces per package for each SKU of the product. A factor of 0 or less counts as 1, so that
    // such a line still adds its amount.
    for (const auto& sku : found->product->skus)
        if (sku)
            factors[sku->id()] = std::max(1, sku->conversion_factor());
    // Asks the backend directly instead of the bloc's own stock and adds up the product's pieces.
    // Lines of other products are skipped. For example, 3 packages of 12 and 5 single pieces make
    // 41; a failed or empty answer makes 0.
    const auto stockAt = [&factors](int skuLocationId) {
        bool done = false;
        int pieces = 0;
        Ridozudo::instance().getLocationsInventory({skuLocationId}).then([&](const auto& answer) {
            if (answer)
                for (const auto& location : *answer)
                    for (const auto& line : location.inventory())
                        if (const auto f = factors.find(line.sku_id()); f != factors.end())
                            pieces += line.amount() * f->second;
            done = true;
        });
        // The callback writes to this function's locals by reference, so the function waits for it
        // before returning the sum.
        EXPECT_TRUE(waitUntil([&done] { return done; }, 5000));
        return pieces;
    };
    // Measured after the transfer is ready but before it is completed, so the difference belongs
    // to the completion alone.
    const int before = stockAt(north->skuLocationId);
    ASSERT_TRUE(await(bloc->moves().moveItems(QStringLiteral("Completed")), 10000));
    ASSERT_TRUE(waitUntil([&statusOf] { return statusOf() == QStringLiteral("Completed"); }, 5000));
    // skuId is the SKU the draft was sent with. With 41 pieces before and a package of 12, the
    // destination has to hold 53.
    EXPECT_EQ(stockAt(north->skuLocationId), before + factors[skuId]) << "one package moved raises the destination's stock by its pieces";

    ASSERT_TRUE(await(bloc->transfers().archiveTransfer(id), 10000));
    EXPECT_TRUE(waitUntil([&statusOf] { return statusOf().isEmpty(); }, 5000)) << "archived, it leaves the active list";
}

TEST_F(TransferPagesRoadsTest, ARefusedStatusChangeKeepsTheDetailPageAndItsStatus)
{
    const auto ready = transferWithStatus("ReadyToTransfer");
    ASSERT_TRUE(ready);
    // A plain page below the detail page, so that the navigator still has something to show once
    // the detail page closes.
    nav.push(new QWidget());
    openTransferDetail(nav.top(), bloc, ready);
    auto* page = qobject_cast<WarehouseTransferDetailPage*>(nav.top());
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([page] { return static_cast<bool>(page->shownTransfer()); }, 5000));
    // The texts are compared in menu order. A ready transfer offers "Complete", whereas a draft
    // offers "Ready To Transfer", as the last test checks.
    EXPECT_EQ(page->actionTexts(), (QStringList{QStringLiteral("Edit"), QStringLiteral("Complete"), QStringLiteral("Save to PDF"),
                                                QStringLiteral("Save to XLS"), QStringLiteral("Archive")}));
    EXPECT_FALSE(page->table()->rows().empty());
    saveWidgetPng(&nav, QStringLiteral("transfer-detail"));
    nav.resize(390, 800);
    QApplication::processEvents();
    saveWidgetPng(&nav, QStringLiteral("transfer-detail-phone"));
    nav.resize(1280, 860);

    // Fails one call only: the first change is refused and the same change further down goes
    // through without clearing anything.
    server().failMethod(kUpsertTransfer, grpc::StatusCode::FAILED_PRECONDITION, "Refused by the test", 1);
    page->changeStatus(QStringLiteral("Completed"));
    // Nothing is expected to change, so there is no condition to wait for; settling gives a wrong
    // reaction time to appear.
    settle();
    EXPECT_EQ(nav.top(), page) << "a refused change keeps the page";
    EXPECT_EQ(page->shownTransfer()->status, QStringLiteral("ReadyToTransfer"));
    EXPECT_FALSE(errors.isEmpty()) << "the error reaches the user";

    QPointer<WarehouseTransferDetailPage> guard(page);
    page->changeStatus(QStringLiteral("Completed"));
    ASSERT_TRUE(waitUntil([&guard, this] { return !guard || !nav.holds(guard); }, 5000));
    // The closed page and the updated list are separate effects of the change, so each has its own
    // wait. The transfer is found by id, as its status is what changes.
    ASSERT_TRUE(waitUntil([this, ready] {
        for (const auto& t : bloc->transfers().uiWarehouseTransfers().valueOr({}))
            if (t->id == ready->id)
                return t->status == QStringLiteral("Completed");
        return false;
    }, 5000));
}

TEST_F(TransferPagesRoadsTest, EditPutsTheMovePageInPlaceOfTheDetailPageOnly)
{
    const auto draft = transferWithStatus("Draft");
    ASSERT_TRUE(draft);
    auto* beneath = new QWidget();
    nav.push(beneath);
    openTransferDetail(beneath, bloc, draft);
    auto* page = qobject_cast<WarehouseTransferDetailPage*>(nav.top());
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([page] { return static_cast<bool>(page->shownTransfer()); }, 5000));
    EXPECT_TRUE(page->actionTexts().contains(QStringLiteral("Ready To Transfer")));
    // Taken with the detail page on top. An equal depth after editing means that one page was
    // replaced, neither stacked on top nor closed along with the one beneath.
    const int depth = nav.depth();
    page->edit();
    QApplication::processEvents();
    EXPECT_EQ(nav.depth(), depth);
    auto* move = qobject_cast<WarehouseMoveItemsPage*>(nav.top());
    ASSERT_TRUE(move);
    // Positions count from 0, so the page under the top is at depth - 2: with two pages, that is
    // widget 0.
    EXPECT_EQ(nav.widget(depth - 2), beneath) << "the page beneath stays";
    // The stored items are put into the move after the page opens, so their number is compared
    // once they have arrived.
    ASSERT_TRUE(waitUntil([move] { return !move->shownMoved().empty(); }, 5000));
    EXPECT_EQ(move->shownMoved().size(), draft->items->size());
    EXPECT_TRUE(move->hasArchive()) << "a stored transfer can be archived";
}

} // namespace OLP_TEST_FILE
