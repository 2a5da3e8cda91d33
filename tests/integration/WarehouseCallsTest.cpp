// The warehouse, transfer and truck calls against the stand-in backend.
#include <functional>

#include "integration/support/FieldCallsSupport.h"
#include "models/UITruck.h"
#include "models/UIWarehouse.h"
#include "proto/ProtoText.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
const std::string kGetCount = "/locations.LocationsService/GetWarehouseInventory";
const std::string kCurrentCount = "/locations.LocationsService/GetCurrentWarehouseInventory";
const std::string kListCounts = "/locations.LocationsService/ListWarehouseInventories";
const std::string kPlacements = "/locations.LocationsService/ListProductWarehousePlacements";
const std::string kStock = "/locations.LocationsService/GetWarehouseStock";
const std::string kGetTransfer = "/locations.LocationsService/GetInventoryTransfer";
const std::string kListTransfers = "/locations.LocationsService/ListInventoryTransfers";
const std::string kUpsertLocations = "/locations.LocationsService/UpsertLocations";
const std::string kUpsertCount = "/locations.LocationsService/UpsertWarehouseInventory";
const std::string kUpsertPlacements = "/locations.LocationsService/UpsertProductWarehousePlacements";
const std::string kArchiveTransfer = "/locations.LocationsService/ArchiveInventoryTransfer";
const std::string kUpsertTransfer = "/locations.LocationsService/UpsertInventoryTransfer";

// Seeded: warehouse 1 at sku location 1 with one completed count (id 1), warehouse 2 at sku
// location 2, trucks 1 to 5 at sku locations 3 to 7, transfer 1 from sku location 1 to 2.
constexpr int kWarehouseSku = 1;
constexpr int kDepotSku = 2;

// Builds the expected status text with the same debugText helper as the proto code, so that the
// log checks do not depend on a text layout written out by hand.
QString statusText(int code, const char* msg)
{
    locations::Status status;
    status.set_code(code);
    status.set_msg(msg);
    return proto::debugText(status);
}

// A transfer without an id, which the backend takes as a new one. Tests that save it again must
// first put in the id they got back.
UIInventoryTransfer newTransfer()
{
    UIInventoryTransfer t;
    t.srcSkuLocationId = 1;
    t.dstSkuLocationId = 2;
    t.reason = QStringLiteral("Restock depot");
    UIInventoryTransferItem item;
    item.skuId = 1;
    item.amount = 2;
    item.cost = 0.5;
    t.items = std::vector<UIInventoryTransferItem>{item};
    return t;
}
} // namespace

// Runs the calls of Ridozudo and checks each on four sides: the result, the request the backend
// received, the log line, and what reached the upload flag and the error stream. On top of the
// records of FieldCallsFixture it keeps the order between flag and error stream.
class WarehouseCallsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        // Stops here if the base set-up failed, so that no listener is attached to a half-built
        // fixture.
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        // The number of error-stream texts at every flag event.
        watch_ += Ridozudo::instance().isUploading().listen([this](bool) { errorsAtFlag.push_back(errors.size()); });
    }
    void TearDown() override
    {
        // The listener holds this fixture while Ridozudo is a shared instance, so it is dropped
        // before the base is taken down and before the records it writes to are gone.
        watch_.clear();
        FieldCallsFixture::TearDown();
    }

    std::shared_ptr<const locations::Location> cachedLocation(int sku)
    {
        auto& r = Ridozudo::instance();
        // hasValue is asked first because the cache has no map to look into before the first load.
        // A filled cache that knows the location is used as it is, without another call.
        if (!r.locationsBySkuLocationId.hasValue() || !r.locationsBySkuLocationId.value()->contains(sku))
            await(r.loadSkuLocations());
        EXPECT_TRUE(r.locationsBySkuLocationId.value()->contains(sku));
        return r.locationsBySkuLocationId.value()->value(sku);
    }

    // For tests that make several calls: all four records start again together, so counts and flag
    // sequences cover the next call alone. Texts and flag events must be cleared as a pair, since
    // errorsAtFlag counts the texts in errors.
    void resetRecords()
    {
        flags.clear();
        errors.clear();
        errorsAtFlag.clear();
        logger().resetForTests();
    }

    // One entry for each flag event, holding how many error texts there were at that moment. A
    // failed call that pushes its text before lowering the flag leaves {0, 1}; one that lowers the
    // flag first leaves {0, 0}.
    std::vector<qsizetype> errorsAtFlag;

