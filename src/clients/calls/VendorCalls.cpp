/*
 * Loads, saves, archives and deletes vendors and vendor products over gRPC and publishes the
 * results in the shared client caches. Vendor-product saves run through saveVendorProducts and end
 * in finishVendorProductSave, which merges by uuid, lowers the upload flag and logs. A save of a
 * product with a catalogue link puts one more load between those two steps. Deleting cannot be
 * done by a merge, so it reloads the whole list before it reports success. Vendors are merged by
 * id instead.
 */
#include "clients/calls/VendorCalls.h"

#include <stdexcept>

#include "clients/calls/ClientCaches.h"
#include "clients/calls/WriteSteps.h"
#include "proto/ProtoText.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"
#include "vendors.grpc.pb.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

// The failure steps of the vendor-product writes: the error goes to the console after
// `printHead`, the flag down, the text "Error while uploading: " and the error to the error
// stream, and logHead, the error, " in " and the seconds to the log.
frame::FailureSteps vendorProductFailure(const QString& printHead, const QString& logHead)
{
    // lowerFirst and logText are set here once, so that saves and deletes differ only in the two
    // texts passed in.
    return frame::FailureSteps{.prefix = u"Error while uploading: "_s,
                               .lowerFirst = true,
                               .logHead = logHead,
                               .logTail = u" in "_s,
                               .logText = frame::FailureSteps::LogText::error,
                               .printHead = printHead};
}

const frame::FailureSteps& upsertVendorProductFailure()
{
    // Built on the first call and kept until the program ends, which keeps the returned reference
    // valid.
    static const auto steps = vendorProductFailure(u"!!!!!!!!!!!! upsertVendorProduct response error: "_s, u"[Network] upsertVendorProduct ("_s);
    return steps;
}

// Puts the saved vendor products into the cached ones by uuid and publishes the result
// keyed by id. The cache's records are keyed by uuid first, in the cache's order, so that
// cached records sharing a uuid become one (the later record in the earlier place); a saved
// record with a known uuid then takes that place, one with a new uuid is appended.
void mergeSavedByUuid(const std::vector<Shared<vendors::Product>>& saved, bool printSizes)
{
    auto& cache = clientCaches().vendorProducts;
    OrderedMap<QString, Shared<vendors::Product>> byUuid;
    // Before the first load the cache may have no value, or hold a null map; the merge then starts
    // empty and publishes just the saved records.
    if (cache.hasValue() && cache.value())
        for (const auto& [id, record] : *cache.value())
            byUuid.insert(QString::fromStdString(record->uuid()), record);
    if (printSizes)
        consolePrint(intText(static_cast<qint64>(byUuid.size())));
    // Runs after the cached records, so the saved one wins. With cached uuids a, b and saved a, c,
    // the order becomes a, b, c, where a is the saved record.
    for (const auto& record : saved)
        byUuid.insert(QString::fromStdString(record->uuid()), record);
    if (printSizes)
        consolePrint(intText(static_cast<qint64>(byUuid.size())));
    // The id map is built anew instead of patched: if the record with uuid a was cached under id 5
    // and comes back with id 8, the entry for 5 is gone and only 8 remains.
    auto byId = std::make_shared<IdMap<vendors::Product>>();
    for (const auto& [uuid, record] : byUuid)
        byId->insert(record->id(), record);
    // A new map is published and the earlier one is left unchanged, so code still holding the
    // earlier map does not see it change during a walk.
    cache.add(std::move(byId));
}

std::vector<Shared<vendors::Product>> savedRecords(vendors::UpsertProductsResponse& r)
{
    // Returned by value, so a save that waits for a further load can keep the list in its own
    // lambda after the response handler has returned.
    return *sharedList<vendors::Product>(*r.mutable_products());
}

// Saves vendor products; `afterSave` runs on the saved records and gives the result.
template <class AfterSave>
rx::Future<UpsertResponse<bool>> saveVendorProducts(std::vector<vendors::Product> records, AfterSave afterSave)
{
    using Result = UpsertResponse<bool>;
    // The records are moved into the lambda that builds the request, so the caller's vector need
    // not live until frame::write asks for it.
    return frame::write<Result>(
        OLP_RPC(vendors::VendorsService, UpsertProducts),
        [records = std::move(records)]() {
            vendors::UpsertProductsRequest request;
            for (const auto& p : records)
                *request.add_products() = p;
            return request;
        },
        [afterSave](vendors::UpsertProductsResponse& r, const Stopwatch& w, UploadFlag& flag) -> rx::Future<Result> {
            // afterSave returns a future, so the write can stay open for another backend call
            // before it settles.
            return afterSave(savedRecords(r), w, flag);
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            // Single saves and list saves share these steps and therefore the same failure texts;
            // the failed result carries just the gRPC error text, without the prefix.
            frame::failWrite(upsertVendorProductFailure(), e, w, flag);
            return Result::failed(e.toString());
        });
}

