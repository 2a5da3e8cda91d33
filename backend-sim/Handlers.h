#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <grpcpp/support/status.h>

#include "Auth.h"
#include "ReportEngine.h"
#include "Store.h"

namespace locations {
class Location;
class WarehouseInventory;
class LocationV3;
}
namespace visits {
class Visit;
}

namespace olp::sim {

struct SeedUserRecord {
    std::string email;
    std::string passwordHash;
    bool operator==(const SeedUserRecord&) const = default;
};

// What the handlers share: the store, the sign-in state, the report jobs, the
// image storage and the clock.
struct Env {
    Store store;
    Auth auth;
    ReportEngine reports;
    std::map<int, SeedUserRecord> credentials; // by user id; guarded by the store's mutex
    int tokenLifetimeSeconds = 3600;
    std::atomic<std::int64_t> clockOffsetSeconds{0};
    std::string imageBaseUrl; // "https://localhost:<port>"
    std::mutex imagesMutex;
    std::map<std::string, std::string> images; // "static/<name>.jpeg" -> bytes (uploads)
    std::map<std::string, std::string> imageColors; // name -> "#rrggbb", drawn when first asked for
    // Test controls of the HTTPS uploads (guarded by imagesMutex): the latest signed-in
    // upload requests as received (when recordUploads is on), and a status to answer on an
    // upload path ("/upload/...") instead of serving it.
    struct UploadRecord {
        std::string method;
        std::string target;                        // path and query as sent
        std::map<std::string, std::string> headers; // names in lower case
        std::string body;                          // empty when bodySize > kMaxRecordedUploadBody
        std::size_t bodySize = 0;
    };
    static constexpr std::size_t kMaxUploadRecords = 256;
    static constexpr std::size_t kMaxRecordedUploadBody = 1u << 20;
    bool recordUploads = true;
    std::vector<UploadRecord> uploads;
    std::map<std::string, int> uploadStatus;
    // Keeps an upload request within the bounds above; the caller holds imagesMutex.
    void recordUpload(UploadRecord record);