private:
    rx::SubscriptionBag watch_;
};

// Goes through the reads one by one on seeded data. Reads are not uploads, which is why the end of
// the test expects no flag event at all, and no error text either.
TEST_F(WarehouseCallsTest, ReadsSendTheirRequestAndLogWhatTheyGot)
{
    auto& r = Ridozudo::instance();
    const auto count = await(r.getWarehouseInventory(1));
    ASSERT_TRUE(count.has_value());
    EXPECT_EQ(count->id(), 1);
    EXPECT_EQ(lastRequest<locations::GetWarehouseInventoryRequest>(kGetCount).id(), 1);
    // Id and uuid are two ways to ask for a count. The uuid must be absent, not just empty, when
    // the id is given.
    EXPECT_FALSE(lastRequest<locations::GetWarehouseInventoryRequest>(kGetCount).has_uuid());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] getWarehouseInventory [Completed] in ")));

    // The main warehouse's running count, with the stock figures of its products.
    const auto running = await(r.getCurrentWarehouseInventory(kWarehouseSku));
    ASSERT_TRUE(running.has_value());
    EXPECT_EQ(running->id(), 2);
    EXPECT_EQ(running->status(), "InProgress");
    EXPECT_GT(running->stock_items_size(), 0);
    // No open count in the depot: the empty default record, not none.
    const auto current = await(r.getCurrentWarehouseInventory(kDepotSku));
    ASSERT_TRUE(current.has_value());
    // Id 0 and an empty status are the protobuf defaults. The optional still has a value, which
    // tells "no open count" from a failed read.
    EXPECT_EQ(current->id(), 0);
    EXPECT_EQ(current->status(), "");
    const auto currentRequest = lastRequest<locations::GetCurrentWarehouseInventoryRequest>(kCurrentCount);
    EXPECT_EQ(currentRequest.sku_location_id(), kDepotSku);
    EXPECT_TRUE(currentRequest.supervisor_mode());
    // The brackets hold the status of the count, so the empty record gives an empty pair.
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] getCurrentWarehouseInventory [] in ")));

    const auto counts = await(r.loadWarehouseInventories(kWarehouseSku));
    ASSERT_TRUE(counts.has_value());
    ASSERT_EQ(counts->size(), 2u) << "the completed count and the running one";
    const auto listRequest = lastRequest<locations::ListWarehouseInventoriesRequest>(kListCounts);
    // The whole repeated field is compared, so a second location sent along would fail too.
    EXPECT_EQ(std::vector<int>(listRequest.sku_location_ids().begin(), listRequest.sku_location_ids().end()), std::vector<int>{kWarehouseSku});
    // Here the brackets hold the number of counts received. In the placements line further down
    // they hold the warehouse id asked for.
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] getWarehouseInventories [2] in ")));

    const auto placements = await(r.loadListProductsWarehousePlacements(1));
    ASSERT_TRUE(placements.has_value());
    EXPECT_FALSE(placements->empty());
    EXPECT_EQ(lastRequest<locations::ListProductWarehousePlacementsRequest>(kPlacements).warehouse_id(), 1);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] loadListProductsWarehousePlacements [1] in ")));

    const QString day = today().toString(Qt::ISODate);
    const auto stock = await(r.loadWarehouseStock(1, day));
    ASSERT_TRUE(stock.has_value());
    EXPECT_FALSE(stock->empty());
    EXPECT_EQ(QString::fromStdString(lastRequest<locations::GetWarehouseStockRequest>(kStock).on_date()), day);
    EXPECT_EQ(lastRequest<locations::GetWarehouseStockRequest>(kStock).warehouse_id(), 1);
    // Three pairs of brackets: warehouse id, day and number of stock entries. The last is taken
    // from the answer, so the seeded stock can grow without breaking the check.
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] loadWarehouseStock [1] [") + day + QStringLiteral("] [") +
                            QString::number(stock->size()) + QStringLiteral("] in ")));

    const auto transfer = await(r.getWarehouseInventoryTransfer(1));
    ASSERT_TRUE(transfer.has_value());
    EXPECT_EQ(transfer->src_sku_location_id(), 1);
    EXPECT_FALSE(lastRequest<locations::GetInventoryTransferRequest>(kGetTransfer).has_uuid());
    // The log text is compared letter by letter, so the name must stay as spelled here and in the
    // table of failed reads.
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] geWarehouseInventoryTransfer in ")));

    EXPECT_TRUE(flags.empty());
    EXPECT_TRUE(errors.isEmpty());
}