// The last steps of a vendor-product save: merge, flag down, log, success.
UpsertResponse<bool> finishVendorProductSave(const std::vector<Shared<vendors::Product>>& saved, bool printSizes, const Stopwatch& w,
                                             UploadFlag& flag)
{
    // The merge comes before the flag goes down, so the cache already shows the saved records when
    // the upload ends. upsertVendors uses the opposite order.
    mergeSavedByUuid(saved, printSizes);
    flag.lower();
    frame::log(frame::timed(u"[Network] upsertVendorProduct in "_s, w));
    return UpsertResponse<bool>::ok();
}

} // namespace

rx::Future<rx::Unit> VendorCalls::loadVendorProducts()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(vendors::VendorsService, ListProducts), vendors::ListProductsRequest(),
        [&c](auto& r, const Stopwatch& w) {
            auto map = mapById<vendors::Product>(*r.mutable_products());
            // Counts the entries of the built map, whereas loadVendors counts the records of the
            // response.
            const auto n = map->size();
            clientCaches().vendorProducts.add(map);
            c.sendLog(QStringLiteral("[Network] Loaded vendor products (") + QString::number(n) + QStringLiteral(") in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded vendor products (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
            consolePrint(u"!!!!!!!!!!!! listVendorProducts response error: "_s + e.toString());
        });
}

rx::Future<rx::Unit> VendorCalls::loadVendors()
{
    auto& c = ridozudoCore();
    return c.load(
        OLP_RPC(vendors::VendorsService, ListVendors), vendorsFirstPage(),
        [&c](auto& r, const Stopwatch& w) {
            // Read before mapById gets mutable access to the vendors, so the count is that of the
            // records as they arrived.
            const int n = r.vendors_size();
            clientCaches().vendors.add(mapById<vendors::Vendor>(*r.mutable_vendors()));
            c.sendLog(QStringLiteral("[Network] Loaded list vendors [") + QString::number(n) + QStringLiteral("]in ") + w.seconds() + QStringLiteral("s"));
        },
        [&c](const GrpcError& e, const Stopwatch& w) {
            c.sendLog(QStringLiteral("[Network] Loaded list vendors (") + e.toString() + QStringLiteral(" in ") + w.seconds() + QStringLiteral("s"), std::make_exception_ptr(e));
            consolePrint(u"!!!!!!!!!!!! listVendors response error: "_s + e.toString());
        });
}

vendors::ListVendorsRequest VendorCalls::vendorsFirstPage()
{
    vendors::ListVendorsRequest request;
    request.set_page_size(1000);
    return request;
}

rx::Future<UpsertResponse<NoData>> VendorCalls::upsertVendors(const std::vector<vendors::Vendor>& vendorList)
{
    using Result = UpsertResponse<NoData>;
    static const auto steps = frame::failureSteps(u"Error updating vendor: "_s, u"[Network] Loaded updating vendor ("_s);
    return frame::write<Result>(
        OLP_RPC(vendors::VendorsService, UpsertVendors),
        [&vendorList]() {
            consolePrint(u"Vendors upsert"_s);
            vendors::UpsertVendorsRequest request;
            for (const auto& v : vendorList)
                *request.add_vendors() = v;
            return request;
        },
        [](vendors::UpsertVendorsResponse& r, const Stopwatch& w, UploadFlag& flag) {
            // Turned into text before the flag and the cache are touched, so the log line below
            // needs nothing more from the response.
            const QString status = proto::debugText(r.status());
            auto saved = mapById<vendors::Vendor>(*r.mutable_vendors());
            // The flag goes down before the merged vendors are published.
            flag.lower();
            // Vendors already cached but missing from the answer stay, because this merges and
            // does not replace as loadVendors does.
            mergeInto(clientCaches().vendors, *saved);
            frame::log(frame::timed(u"[Network] Loaded updating vendor ("_s + status + u") in "_s, w));
            return Result::ok();
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            frame::failWrite(steps, e, w, flag);
            return Result::failed(e.toString());
        });
}

rx::Future<UpsertResponse<NoData>> VendorCalls::archiveVendor(int vendorId)
{
    // Only the id is sent. This method does not change the vendor cache itself; loadVendors
    // replaces it with the backend's list.
    vendors::ArchiveVendorRequest request;
    request.set_id(vendorId);
    return frame::stepsWrite<NoData>(
        OLP_RPC(vendors::VendorsService, ArchiveVendor), std::move(request), std::nullopt,
        {.logHead = u"[Network] vendors archive success"_s, .timed = false, .print = u"SUCCESS locations archive"_s},
        frame::untimedFailure(u"Error vendors archive: "_s, u"[Network] vendors archive failed"_s));
}

