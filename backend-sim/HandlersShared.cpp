// Look-ups that the handlers of several services share.
#include <algorithm>
#include <cctype>

#include <QDate>
#include <QDateTime>
#include <QTimeZone>

#include "Handlers.h"

#include "locations.pb.h"
#include "products.pb.h"
#include "visits.pb.h"

namespace olp::sim {

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 become where char is signed.
std::string lowerText(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Gives the first second of the day in UTC, so "1970-01-02" gives 86400. Day starts are multiples
// of 86400, so the -1 returned for a malformed or impossible date cannot be mistaken for a real
// day.
std::int64_t dayStart(const std::string& date)
{
    if (date.size() != 10)
        return -1;
    const QDate d = QDate::fromString(QString::fromStdString(date), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        return -1;
    return QDateTime(d, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
}

std::string dayText(std::int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).date().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

const Message* locationOf(const Store& store, std::int64_t skuLocationId)
{
    return store.table("locations").findId(skuLocationId);
}

// Finds the location whose embedded record of this kind has the given id, and returns 0 when there
// is none. Pass the kind in lower case: the stored kind is lowered before the comparison, the
// argument is not.
std::int64_t skuLocationOfRecord(const Store& store, const std::string& kind, std::int64_t recordId)
{
    std::int64_t found = 0;
    const std::string field = kind == "pointofsale" ? "point_of_sale" : kind;
    store.table("locations").forEach([&](const Message& m) {
        // The scan runs on after a hit, so testing found first keeps the first match.
        if (found || lowerText(strOf(m, "kind")) != kind || !hasField(m, field))
            return;
        const Message& rec = m.GetReflection()->GetMessage(m, fieldOf(m, field));
        if (intOf(rec, "id") == recordId)
            found = intOf(m, "sku_location_id");
    });
    return found;
}

// Maps each SKU id to its product and conversion factor. A factor of 0 or less becomes 1, so
// callers can multiply and divide by it. If two products list the same SKU id, the one visited
// last wins.
std::map<int, SkuInfo> skuIndex(const Store& store)
{
    std::map<int, SkuInfo> out;
    store.table("products").forEach([&](const Message& m) {
        const auto& p = static_cast<const products::Product&>(m);
        for (const auto& s : p.skus())
            out[s.id()] = SkuInfo{p.id(), s.conversion_factor() > 0 ? s.conversion_factor() : 1};
    });
    return out;
}

// Returns the editable inventory of a location and adds an empty one on first use, so callers can
// change stock without creating the row themselves.
Message* editInventory(Store& store, std::int64_t skuLocationId)
{
    Table& t = store.table("inventories");
    if (Message* m = t.editId(skuLocationId))
        return m;
    auto inv = std::make_unique<locations::LocationV3>();
    inv->set_sku_location_id(static_cast<int>(skuLocationId));
    return t.put(std::move(inv));
}

const locations::Location* locationById(const Store& store, std::int64_t id)
{
    return static_cast<const locations::Location*>(locationOf(store, id));
}

const locations::Location* posLocation(const Store& store, std::int64_t posId)
{
    const std::int64_t id = skuLocationOfRecord(store, "pointofsale", posId);
    return id ? locationById(store, id) : nullptr;
}

// A visit that has not started yet is placed at its creation time.
std::int64_t visitTime(const visits::Visit& v)
{
    return v.started_at().seconds() > 0 ? v.started_at().seconds() : v.created_at().seconds();
}

grpc::Status checkPos(const Store& store, int posId)
{
    if (!posLocation(store, posId))
        return notFound("No point of sale " + std::to_string(posId));
    return grpc::Status::OK;
}

} // namespace olp::sim