// One table entry for each read. A failure comes back as an empty optional and goes to the log;
// the pushed field says whether the user gets to see it as well.
TEST_F(WarehouseCallsTest, FailedReadsGiveNoneAndOnlyTheStockReadShowsTheError)
{
    auto& r = Ridozudo::instance();
    struct Case {
        std::string method;
        // Makes the call and waits for its answer, so it may only run once the failure has been
        // set for the method.
        std::function<bool()> givesNone;
        QString logHead;
        QString logTail;
        bool pushed;
    };
    // The heads are written out in full because they differ in spacing and in whether they repeat
    // the id: the first has [7] right after the name, the placements have [3] and the word with.
    const std::vector<Case> cases = {
        {kGetCount, [&] { return !await(r.getWarehouseInventory(7)).has_value(); }, QStringLiteral("[Network] getWarehouseInventory[7]("),
         QStringLiteral(" in "), false},
        {kCurrentCount, [&] { return !await(r.getCurrentWarehouseInventory(1)).has_value(); },
         QStringLiteral("[Network] getCurrentWarehouseInventory("), QStringLiteral(" in "), false},
        {kListCounts, [&] { return !await(r.loadWarehouseInventories(1)).has_value(); },
         QStringLiteral("[Network] getWarehouseInventories ("), QStringLiteral(" in "), false},
        {kPlacements, [&] { return !await(r.loadListProductsWarehousePlacements(3)).has_value(); },
         QStringLiteral("[Network] loadListProductsWarehousePlacements [3] with ("), QStringLiteral(" in "), false},
        {kStock, [&] { return !await(r.loadWarehouseStock(1, QStringLiteral("2024-01-15"))).has_value(); },
         QStringLiteral("[Network] loadWarehouseStock("), QStringLiteral(" in "), true},
        {kGetTransfer, [&] { return !await(r.getWarehouseInventoryTransfer(1)).has_value(); },
         QStringLiteral("[Network] geWarehouseInventoryTransfer("), QStringLiteral(" in "), false},
    };
    const QString e = errorText(grpc::StatusCode::UNAVAILABLE, QStringLiteral("down"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // Texts are cleared for each case, so that the one pushed by the stock read does not count
        // against the transfer read after it.
        errors.clear();
        server().failMethod(c.method, grpc::StatusCode::UNAVAILABLE, "down");
        EXPECT_TRUE(c.givesNone());
        EXPECT_TRUE(logHasTimed(c.logHead + e + c.logTail));
        EXPECT_EQ(errors, c.pushed ? QStringList{e} : QStringList{}) << "the bare error text, nothing before it";
    }
    EXPECT_TRUE(flags.empty());
}

// The first load must bring transfers, otherwise the empty list at the end would prove nothing
// about replacing.
TEST_F(WarehouseCallsTest, TheTransferListIsReplacedEvenByAnEmptyAnswer)
{
    auto& r = Ridozudo::instance();
    await(r.loadWarehouseTransfers());
    // No location is sent: the list is asked for across all locations.
    EXPECT_FALSE(lastRequest<locations::ListInventoryTransfersRequest>(kListTransfers).has_sku_location_id());
    EXPECT_FALSE(r.warehouseTransfers.value()->empty());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] getWarehouseTransfers [") +
                            QString::number(r.warehouseTransfers.value()->size()) + QStringLiteral("] in ")));

    server().answerEmpty(kListTransfers);
    await(r.loadWarehouseTransfers());
    // The pointer must be there while the list it points to is empty. An empty answer is a result
    // of its own and not a missing one.
    ASSERT_TRUE(r.warehouseTransfers.value());
    EXPECT_TRUE(r.warehouseTransfers.value()->empty());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] getWarehouseTransfers [0] in ")));
}