rx::Future<UpsertResponse<bool>> VendorCalls::upsertVendorProduct(const vendors::Product& vendorProduct)
{
    using Result = UpsertResponse<bool>;
    // product_id is a message field, so its presence tells "no link" apart from a link whose value
    // is 0. The id is copied out here because the lambda below runs later, when the caller's
    // vendorProduct may be gone.
    const std::optional<int> linkedProductId =
        vendorProduct.has_product_id() ? std::optional<int>(vendorProduct.product_id().value()) : std::nullopt;
    return saveVendorProducts(
        {vendorProduct}, [linkedProductId](std::vector<Shared<vendors::Product>> saved, const Stopwatch& w, UploadFlag& flag) -> rx::Future<Result> {
            // Without a link there is nothing to wait for, so the save is finished at once and
            // wrapped in a ready future to match the other branch.
            if (!linkedProductId)
                return rx::Future<Result>::ready(finishVendorProductSave(saved, true, w, flag));
            // The linked catalogue product, fresh from the backend, goes into the product cache.
            const auto watch = std::make_shared<Stopwatch>(w);
            // saved and watch are copied into the lambda because the handler has returned by the
            // time the product arrives. flag is held by reference, which works because it lives
            // until the write's result is settled, and that waits for this future.
            return ridozudo().loadProduct(*linkedProductId).map([saved, watch, &flag, id = *linkedProductId](const std::optional<products::Product>& product) {
                if (!product) {
                    // This path never reaches finishVendorProductSave, so the flag has to be
                    // lowered here or the upload would seem to go on.
                    flag.lower();
                    const QString text = u"Error while uploading: the catalogue product "_s + intText(id) +
                                         u" linked to the vendor product could not be loaded"_s;
                    ridozudoCore().pushUploadingError(text);
                    // The backend has already accepted the vendor product by now; what the throw
                    // skips is the merge, so the vendor-product cache keeps its earlier records
                    // until a later load or save.
                    throw std::runtime_error(text.toStdString());
                }
                // A map with a single entry lets mergeInto update this product and leave the other
                // cached products alone.
                IdMap<products::Product> one;
                one.insert(product->id(), std::make_shared<products::Product>(*product));
                // The catalogue product goes in before the vendor products are published, so
                // whoever reacts to the vendor products finds the fresh product already cached.
                mergeInto(clientCaches().products, one);
                // Uses the copied stopwatch, so the logged time covers the save and the product
                // load together.
                return finishVendorProductSave(saved, true, *watch, flag);
            });
        });
}

rx::Future<UpsertResponse<bool>> VendorCalls::upsertVendorProductsByProduct(const std::vector<vendors::Product>& vendorProducts)
{
    using Result = UpsertResponse<bool>;
    // Takes the short path for linked products too: no catalogue load, and the map sizes are not
    // printed.
    return saveVendorProducts(vendorProducts, [](std::vector<Shared<vendors::Product>> saved, const Stopwatch& w, UploadFlag& flag) {
        return rx::Future<Result>::ready(finishVendorProductSave(saved, false, w, flag));
    });
}

rx::Future<UpsertResponse<bool>> VendorCalls::deleteVendorProducts(const std::vector<vendors::Product>& vendorProducts)
{
    using Result = UpsertResponse<bool>;
    static const auto steps =
        vendorProductFailure(u"!!!!!!!!!!!! deleteVendorProducts response error: "_s, u"[Network] deleteVendorProducts ("_s);
    vendors::DeleteProductsRequest request;
    // The backend gets ids, not whole records, so the other fields of the passed products have no
    // effect.
    for (const auto& p : vendorProducts)
        request.add_vendor_product_ids(p.id());
    return frame::write<Result>(
        OLP_RPC(vendors::VendorsService, DeleteProducts), std::move(request),
        [](vendors::Empty&, const Stopwatch& w, UploadFlag& flag) {
            const auto watch = std::make_shared<Stopwatch>(w);
            // A failed reload logs on its own and leaves the removal a success.
            rx::Promise<Result> done;
            // Shared by both outcomes of the reload, so the flag is lowered and the promise
            // resolved whichever way it ends; without the second use a failed reload would leave
            // the caller waiting.
            auto finish = [done, watch, &flag]() {
                flag.lower();
                frame::log(frame::timed(u"[Network] deleteVendorProducts in "_s, *watch));
                done.resolve(Result::ok());
            };
            // The reload replaces the cache, which drops the deleted records; mergeSavedByUuid can
            // only add or replace. If the reload fails, the cache still lists them until the next
            // successful load.
            ridozudo().loadVendorProducts().then([finish](const rx::Unit&) { finish(); }, [finish](const rx::Error&) { finish(); });
            return done.future();
        },
        [](const GrpcError& e, const Stopwatch& w, UploadFlag& flag) {
            frame::failWrite(steps, e, w, flag);
            return Result::failed(e.toString());
        });
}

} // namespace olp
