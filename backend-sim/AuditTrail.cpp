/*
 * Turns the record changes of one call into rows of the audit_logs table. recordAuditTrail looks
 * up the called method, walks the store's change list and has entryData build the JSON for a
 * change; the rows are written once the walk is done. Values come out by protobuf reflection, from
 * changedFields through fieldValue down to scalarValue. On that path QJsonValue::Undefined marks
 * what is left out of the log, and null marks what is unset.
 */
#include "AuditTrail.h"

#include <map>
#include <set>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "Handlers.h"

#include "accounts.pb.h"
#include "locations.pb.h"

namespace olp::sim {

namespace {

using google::protobuf::Reflection;

struct AuditKind {
    const char* table;
    const char* kind;
    // "": the event follows the change (CREATE for a new record, else UPDATE).
    const char* event = "";
    // When true, a change that has an earlier record is skipped, so an upsert that touches an
    // existing receipt adds no row.
    bool onlyNew = false;
};

// Keyed by the full method path with its leading slash. The table text must equal the store's
// table name, because it is compared with the changed table's name and entryData picks its branch
// by it.
const std::map<std::string, AuditKind>& auditKinds()
{
    // Rows may stop early: UpdateRoute gives two texts, so its event stays "" and onlyNew stays
    // false.
    static const std::map<std::string, AuditKind> kinds{
        {"/users.UsersService/CreateUser", {"users", "CREATE_USER", "CREATE"}},
        {"/users.UsersService/UpdateUser", {"users", "UPDATE_USER", "UPDATE"}},
        {"/routes.RoutesService/UpdateRoute", {"routes", "UPDATE_ROUTE"}},
        {"/routes.RoutesService/UpdateRoutes", {"routes", "UPDATE_ROUTE"}},
        {"/products.ProductsService/UpsertProducts", {"products", "UPSERT_PRODUCTS"}},
        {"/locations.LocationsService/UpsertLocations", {"locations", "UPSERT_POINT_OF_SALE"}},
        {"/service_calls.ServiceCallsService/UpdateServiceCalls", {"service_calls", "UPDATE_SERVICE_CALLS"}},
        {"/vendors.VendorsService/UpsertReceipt", {"receipts", "CREATE_RECEIPTS", "CREATE", true}},
    };
    return kinds;
}

// Fields that are bookkeeping, or must never reach a log.
bool leftOut(const FieldDescriptor* f)
{
    // Matching is by exact field name, so a secret field under another name has to be added here.
    // Since changedFields skips these names, an update that moved just updated_at or revision
    // counts as no change.
    static const std::set<std::string> names{"created_at", "updated_at", "revision", "password", "password_hash", "token", "refresh_token"};
    return names.count(f->name()) > 0;
}

QString isoText(std::int64_t seconds)
{
    // The quoted T and Z are literal letters to Qt, and the moment is formatted as UTC: 0 gives
    // 1970-01-01T00:00:00Z.
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

// index matters for repeated fields alone; for a single field fieldValue passes 0 and it is
// ignored.
QJsonValue scalarValue(const Message& m, const Reflection* r, const FieldDescriptor* f, int index)
{
    const bool rep = f->is_repeated();
    switch (f->cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32: return rep ? r->GetRepeatedInt32(m, f, index) : r->GetInt32(m, f);
    // The value becomes a double, which holds whole numbers exactly up to 2^53 (9007199254740992).
    case FieldDescriptor::CPPTYPE_INT64: return static_cast<double>(rep ? r->GetRepeatedInt64(m, f, index) : r->GetInt64(m, f));
    case FieldDescriptor::CPPTYPE_UINT32: return static_cast<double>(rep ? r->GetRepeatedUInt32(m, f, index) : r->GetUInt32(m, f));
    case FieldDescriptor::CPPTYPE_UINT64: return static_cast<double>(rep ? r->GetRepeatedUInt64(m, f, index) : r->GetUInt64(m, f));
    case FieldDescriptor::CPPTYPE_DOUBLE: return rep ? r->GetRepeatedDouble(m, f, index) : r->GetDouble(m, f);
    case FieldDescriptor::CPPTYPE_FLOAT: return static_cast<double>(rep ? r->GetRepeatedFloat(m, f, index) : r->GetFloat(m, f));
    case FieldDescriptor::CPPTYPE_BOOL: return rep ? r->GetRepeatedBool(m, f, index) : r->GetBool(m, f);
    case FieldDescriptor::CPPTYPE_ENUM:
        // The log carries the enum value's name rather than its number, so renaming a value
        // changes the text of later entries.
        return QString::fromStdString(rep ? r->GetRepeatedEnum(m, f, index)->name() : r->GetEnum(m, f)->name());
    case FieldDescriptor::CPPTYPE_STRING:
        return QString::fromStdString(rep ? r->GetRepeatedString(m, f, index) : r->GetString(m, f));
    case FieldDescriptor::CPPTYPE_MESSAGE: {
        const Message& sub = rep ? r->GetRepeatedMessage(m, f, index) : r->GetMessage(m, f);
        // Seconds are all that is read, so two timestamps that differ just in their nanos give the
        // same text and count as unchanged.
        if (isTimestamp(sub.GetDescriptor()))
            return isoText(intOf(sub, "seconds"));
        // The text is fetched through the parent message by field name, not from sub, so index
        // plays no part here; fieldValue sends no repeated message this way.
        if (isWrapper(sub.GetDescriptor()) || isUuidMessage(sub.GetDescriptor()))
            return QString::fromStdString(strOf(m, f->name()));
        return QJsonValue::Undefined;
    }
    }
    return QJsonValue::Undefined;
}

// The field's value as the log writes it: null when unset, a list for a repeated scalar;
// undefined for what the log leaves out (nested records).
QJsonValue fieldValue(const Message& m, const FieldDescriptor* f)
{
    const Reflection* r = m.GetReflection();
    // Repeated fields are settled first because protobuf's HasField may not be called on them.
    if (f->is_repeated()) {
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
            return QJsonValue::Undefined;
        QJsonArray out;
        for (int i = 0; i < r->FieldSize(m, f); ++i)
            out.append(scalarValue(m, r, f, i));
        return out;
    }
    if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        const Descriptor* type = f->message_type();
        // Timestamps, wrappers and uuids have a plain text form; another nested message gives
        // undefined, and changedFields then skips the field.
        if (!isTimestamp(type) && !isWrapper(type) && !isUuidMessage(type))
            return QJsonValue::Undefined;
        // An unset timestamp reads as the epoch, not as null. A new record therefore lists it as
        // [null, "1970-01-01T00:00:00Z"], while an unset wrapper or uuid is left out.
        if (!r->HasField(m, f))
            return isTimestamp(type) ? QJsonValue(isoText(0)) : QJsonValue(QJsonValue::Null);
        return scalarValue(m, r, f, 0);
    }
    // A proto3 scalar without presence cannot be told from its default, so it logs 0 or ""; an
    // optional one that is unset logs null.
    if (f->has_presence() && !r->HasField(m, f))
        return QJsonValue::Null;
    return scalarValue(m, r, f, 0);
}

// The changed fields as [old, new]; every set field as [null, new] for a new record.
QJsonObject changedFields(const Message* before, const Message& after)
{
    // before must be of the same message type as after, since its values are read with after's
    // field descriptors. A code that goes from "A1" to "B2" gives {"code": ["A1", "B2"]}.
    QJsonObject out;
    const Descriptor* type = after.GetDescriptor();
    for (int i = 0; i < type->field_count(); ++i) {
        const FieldDescriptor* f = type->field(i);
        if (leftOut(f))
            continue;
        const QJsonValue now = fieldValue(after, f);
        if (now.isUndefined())
            continue;
        const QJsonValue was = before ? fieldValue(*before, f) : QJsonValue(QJsonValue::Null);
        // Keeps pairs such as [null, null] and [null, []], which say nothing, out of a new
        // record's entry.
        if (!before && (now.isNull() || (now.isArray() && now.toArray().isEmpty())))
            continue;
        // Lists are compared and logged whole: 1, 2 becoming 1, 3 gives [[1, 2], [1, 3]], not just
        // the second element.
        if (before && was == now)
            continue;
        out.insert(QString::fromStdString(f->name()), QJsonArray{was, now});
    }
    return out;
}

QString posTitle(const Store& store, std::int64_t posId)
{
    // Without a matching location the title is a null string, and entryData then leaves
    // location_title out.
    if (const auto* l = posLocation(store, posId))
        return QString::fromStdString(l->point_of_sale().title());
    return QString();
}

// The entry's data for one changed record, or an empty object when it adds nothing.
QJsonObject entryData(const Store& store, const std::string& table, const Message* before, const Message& after)
{
    // The identifying fields go in first and the differences last. If no difference is found, an
    // empty object is returned in place of data, so the ids gathered here do not by themselves
    // cause a row.
    QJsonObject data;
    if (table == "users") {
        data.insert(QStringLiteral("user_id"), static_cast<double>(intOf(after, "id")));
        data.insert(QStringLiteral("user_name"), QString::fromStdString(strOf(after, "name")));
    } else if (table == "routes") {
        data.insert(QStringLiteral("route_id"), static_cast<double>(intOf(after, "id")));
        data.insert(QStringLiteral("route_title"), QString::fromStdString(strOf(after, "code")));
    } else if (table == "products") {
        data.insert(QStringLiteral("product_id"), static_cast<double>(intOf(after, "id")));
        data.insert(QStringLiteral("product_title"), QString::fromStdString(strOf(after, "title")));
    } else if (table == "service_calls") {
        data.insert(QStringLiteral("service_call_id"), static_cast<double>(intOf(after, "id")));
        const QString place = posTitle(store, intOf(after, "point_of_sale_id"));
        if (!place.isEmpty())
            data.insert(QStringLiteral("location_title"), place);
    } else if (table == "receipts") {
        // A receipt's entry holds the two ids and no "changed" part, so it returns before the
        // comparison that could empty it.
        data.insert(QStringLiteral("inserted"), QJsonObject{{QStringLiteral("vendor_id"), static_cast<double>(intOf(after, "vendor_id"))},
                                                            {QStringLiteral("receipt_id"), static_cast<double>(intOf(after, "id"))}});
        return data;
    } else if (table == "locations") {
        // Points of sale only: the changes of the point of sale's own fields.
        const auto& now = static_cast<const locations::Location&>(after);
        if (!now.has_point_of_sale())
            return {};
        // Both casts rely on the locations table holding locations::Location records; a null
        // before stays null.
        const auto* was = static_cast<const locations::Location*>(before);
        data.insert(QStringLiteral("sku_location_id"), static_cast<double>(now.sku_location_id()));
        data.insert(QStringLiteral("sku_location_title"), QString::fromStdString(now.point_of_sale().title()));
        // A location that gains a point of sale counts as new here: the null makes changedFields
        // list its fields as [null, new], although the row's event is still UPDATE because the
        // location itself existed.
        const QJsonObject changed = changedFields(was && was->has_point_of_sale() ? &was->point_of_sale() : nullptr, now.point_of_sale());
        if (changed.isEmpty())
            return {};
        data.insert(QStringLiteral("changed"), changed);
        return data;
    }
    const QJsonObject changed = changedFields(before, after);
    if (changed.isEmpty())
        return {};
    data.insert(QStringLiteral("changed"), changed);
    return data;
}

} // namespace

// Has to run after the call's own writes, because it reads what they left in callChanges().
void recordAuditTrail(Call& call, const std::string& method)
{
    const auto found = auditKinds().find(method);
    if (found == auditKinds().end())
        return;
    const AuditKind& kind = found->second;
    Store& store = call.store();
    // Both tables are checked before the work starts, so a store set up without one of them is
    // left untouched.
    if (!store.hasTable("audit_logs") || !store.hasTable(kind.table))
        return;
    struct Entry {
        accounts::AuditLogEvent event;
        std::string data;
    };
    // Rows wait here until the loop ends, because logs.put writes to the same store whose change
    // list the loop is walking.
    std::vector<Entry> entries;
    for (const Store::CallChange& change : store.callChanges()) {
        if (change.table->name() != kind.table)
            continue;
        // This is the record as it stands now; one that the call has removed is not found and
        // gives no entry.
        const Message* after = change.table->find(change.key);
        if (!after || (kind.onlyNew && change.before))
            continue;
        const QJsonObject data = entryData(store, kind.table, change.before, *after);
        if (data.isEmpty())
            continue;
        accounts::AuditLogEvent event = change.before ? accounts::UPDATE : accounts::CREATE;
        // A filled event text replaces the choice made from before. AuditLogEvent_Parse leaves
        // event as it was when it does not know the name.
        if (*kind.event)
            accounts::AuditLogEvent_Parse(kind.event, &event);
        entries.push_back(Entry{event, QJsonDocument(data).toJson(QJsonDocument::Compact).toStdString()});
    }
    Table& logs = store.table("audit_logs");
    for (const Entry& e : entries) {
        auto log = std::make_unique<accounts::AuditLog>();
        log->set_id(static_cast<int>(logs.allocateId()));
        log->set_uuid(newUuid());
        log->set_kind(kind.kind);
        log->set_event(e.event);
        log->set_user_id(call.userId);
        // An account id of 0 on the call means none, and the environment's account is used.
        log->set_account_id(call.accountId ? call.accountId : call.env.accountId());
        log->set_data(e.data);
        log->mutable_created_at()->set_seconds(call.now());
        logs.put(std::move(log));
    }
}

} // namespace olp::sim