// Follows one truck through edit, new entry and refusal. The id decides between changing and
// adding, and the location cache must agree with the backend after each step.
TEST_F(WarehouseCallsTest, SavingAnExistingTruckChangesItInsteadOfAddingOne)
{
    auto& r = Ridozudo::instance();
    // Comes before the count below, because cachedLocation fills the cache and the size is only
    // meaningful afterwards.
    const auto location = cachedLocation(3);
    const int before = static_cast<int>(r.locationsBySkuLocationId.value()->size());
    // The view model is built from the cached record, so fields the test does not touch go back
    // with their old values. Starting from an empty UITruck would send the edit without them.
    auto edited = UITruck::fromGrpc(location->truck(), QString(), QString(), 3);
    edited.name = QStringLiteral("Truck 101 (reefer)");
    edited.licensePlate = QStringLiteral("MV4999");

    const auto saved = await(r.upsertTruck(edited.toGrpc()));
    ASSERT_TRUE(saved.success) << saved.error.value_or(QString()).toStdString();
    auto request = lastRequest<locations::UpsertLocationsRequest>(kUpsertLocations);
    ASSERT_EQ(request.trucks_size(), 1);
    // The call can carry points of sale, warehouses and trucks at once; a truck save must leave
    // the other two lists empty.
    EXPECT_EQ(request.points_of_sale_size() + request.warehouses_size(), 0);
    const auto& sent = request.trucks(0);
    EXPECT_EQ(sent.id(), 1) << "an edited truck carries its id";
    EXPECT_EQ(sent.code(), "T101");
    EXPECT_EQ(sent.name(), "Truck 101 (reefer)");
    EXPECT_EQ(sent.license_plate(), "MV4999");
    EXPECT_TRUE(sent.has_gvwr() && sent.has_notes());
    EXPECT_EQ(sent.category(), "Box truck") << "what the editor does not show goes along";
    EXPECT_TRUE(sent.has_description());
    EXPECT_FALSE(sent.has_number()) << "the truck view model does not hold it";

    const auto cache = r.locationsBySkuLocationId.value();
    EXPECT_EQ(static_cast<int>(cache->size()), before) << "no new truck";
    // The cache entry at sku location 3 is replaced from the save itself, without loading the
    // locations again.
    EXPECT_EQ(cache->value(3)->truck().name(), "Truck 101 (reefer)");
    EXPECT_EQ(cache->value(3)->truck().category(), "Box truck");
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded truck update in ")));

    // A new truck goes without an id and is added.
    UITruck fresh;
    fresh.code = QStringLiteral("T200");
    fresh.name = QStringLiteral("Truck 200");
    ASSERT_TRUE(await(r.upsertTruck(fresh.toGrpc())).success);
    request = lastRequest<locations::UpsertLocationsRequest>(kUpsertLocations);
    EXPECT_FALSE(request.trucks(0).has_id());
    EXPECT_EQ(request.trucks(0).code(), "T200");
    const auto grown = r.locationsBySkuLocationId.value();
    ASSERT_EQ(static_cast<int>(grown->size()), before + 1);
    const auto added = grown->values().back();
    EXPECT_EQ(added->truck().code(), "T200");
    // The seeded trucks have the ids 1 to 5, so a higher one was given out by the backend.
    EXPECT_GT(added->truck().id(), 5);

    // A failure: pushed, then the flag goes down, then the log line.
    resetRecords();
    server().failMethod(kUpsertLocations, grpc::StatusCode::ALREADY_EXISTS, "Number taken");
    const auto failed = await(r.upsertTruck(edited.toGrpc()));
    EXPECT_FALSE(failed.success);
    const QString e = errorText(grpc::StatusCode::ALREADY_EXISTS, QStringLiteral("Number taken"));
    EXPECT_EQ(failed.error, e);
    const QString text = QStringLiteral("Error updating truck: ") + e;
    EXPECT_EQ(errors, QStringList{text});
    // No text when the flag goes up, one when it comes down: the truck save pushes first and
    // lowers the flag afterwards, the reverse of the count, placement and transfer writes.
    EXPECT_EQ(errorsAtFlag, (std::vector<qsizetype>{0, 1}));
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded truck update (") + text + QStringLiteral(") in ")));
    // logAtPush keeps the log as it was when a text was pushed. The line being absent there and
    // present in the final log proves that it is written after the push.
    EXPECT_FALSE(logAtPush.back().contains(QStringLiteral("[Network] Loaded truck update (")));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    // Compares pointers: a failed save must leave the very same map in place, not an equal copy.
    EXPECT_EQ(r.locationsBySkuLocationId.value(), grown);
}

