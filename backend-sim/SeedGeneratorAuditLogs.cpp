// The account's audit log: who changed what. The demo account gets one entry of every kind the
// actions log knows, over the two months before the anchor date, naming records of the
// account, plus the entries the log leaves out (a merge, an unmarked price mismatch, an
// unknown kind, data that is no JSON). A large account gets a month of 20,000 entries.
#include <string>

#include "SeedGeneratorState.h"

namespace olp::sim::seedgen {

namespace {

// Builds the seed's audit log entries, with JSON payloads put together by hand from records
// already in g.seed. addAuditLogs first copies out the ids and names it needs, so locations,
// products, users, routes, vendors and service calls must be in the seed before it runs; an empty
// table gives a fixed fallback instead. It then lists the entries as AuditEntry values, and
// appendAuditLog copies them into the seed under a running id. Both account sizes start with the
// same five entries; a large account then takes a generated series and returns, while a showcase
// account takes a second fixed list.
std::string auditQuoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        // A title like 12" Sub comes out as "12\" Sub", which keeps it one JSON string. Other
        // characters are copied as they are, so the text must hold no raw control characters such
        // as a newline, which JSON forbids inside a string.
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

struct AuditPos {
    int skuLocationId = 0;
    std::string title;
};

// The first points of sale of the account, in their order.
std::vector<AuditPos> auditPoses(const Gen& g, std::size_t count)
{
    std::vector<AuditPos> out;
    for (const auto& l : g.seed.locations()) {
        if (!l.has_point_of_sale())
            continue;
        out.push_back(AuditPos{l.sku_location_id(), l.point_of_sale().title()});
        // Checked after the push, so count must be at least 1: a count of 0 would never match and
        // the list would take in all points of sale.
        if (out.size() == count)
            break;
    }
    // The result is never empty, because callers take an index modulo its size. The placeholder
    // has sku location id 0.
    if (out.empty())
        out.push_back(AuditPos{0, "Unplaced"});
    return out;
}

// Looks up by the id of the point of sale, which is what a service call stores, and not by the sku
// location id that AuditPos carries. An unknown id gives an empty string, which still makes a
// valid "" in the payload.
std::string auditPosTitleOf(const Gen& g, int posId)
{
    for (const auto& l : g.seed.locations())
        if (l.has_point_of_sale() && l.point_of_sale().id() == posId)
            return l.point_of_sale().title();
    return std::string();
}

// Filled by brace lists in this field order, so moving a field changes what the lists mean. kind
// is a bare pointer that is not copied here, so it has to point to text that outlives the entry,
// such as a literal.
struct AuditEntry {
    const char* kind;
    accounts::AuditLogEvent event;
    int userId;
    std::string data;
    // Set to 1 only for the PRICE_MISMATCH among the first five entries. The later PRICE_MISMATCH
    // leaves it 0 and carries no prev_price, which makes it the unmarked one.
    int changed;
    std::int64_t at;
};

void appendAuditLog(Gen& g, int id, const AuditEntry& e)
{
    auto* log = g.seed.add_audit_logs();
    log->set_id(id);
    log->set_uuid(g.uuid());
    log->set_kind(e.kind);
    log->set_event(e.event);
    log->set_user_id(e.userId);
    log->set_account_id(1);
    log->set_data(e.data);
    log->set_changed(e.changed);
    log->mutable_created_at()->set_seconds(e.at);
}

} // namespace

void addAuditLogs(Gen& g)
{
    const auto poses = auditPoses(g, 4);
    // The index wraps round, so the fixed entries can ask for positions 0 to 3 in a small account
    // too: with two points of sale, position 3 gives 3 % 2 = 1, the second one. The explicit
    // return type hands back a reference into poses and not a copy.
    const auto& pos = [&](std::size_t i) -> const AuditPos& { return poses[i % poses.size()]; };
    const auto sku = [&](std::size_t i) { return std::to_string(pos(i).skuLocationId); };
    const auto title = [&](std::size_t i) { return auditQuoted(pos(i).title); };
    const std::string product = g.seed.products_size() ? g.seed.products(0).title() : std::string("Sea Salt Chips");
    const std::string productId = g.seed.products_size() ? std::to_string(g.seed.products(0).id()) : std::string("1");
    const std::string otherProduct = g.seed.products_size() > 1 ? g.seed.products(1).title() : std::string("Cola");
    const std::string user2 = g.seed.users_size() > 1 ? g.seed.users(1).user().name() : std::string("Morgan Ashford");
    const std::string user2Id = g.seed.users_size() > 1 ? std::to_string(g.seed.users(1).user().id()) : std::string("2");
    const std::string route = g.seed.routes_size() ? g.seed.routes(0).code() : std::string("R1");
    const std::string routeId = g.seed.routes_size() ? std::to_string(g.seed.routes(0).id()) : std::string("1");
    const std::string vendorId = g.seed.vendors_size() ? std::to_string(g.seed.vendors(0).id()) : std::string("1");
    const std::string call = g.seed.service_calls_size() ? std::to_string(g.seed.service_calls(0).id()) : std::string("1");
    // "Lobby" stands in only when there are no calls at all; a call whose point of sale is not
    // found gives an empty title.
    const std::string callPlace =
        g.seed.service_calls_size() ? auditPosTitleOf(g, g.seed.service_calls(0).point_of_sale_id()) : std::string("Lobby");
    // The demo's last call, still open: opened yesterday evening.
    const service_calls::ServiceCall* lastCall = g.seed.service_calls_size() ? &g.seed.service_calls(g.seed.service_calls_size() - 1) : nullptr;
    // lastCall points into g.seed and stays valid here because this function adds audit logs and
    // no service calls. Without calls, the open call falls back to the same id and place as the
    // first call.
    const std::string openCall = lastCall ? std::to_string(lastCall->id()) : call;
    const std::string openCallPlace = lastCall ? auditPosTitleOf(g, lastCall->point_of_sale_id()) : callPlace;
    const std::int64_t openCallAt = lastCall ? lastCall->opened_at().seconds() : g.today - 3 * 3600;
    // Gives a UTC time on a day counted back from the anchor: iso(5, "09:00:00") is nine o'clock
    // five days before g.today.
    const auto iso = [&](int daysBack, const char* time) { return g.day(g.today - daysBack * 86400) + "T" + time + "Z"; };
    const std::int64_t day = 86400;

    // The first five entries, one a day up to the anchor date.
    const std::vector<AuditEntry> firstFive = {
        {"UPSERT_POINT_OF_SALE", accounts::UPDATE, 1,
         "{\"sku_location_id\":" + sku(0) + ",\"sku_location_title\":" + title(0) +
             ",\"changed\":{\"pick_order_trigger\":[40,55],\"reference_image_url\":[\"front-old.jpg\",\"front.jpg\"]}}",
         0, g.today + 11 * 3600},
        {"PRODUCT_PRICE_CHANGE", accounts::UPDATE, 1,
         "{\"sku_location_id\":" + sku(1) + ",\"sku_location_title\":" + title(1) + ",\"ident\":\"A3\",\"product_title\":" +
             auditQuoted(product) + ",\"old_price\":\"150\",\"new_price\":\"175\"}",
         0, g.today - day + 11 * 3600},
        {"CREATE_USER", accounts::CREATE, 1,
         "{\"user_id\":" + user2Id + ",\"user_name\":" + auditQuoted(user2) +
             ",\"changed\":{\"name\":[null," + auditQuoted(user2) + "],\"active\":[null,true]}}",
         0, g.today - 2 * day + 11 * 3600},
        {"DELETE_ABANDONED_COUNT_OPERATIONS", accounts::DELETE, 1,
         "{\"cash_bag_number\":\"B17\",\"deleted\":{\"bills\":1250,\"coins\":0}}", 0, g.today - 3 * day + 11 * 3600},
        {"PRICE_MISMATCH", accounts::NOTICE, 999,
         "{\"sku_location_id\":" + sku(2) + ",\"sku_location_title\":" + title(2) +
             ",\"changed\":{\"ident\":\"B2\",\"prev_price\":125,\"price\":150}}",
         1, g.today - 4 * day + 11 * 3600},
    };
    // One counter serves all the loops below, since appendAuditLog takes the id as given and does
    // not check for duplicates. It is raised before use, so ids start at 1.
    int id = 0;
    for (const auto& e : firstFive)
        appendAuditLog(g, ++id, e);
    if (!g.size.showcase) {
        // A month of entries of the kinds that open a point of sale, a product or a route.
        const int n = 20000;
        // Fewer than 50 points of sale are fine: the index below wraps round the list, which holds
        // at least one entry.
        const auto many = auditPoses(g, 50);
        for (int i = 0; i < n; ++i) {
            const auto& p = many[static_cast<std::size_t>(i) % many.size()];
            // Spreads the entries evenly backwards from 08:00 on the anchor day, about 129.6
            // seconds apart. The product comes before the division so that the fraction is not
            // lost at each step: i = 19999 lands 2,591,870 seconds back, just short of 30 days.
            // The cast is needed because that product passes the 32-bit range.
            const std::int64_t at = g.today - (static_cast<std::int64_t>(i) * 30 * day) / n + 8 * 3600;
            // Letters run A to F and digits 1 to 9, so i = 7 gives "B8" and i = 20 gives "C3".
            const std::string ident = std::string(1, static_cast<char>('A' + i % 6)) + std::to_string(1 + i % 9);
            // Kind and user both follow i % 3, so they move together: inventory entries belong to
            // user 1, point of sale entries to user 2 and route entries to user 3. The branches
            // below test the same remainder and must stay in step with this choice, or a payload
            // would not fit its kind.
            AuditEntry e{i % 3 == 0 ? "UPSERT_INVENTORY" : i % 3 == 1 ? "UPSERT_POINT_OF_SALE" : "UPDATE_ROUTE", accounts::UPDATE, 1 + i % 3,
                         std::string(), 0, at};
            // The new price is always 25 above the old one: i = 51 gives [101,126].
            if (i % 3 == 0)
                e.data = "{\"sku_location_id\":" + std::to_string(p.skuLocationId) + ",\"sku_location_title\":" + auditQuoted(p.title) +
                         ",\"ident\":\"" + ident + "\",\"product_title\":" + auditQuoted(product) + ",\"changed\":{\"price\":[" +
                         std::to_string(100 + i % 50) + "," + std::to_string(125 + i % 50) + "],\"par\":[5," + std::to_string(5 + i % 3) +
                         "],\"updated_at\":[\"2024-01-01T10:00:00Z\",\"2024-01-02T10:00:00Z\"]}}";
            else if (i % 3 == 1)
                e.data = "{\"sku_location_id\":" + std::to_string(p.skuLocationId) + ",\"sku_location_title\":" + auditQuoted(p.title) +
                         ",\"changed\":{\"pick_order_trigger\":[" + std::to_string(30 + i % 20) + "," + std::to_string(40 + i % 20) +
                         "],\"notes\":[\"\",\"Checked on visit " + std::to_string(i) + "\"]}}";
            else
                e.data = "{\"route_id\":" + routeId + ",\"route_title\":" + auditQuoted(route) + ",\"changed\":{\"driver_id\":[" +
                         std::to_string(1 + i % 4) + "," + std::to_string(2 + i % 4) + "]}}";
            // The loop runs from newest to oldest, so within this series a higher id means an
            // earlier or equal time.
            appendAuditLog(g, ++id, e);
        }
        return;
    }
    // One of every other kind, and the ones the log leaves out, over two months.
    const std::vector<AuditEntry> more = {
        {"UPSERT_INVENTORY", accounts::UPDATE, 2,
         "{\"sku_location_id\":" + sku(0) + ",\"sku_location_title\":" + title(0) + ",\"ident\":\"A1\",\"old_product_title\":" +
             auditQuoted(product) + ",\"new_product_title\":" + auditQuoted(otherProduct) +
             ",\"changed\":{\"price\":[150,175],\"par\":[5,5],\"udpated_at\":[\"" + iso(6, "09:00:00") + "\",\"" + iso(5, "09:00:00") + "\"]}}",
         0, g.today - 5 * day + 14 * 3600},
        {"GLOBAL_PRODUCT_CHANGE", accounts::UPDATE, 1,
         "{\"sku_location_id\":" + sku(1) + ",\"sku_location_title\":" + title(1) + ",\"ident\":\"C4\",\"product_title\":" +
             auditQuoted(product) + ",\"changed\":{\"price\":[125,135],\"updated_at\":[\"" + iso(9, "08:00:00") + "\",\"" +
             iso(8, "08:00:00") + "\"]}}",
         0, g.today - 8 * day + 9 * 3600},
        {"UPDATE_SKU_PLACEMENT_ON_VISIT", accounts::UPDATE, 3,
         "{\"sku_location_id\":" + sku(3) + ",\"sku_location_title\":" + title(3) + ",\"ident\":\"D2\",\"new_product_title\":" +
             auditQuoted(otherProduct) + ",\"changed\":{\"par\":[null,8],\"on_product_change\":[null,{\"replace_stock\":true}]}}",
         0, g.today - 11 * day + 16 * 3600},
        {"UPSERT_PRODUCTS", accounts::UPDATE, 1,
         "{\"product_id\":" + productId + ",\"product_title\":" + auditQuoted(product) +
             ",\"changed\":{\"title\":[" + auditQuoted(product + " 1oz") + "," + auditQuoted(product) + "],\"upc\":[\"\",\"0071234500011\"]}}",
         0, g.today - 14 * day + 10 * 3600},
        {"MERGE_PRODUCTS", accounts::UPDATE, 1, "{\"product_title\":" + auditQuoted(product) + ",\"merged\":[2,3]}", 0,
         g.today - 15 * day + 10 * 3600},
        {"UPDATE_SERVICE_CALLS", accounts::UPDATE, 2,
         "{\"service_call_id\":" + call + ",\"location_title\":" + auditQuoted(callPlace) + ",\"changed\":{\"closed_at\":[\"1970-01-01T00:00:00Z\",\"" +
             iso(18, "19:05:00") + "\"],\"dispatched_to\":[null,2],\"resolution\":[\"\",\"Replaced the coin mech\"]}}",
         0, g.today - 18 * day + 19 * 3600},
        {"UPDATE_SERVICE_CALLS", accounts::UPDATE, 2, "{\"service_call_id\":" + call + ",\"changed\":{\"priority\":[\"Low\",\"High\"]}}", 0,
         g.today - 21 * day + 13 * 3600},
        {"UPDATE_ROUTE", accounts::UPDATE, 1,
         "{\"route_id\":" + routeId + ",\"route_title\":" + auditQuoted(route) + ",\"changed\":{\"code\":[\"R1\"," + auditQuoted(route) +
             "],\"driver_id\":[2,3]}}",
         0, g.today - 24 * day + 8 * 3600},
        {"UPDATE_USER", accounts::UPDATE, 1,
         "{\"user_id\":" + user2Id + ",\"user_name\":" + auditQuoted(user2) + ",\"changed\":{\"roles\":[[\"driver\"],[\"driver\",\"manager\"]]},"
             "\"deleted\":{\"route_id\":[2,null]}}",
         0, g.today - 28 * day + 15 * 3600},
        {"CREATE_RECEIPTS", accounts::CREATE, 4,
         "{\"inserted\":{\"vendor_id\":" + vendorId + ",\"ref_id\":\"RCV-1042\"},\"changed\":{\"status\":[null,\"Received\"]}}", 0,
         g.today - 32 * day + 11 * 3600},
        {"PRICE_MISMATCH", accounts::NOTICE, 999,
         "{\"sku_location_id\":" + sku(2) + ",\"sku_location_title\":" + title(2) + ",\"changed\":{\"ident\":\"B2\",\"price\":150}}", 0,
         g.today - 35 * day + 12 * 3600},
        {"REBUILD_SEARCH_INDEX", accounts::NOTICE, 999, "{\"tables\":[\"products\"]}", 0, g.today - 38 * day + 3 * 3600},
        {"UPDATE_ROUTE", accounts::UPDATE, 1, "route_id=" + routeId + "; code changed", 0, g.today - 41 * day + 9 * 3600},
        {"DELETE_ABANDONED_COUNT_OPERATIONS", accounts::DELETE, 5, "{\"cash_bag_number\":\"B09\",\"deleted\":{\"bills\":4200,\"coins\":375}}", 0,
         g.today - 44 * day + 17 * 3600},
        // The open call of yesterday evening made urgent soon after it came in: a service call
        // of the current month's log for most of the month.
        {"UPDATE_SERVICE_CALLS", accounts::UPDATE, 2,
         "{\"service_call_id\":" + openCall + ",\"location_title\":" + auditQuoted(openCallPlace) +
             ",\"changed\":{\"priority\":[\"Low\",\"High\"]}}",
         0, openCallAt + 600},
    };
    // Ids go on from 6. The last entry breaks the falling order of times: a call opened three
    // hours before g.today puts it 2 hours 50 minutes before g.today, between ids 1 and 2, so the
    // order of ids is not the order of time.
    for (const auto& e : more)
        appendAuditLog(g, ++id, e);
}

} // namespace olp::sim::seedgen