    std::int64_t now() const;
    int accountId() const;
};

// One call as a handler sees it: who signed the token, and the shared state.
struct Call {
    explicit Call(Env& e) : env(e) {}
    Env& env;
    int userId = 0;
    int accountId = 0;
    std::vector<std::string> roles{};
    // The server's hold on the store's mutex while the handler runs (null: none).
    std::unique_lock<std::mutex>* storeLock = nullptr;
    std::int64_t now() const { return env.now(); }
    Store& store() const { return env.store; }
    // Runs slow work that touches no store data (password hashing) without holding the
    // store, so that other calls go on meanwhile. The call's changes made before it are
    // kept even when the call fails later: do it before the first change.
    void outsideStoreLock(const std::function<void()>& work);
};

using Handler = std::function<grpc::Status(Call&, const Message& request, Message* response)>;
using Registry = std::map<std::string, Handler>;

grpc::Status invalid(const std::string& message);
grpc::Status notFound(const std::string& message);

// ---- Generic operations over one table ----

struct ListOptions {
    // Bounds of "since"/"till" in seconds on this Timestamp field; empty: "since" is a
    // revision and "till" is not used.
    std::string timeField;
    // An extra test of each record; return false to leave it out.
    std::function<bool(Call&, const Message& request, const Message& record)> keep;
};
Handler listOp(const std::string& table, ListOptions options = {});

struct GetOptions {
    bool absentOk = false; // a missing record leaves the answer empty instead of NOT_FOUND
};
Handler getOp(const std::string& table, GetOptions options = {});

struct UpsertOptions {
    // Called for each record before it is stored (the source item, the new record,
    // the stored record before this call or null). A non-OK status fails the call.
    using Prepare = std::function<grpc::Status(Call&, const Message& source, Message* record, const Message* before)>;
    // Called after all records are stored.
    using After = std::function<grpc::Status(Call&, const std::vector<const Message*>& stored)>;
    UpsertOptions(Prepare p = {}, After a = {}) : prepare(std::move(p)), after(std::move(a)) {}
    Prepare prepare;
    After after;
};
Handler upsertOp(const std::string& table, UpsertOptions options = {});

// Archives (active = false) or, with erase, removes the records named by the
// request field (repeated or single ids, or keys such as UUID texts).
Handler archiveOp(const std::string& table, const std::string& requestField, bool erase = false);

// Writes the record as a new or changed one of the table; shared by the special
// handlers. Gives new ids to nested records and stamps the times.
grpc::Status storeRecord(Call& call, Table& table, std::unique_ptr<Message> record, const Message* before,
    const Message** stored);
// Gives ids to nested records whose id is 0, from counters named by their type.
void assignNestedIds(Store& store, Message* msg, std::int64_t now, bool top = true);
void setStatusOk(Message* response, int code = 200);

template <class Req, class Resp>
Handler typed(std::function<grpc::Status(Call&, const Req&, Resp*)> f)
{
    return [f](Call& c, const Message& q, Message* r) { return f(c, static_cast<const Req&>(q), static_cast<Resp*>(r)); };
}

// ---- Shared look-ups ----

std::string lowerText(std::string text);
// Seconds of UTC midnight of a "yyyy-MM-dd" text; -1 when it is no such date.
std::int64_t dayStart(const std::string& date);
std::string dayText(std::int64_t seconds);
// The stored location of a sku location id, or null.
const Message* locationOf(const Store& store, std::int64_t skuLocationId);
// The sku location id of a warehouse, truck or point-of-sale record id (0 if none).
std::int64_t skuLocationOfRecord(const Store& store, const std::string& kind, std::int64_t recordId);
struct SkuInfo {
    int productId = 0;
    int conversionFactor = 1;
};
std::map<int, SkuInfo> skuIndex(const Store& store);
// The inventory record of a sku location for writing; made when it has none.
Message* editInventory(Store& store, std::int64_t skuLocationId);
// A finished count sets each counted product's stock to the pieces all users counted of it
// (its current and spoiled lines, every package converted, as its stock figures say), held
// on the product's line whose package the pieces fill, the largest such; its other lines
// are emptied.
void setStockToCountedPieces(Store& store, const locations::WarehouseInventory& count);
// The cost per piece a location's stock holds for a SKU's product (0 when none is known).
double stockPieceCost(const locations::LocationV3& inv, const std::map<int, SkuInfo>& skus, int skuId);
struct PieceCost {
    double perPiece = 0; // 0: the stock's costs stay
    bool replace = false; // false: only lines without a cost take it
};
// Puts packages of a SKU into a location's stock (units < 0 takes them out), counted in
// pieces through the SKU's conversion factor: whole packages come off a line of that package
// when it holds them, other pieces go to the product's line of the smallest package, made
// under its SKU of factor 1 when the product has none.
void changeStockPieces(locations::LocationV3& inv, const std::map<int, SkuInfo>& skus, int skuId, int units, const PieceCost& cost = {});
// The stored location of a sku location id, or null.
const locations::Location* locationById(const Store& store, std::int64_t skuLocationId);
// The stored location of a point of sale by its record id, or null.
const locations::Location* posLocation(const Store& store, std::int64_t posId);
// NOT_FOUND unless the point of sale exists.
grpc::Status checkPos(const Store& store, int posId);
// When a visit took place: its start, else its creation.
std::int64_t visitTime(const visits::Visit& v);

// The special handlers of each service (one file each).
void registerAccountsHandlers(Registry& registry);
void registerCommissionsSubsidiesHandlers(Registry& registry);
void registerCustomersHandlers(Registry& registry);
void registerDeliveryHandlers(Registry& registry);
void registerDexHandlers(Registry& registry);
void registerEquipmentHandlers(Registry& registry);
void registerHelpHandlers(Registry& registry);
void registerLocationsHandlers(Registry& registry);
void registerPickOrdersHandlers(Registry& registry);
void registerProductsHandlers(Registry& registry);
void registerReportGeneratorHandlers(Registry& registry);
void registerReportsHandlers(Registry& registry);
void registerRoutesHandlers(Registry& registry);
void registerServiceCallsHandlers(Registry& registry);
void registerTaxesHandlers(Registry& registry);
void registerUsersHandlers(Registry& registry);
void registerVendorsHandlers(Registry& registry);
void registerVisitsHandlers(Registry& registry);
Registry buildRegistry();

// The path of a method: "/<service>/<method>".
inline std::string P(const char* service, const char* method)
{
    return std::string("/") + service + "/" + method;
}

} // namespace olp::sim