// Uses the same backend call as the truck save but behaves differently: neither success nor
// failure raises the upload flag or pushes a text, so a caller has to look at the result.
TEST_F(WarehouseCallsTest, SavingAWarehouseIsQuietOnBothStreams)
{
    auto& r = Ridozudo::instance();
    auto warehouse = UIWarehouse::fromGrpc(*cachedLocation(kWarehouseSku));
    warehouse.description = QStringLiteral("Main Warehouse (east dock)");
    const auto saved = await(r.upsertWarehouse(warehouse));
    ASSERT_TRUE(saved.success) << saved.error.value_or(QString()).toStdString();
    const auto request = lastRequest<locations::UpsertLocationsRequest>(kUpsertLocations);
    ASSERT_EQ(request.warehouses_size(), 1);
    EXPECT_EQ(request.warehouses(0).id(), 1);
    EXPECT_EQ(request.warehouses(0).code(), "WH-MAIN");
    EXPECT_EQ(request.warehouses(0).description(), "Main Warehouse (east dock)");
    EXPECT_EQ(request.points_of_sale_size() + request.trucks_size(), 0);
    EXPECT_EQ(r.locationsBySkuLocationId.value()->value(kWarehouseSku)->warehouse().description(), "Main Warehouse (east dock)");
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded upserted location has warehouse in ")));

    // A warehouse without a code is refused: only the result and the log tell.
    const auto cache = r.locationsBySkuLocationId.value();
    // A default warehouse has no code, so the refusal comes from the backend's own check and not
    // from a failure set by the test.
    const auto failed = await(r.upsertWarehouse(UIWarehouse()));
    EXPECT_FALSE(failed.success);
    const QString e = errorText(grpc::StatusCode::INVALID_ARGUMENT, QStringLiteral("A warehouse needs a code"));
    EXPECT_EQ(failed.error, e);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded upserted location has warehouse (") + e + QStringLiteral(") in ")));
    EXPECT_EQ(r.locationsBySkuLocationId.value(), cache);
    EXPECT_TRUE(flags.empty());
    EXPECT_TRUE(errors.isEmpty());
}

// This save returns the status text of the count as an optional, where the other writes give a
// result with a success field. No value means that it failed.
TEST_F(WarehouseCallsTest, ACountIsSavedInSupervisorModeAndGivesTheStatusText)
{
    auto& r = Ridozudo::instance();
    UIWarehouseInventory count;
    // The depot has no open count in the seeded data, so this save opens one, and the read at the
    // end finds it under the same uuid.
    count.skuLocationId = 2;
    count.notes = QStringLiteral("Quarterly count");
    const auto status = await(r.upsertWarehouseInventory(count));
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, QStringLiteral("InProgress"));
    const auto request = lastRequest<locations::UpsertWarehouseInventoryRequest>(kUpsertCount);
    EXPECT_TRUE(request.supervisor_mode());
    // Comparing the serialized bytes covers each field at once. It works only as long as toGrpc
    // gives the same message for the same count, uuid included.
    EXPECT_EQ(request.inventory().SerializeAsString(), count.toGrpc().SerializeAsString());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] upsertWarehouseInventory in ")));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));

    const auto current = await(r.getCurrentWarehouseInventory(2));
    ASSERT_TRUE(current.has_value());
    EXPECT_EQ(QString::fromStdString(current->uuid()), count.uuid);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] getCurrentWarehouseInventory [InProgress] in ")));
}

// Saves placements, then takes one transfer through creation, change, an empty answer and
// archiving. The steps build on each other: the change and the archiving need the id given at
// creation.
TEST_F(WarehouseCallsTest, PlacementsAndTransfersAreSavedAndTheTransferSaveJudgesTheStatusCode)
{
    auto& r = Ridozudo::instance();
    auto placements = await(r.loadListProductsWarehousePlacements(2));
    ASSERT_TRUE(placements.has_value());
    // Two entries must be there first, as resize would otherwise fill up with empty placements
    // instead of cutting the list down.
    ASSERT_GE(placements->size(), 2u);
    placements->resize(2);
    (*placements)[0].mutable_sequence_number()->set_value(40);
    const auto placed = await(r.upsertProductWarehousePlacements(*placements));
    ASSERT_TRUE(placed.success);
    const auto placementRequest = lastRequest<locations::UpsertProductWarehousePlacementsRequest>(kUpsertPlacements);
    ASSERT_EQ(placementRequest.placements_size(), 2);
    EXPECT_EQ(placementRequest.placements(0).SerializeAsString(), (*placements)[0].SerializeAsString());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] upsertProductWarehousePlacements in ")));

    // A new transfer: 201.
    auto transfer = newTransfer();
    const auto created = await(r.upsertWarehouseTransfer(transfer));
    ASSERT_TRUE(created.success);
    ASSERT_TRUE(created.data.has_value());
    // Transfer 1 is seeded, so a new one has a higher id.
    EXPECT_GT(created.data->id(), 1);
    EXPECT_EQ(created.data->status(), "Draft");
    EXPECT_EQ(lastRequest<locations::UpsertInventoryTransferRequest>(kUpsertTransfer).inventory_transfer().SerializeAsString(),
              transfer.toGrpc().SerializeAsString());
    // The logged status is the one inside the answer, code 201 with its message, and not the gRPC
    // status of the call.
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] upsertWarehouseTransfer [") + statusText(201, "Created") + QStringLiteral("] in ")));

    // The same transfer again: 200.
    transfer.id = created.data->id();
    transfer.notes = QStringLiteral("Second pallet");
    const auto changed = await(r.upsertWarehouseTransfer(transfer));
    ASSERT_TRUE(changed.success);
    EXPECT_EQ(changed.data->notes(), "Second pallet");

    // No status (code 0): a failure that says why, and nothing pushed.
    server().answerEmpty(kUpsertTransfer);
    // The two saves before left their own flag events; without clearing, the expected up and down
    // would be preceded by theirs.
    flags.clear();
    const auto empty = await(r.upsertWarehouseTransfer(transfer));
    EXPECT_FALSE(empty.success);
    // The call itself went through, but the answer carries status code 0. The save goes by that
    // code: 201 and 200 were successes above, 0 is a failure, and the text names the code.
    EXPECT_FALSE(empty.data.has_value());
    ASSERT_TRUE(empty.error.has_value());
    EXPECT_EQ(*empty.error, QStringLiteral("The transfer was not saved (status 0)."));
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] upsertWarehouseTransfer [] in ")));
    // The empty answers stay on until they are switched off.
    server().answerEmpty(kUpsertTransfer, false);

    // Archiving leaves the transfer list to the caller's reload.
    await(r.loadWarehouseTransfers());
    // Kept to compare the pointer after archiving: the same list object must still be there, with
    // the archived transfer not taken out.
    const auto transfers = r.warehouseTransfers.value();
    ASSERT_TRUE(await(r.archiveWarehouseTransfer(transfer.id)).success);
    EXPECT_EQ(lastRequest<locations::ArchiveInventoryTransferRequest>(kArchiveTransfer).id(), transfer.id);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] archiveInventoryTransfer in ")));
    EXPECT_EQ(r.warehouseTransfers.value(), transfers);
    // Holds for the whole test, including the save that failed with status 0: its text is in the
    // result and is not pushed.
    EXPECT_TRUE(errors.isEmpty());
}

// These four writes share one pattern on failure: flag up, flag down, then a text that begins with
// the method name. The result itself carries no text, so the error stream and the log are the only
// places that tell the reason.
TEST_F(WarehouseCallsTest, CountPlacementAndTransferWritesLowerTheFlagThenPushTheMethodName)
{
    auto& r = Ridozudo::instance();
    // Declared outside the table because the lambda refers to it and runs later, in the loop.
    UIWarehouseInventory count;
    count.skuLocationId = kWarehouseSku;
    struct Case {
        std::string method;
        QString name;
        // Whether the call failed with no error text in its result.
        std::function<bool()> failsWithoutText;
        QString logHead;
    };
    // Generic, because the writes return different result types that share success, error and
    // data. The count save returns an optional and is judged in its own lambda.
    auto noText = [](const auto& res) { return !res.success && !res.error.has_value() && !res.data.has_value(); };
    // The placements entry passes an empty list. The expected failure also shows that the call
    // goes out even then.
    const std::vector<Case> cases = {
        {kUpsertCount, QStringLiteral("upsertWarehouseInventory"), [&] { return !await(r.upsertWarehouseInventory(count)).has_value(); },
         QStringLiteral("[Network] upsertWarehouseInventory(")},
        {kUpsertPlacements, QStringLiteral("upsertProductWarehousePlacements"),
         [&] { return noText(await(r.upsertProductWarehousePlacements({}))); }, QStringLiteral("[Network] upsertProductWarehousePlacements(")},
        {kArchiveTransfer, QStringLiteral("archiveInventoryTransfer"), [&] { return noText(await(r.archiveWarehouseTransfer(1))); },
         QStringLiteral("[Network] archiveInventoryTransfer (")},
        {kUpsertTransfer, QStringLiteral("upsertWarehouseTransfer"), [&] { return noText(await(r.upsertWarehouseTransfer(newTransfer()))); },
         QStringLiteral("[Network] upsertWarehouseTransfer (")},
    };
    const QString e = errorText(grpc::StatusCode::INTERNAL, QStringLiteral("broken"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        // Each case must start from nothing, since the checks below compare the complete lists of
        // flags and texts.
        resetRecords();
        server().failMethod(c.method, grpc::StatusCode::INTERNAL, "broken");
        EXPECT_TRUE(c.failsWithoutText());
        // The name comes first, then a colon and the error text, as in "upsertWarehouseTransfer: "
        // followed by the text in e. The reads push the bare text instead.
        EXPECT_EQ(errors, QStringList{c.name + QStringLiteral(": ") + e});
        EXPECT_EQ(errorsAtFlag, (std::vector<qsizetype>{0, 0})) << "the flag is down before the text is pushed";
        EXPECT_EQ(flags, (std::vector<bool>{true, false}));
        EXPECT_TRUE(logHasTimed(c.logHead + e + QStringLiteral(" in ")));
    }
}

} // namespace OLP_TEST_FILE
