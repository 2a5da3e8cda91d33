/*
 * Builds the table from gRPC method paths to the handlers that answer them. listOp, getOp,
 * upsertOp and archiveOp each return a closure bound to a table name; when called, it finds the
 * table in the call's store and works by protobuf reflection, matching fields by name, so one
 * implementation serves many message types. Writes go through storeRecord, which fills in keys,
 * uuids and times before the table takes the record. buildRegistry enters these plain handlers
 * first and then runs the register functions, whose entries replace them. The Env and Call helpers
 * at the top supply the clock, the upload record and a way to work without the store lock.
 */
#include <algorithm>
#include <chrono>
#include <set>

#include <QString>

#include "Handlers.h"
#include "vendors.pb.h"

namespace olp::sim {

std::int64_t Env::now() const
{
    using namespace std::chrono;
    // The offset shifts the simulated time without touching the system clock.
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count() + clockOffsetSeconds.load();
}

// Keeps the newest kMaxUploadRecords uploads. The vector is changed without a lock here, so the
// caller holds imagesMutex, as the image server does.
void Env::recordUpload(UploadRecord record)
{
    if (!recordUploads)
        return;
    // Taken before the body may be dropped, so the real size stays known for a large upload.
    record.bodySize = record.body.size();
    // Swapping with an empty string gives the memory back, which clear() need not do.
    if (record.bodySize > kMaxRecordedUploadBody)
        std::string().swap(record.body);
    // Makes room for one more: with a limit of 100 and 100 records held, 100 - 100 + 1 = 1 is
    // erased, and the push brings the count back to 100.
    if (uploads.size() >= kMaxUploadRecords)
        uploads.erase(uploads.begin(), uploads.begin() + static_cast<std::ptrdiff_t>(uploads.size() - kMaxUploadRecords + 1));
    uploads.push_back(std::move(record));
}

// Runs slow or blocking work while other calls use the store. What the call changed before this
// point is committed, and others may change or remove records meanwhile, so record pointers taken
// earlier must be looked up again afterwards.
void Call::outsideStoreLock(const std::function<void()>& work)
{
    // With no lock held there is nothing to release, and no undo log is closed or opened.
    if (!storeLock || !storeLock->owns_lock()) {
        work();
        return;
    }
    // The store's undo log belongs to one call at a time: close it while others run.
    env.store.commit();
    storeLock->unlock();
    try {
        work();
    } catch (...) {
        // The caller expects to hold the lock with an open undo log even when the work throws, so
        // both are restored before the exception goes on.
        storeLock->lock();
        env.store.begin();
        throw;
    }
    storeLock->lock();
    env.store.begin();
}

// The id of the first account row, or 0 when the table is empty.
int Env::accountId() const
{
    const Table& t = store.table("account");
    auto rows = t.all();
    return rows.empty() ? 0 : static_cast<int>(intOf(*rows.front(), "id"));
}

grpc::Status invalid(const std::string& message)
{
    return grpc::Status(grpc::StatusCode::INVALID_ARGUMENT, message);
}

grpc::Status notFound(const std::string& message)
{
    return grpc::Status(grpc::StatusCode::NOT_FOUND, message);
}

// Fills the response's "status" if it has a single message field of that name; other responses are
// left as they are. Code 201 gets the text "Created", any other code "OK".
void setStatusOk(Message* response, int code)
{
    const FieldDescriptor* f = fieldOf(*response, "status");
    if (f && f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && !f->is_repeated()) {
        Message* st = mutableOf(response, "status");
        setInt(st, "code", code);
        setStr(st, "msg", code == 201 ? "Created" : "OK");
    }
}

namespace {

// Request fields that steer a list instead of filtering it.
const std::set<std::string> kControlFields = {"page_size", "page_token", "since", "till", "order_by", "excel_format",
    "include_special", "with_pick_zones", "scheduled_only", "debug_cost", "filter", "query", "completed_at"};

std::string lower(std::string s)
{
    // std::tolower is undefined for negative values, which bytes above 127 are where char is
    // signed; hence the unsigned parameter.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Filters of a list request that the record type can answer: equal numbers and
// flags, texts that contain the asked text (ignoring case), and "<x>_ids" lists
// that name the record's "<x>_id" (or "ids" its id).
bool matchesGenericFilters(const Message& request, const Message& record)
{
    const Descriptor* rd = request.GetDescriptor();
    // A field that the record has no counterpart for is passed over, so it neither filters nor
    // fails the request. The first field that does not match rejects the record.
    for (int i = 0; i < rd->field_count(); ++i) {
        const FieldDescriptor* f = rd->field(i);
        const std::string& name = f->name();
        if (kControlFields.count(name))
            continue;
        if (f->is_repeated()) {
            // An empty list asks for nothing in particular and lets every record through this
            // field.
            std::vector<std::int64_t> wanted = intsOf(request, name);
            if (wanted.empty())
                continue;
            std::string target;
            // "customer_ids" becomes "customer_id" by losing its last letter; a repeated field
            // already named "customer_id" is taken as it is.
            if (name == "ids")
                target = "id";
            else if (name.size() > 4 && name.substr(name.size() - 4) == "_ids")
                target = name.substr(0, name.size() - 1);
            else if (name.size() > 3 && name.substr(name.size() - 3) == "_id")
                target = name;
            if (target.empty() || !fieldOf(record, target))
                continue;
            const std::int64_t v = intOf(record, target);
            if (std::find(wanted.begin(), wanted.end(), v) == wanted.end())
                return false;
            continue;
        }
        // A plain proto3 number or flag at its default counts as not set, so asking for 0 or false
        // takes a wrapper field, which does tell unset from zero.
        if (!request.GetReflection()->HasField(request, f))
            continue;
        const FieldDescriptor* g = fieldOf(record, name);
        if (!g || g->is_repeated())
            continue;
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
            const std::string want = lower(strOf(request, name));
            // An empty text would be contained in every value, so it is not treated as a filter.
            if (want.empty())
                continue;
            if (g->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
                if (lower(strOf(record, name)).find(want) == std::string::npos)
                    return false;
            } else if (std::to_string(intOf(record, name)) != want) {
                // A text asked of a field that is not text has to equal the whole number: "12"
                // matches 12 but not 123.
                return false;
            }
            continue;
        }
        // Wrapper messages go on to the comparison below like plain numbers; other messages have
        // no single value to compare.
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && !isWrapper(f->message_type()))
            continue;
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_ENUM)
            continue; // enums in requests are modes, not record values
        if (intOf(request, name) != intOf(record, name))
            return false;
    }
    return true;
}

// Turns page_size and page_token into the range [begin, end) of the matching rows. The token is
// the decimal offset of the next page. With 25 rows and size 10 the first call gives 0 to 10 and
// token "10", the second 10 to 20 and "20", the third 20 to 25 and leaves nextToken as it was,
// which ends the paging.
grpc::Status pageBounds(const Message& request, std::size_t total, std::size_t* begin, std::size_t* end,
    std::string* nextToken)
{
    *begin = 0;
    *end = total;
    const std::string token = strOf(request, "page_token");
    if (!token.empty()) {
        bool ok = false;
        const qlonglong offset = QString::fromStdString(token).toLongLong(&ok);
        // An offset past the last row is no error: it is cut to total below and gives an empty
        // page.
        if (!ok || offset < 0)
            return invalid("Invalid page token \"" + token.substr(0, 64) + "\"");
        *begin = std::min<std::size_t>(static_cast<std::size_t>(offset), total);
    }
    // Size 0, which is also what an unset field reads as, asks for all the remaining rows.
    const std::int64_t size = intOf(request, "page_size");
    if (size < 0)
        return invalid("page_size must not be negative");
    // Strictly less: a page that ends exactly at the last row gives no token, so the client is not
    // sent for an empty page.
    if (size > 0 && *begin + static_cast<std::size_t>(size) < total) {
        *end = *begin + static_cast<std::size_t>(size);
        *nextToken = std::to_string(*end);
    }
    return grpc::Status::OK;
}

// Finds where a list answer puts its records. A repeated field of the table's own type is
// preferred, then the first repeated message field; null means the response has no list at all.
const FieldDescriptor* listField(const Message& response, const Descriptor* type)
{
    if (const FieldDescriptor* f = fieldOfType(response.GetDescriptor(), type, true))
        return f;
    // Answers whose records are of a related type (LocationV2 for LocationV3).
    const Descriptor* d = response.GetDescriptor();
    for (int i = 0; i < d->field_count(); ++i)
        if (d->field(i)->is_repeated() && d->field(i)->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE)
            return d->field(i);
    return nullptr;
}

void appendRecord(Message* response, const FieldDescriptor* f, const Message& record)
{
    Message* out = response->GetReflection()->AddMessage(response, f);
    // CopyFrom needs both messages to be of one type, so a related type is filled field by field,
    // by name.
    if (out->GetDescriptor() == record.GetDescriptor())
        out->CopyFrom(record);
    else
        copyByName(record, out, false);
}

} // namespace

// Rows pass the since and till bounds, the generic filters and the optional keep hook; what is
// left is sorted, cut to one page and copied out. The table name and options are copied into the
// closure, since it outlives this call.
Handler listOp(const std::string& tableName, ListOptions options)
{
    return [tableName, options](Call& call, const Message& request, Message* response) -> grpc::Status {
        const Table& table = call.store().table(tableName);
        const FieldDescriptor* out = listField(*response, table.type());
        if (!out)
            return grpc::Status(grpc::StatusCode::INTERNAL, "no list field for " + tableName);
        // "since" has two meanings. With a time field it is a time, and rows in [since, till) are
        // kept. Without one it is a store revision the client already has: for since = 7, a row at
        // revision 7 is skipped and one at 8 is kept.
        const bool sinceIsTime = !options.timeField.empty();
        const std::int64_t since = intOf(request, "since");
        const std::int64_t till = intOf(request, "till");
        std::vector<const Message*> rows;
        for (const Message* row : table.all()) {
            // Zero or a negative value sets no lower bound.
            if (since > 0) {
                if (sinceIsTime ? tsOf(*row, options.timeField) < since : table.revisionOf(table.keyOf(*row)) <= since)
                    continue;
            }
            if (sinceIsTime && till > 0 && tsOf(*row, options.timeField) >= till)
                continue;
            if (!matchesGenericFilters(request, *row))
                continue;
            // The hook runs last, so it sees only rows that have passed the cheaper tests.
            if (options.keep && !options.keep(call, request, *row))
                continue;
            rows.push_back(row);
        }
        if (hasField(request, "order_by") && fieldOf(request, "order_by")->cpp_type() == FieldDescriptor::CPPTYPE_ENUM) {
            // Enum number 1 sorts by rising id, any other number that counts as set by falling id.
            // Without order_by the rows stay in the table's order.
            const bool asc = intOf(request, "order_by") == 1;
            std::stable_sort(rows.begin(), rows.end(), [asc](const Message* a, const Message* b) {
                return asc ? intOf(*a, "id") < intOf(*b, "id") : intOf(*a, "id") > intOf(*b, "id");
            });
        }
        std::size_t begin = 0, end = 0;
        std::string next;
        // Paging comes after filtering and sorting, so offsets count matching rows only. A bad
        // token is refused before any record is added to the response.
        grpc::Status st = pageBounds(request, rows.size(), &begin, &end, &next);
        if (!st.ok())
            return st;
        for (std::size_t i = begin; i < end; ++i)
            appendRecord(response, out, *rows[i]);
        if (!next.empty())
            setStr(response, "next_page_token", next);
        // The revision here is of the kind that "since" is compared with for tables without a time
        // field.
        if (fieldOf(*response, "revision"))
            setInt(response, "revision", call.store().revision());
        return grpc::Status::OK;
    };
}

// Collects the records named by the request's "id", "ids" and "uuid" fields, in the order the
// request type declares them, and answers with one record or a list depending on the shape of both
// messages.
Handler getOp(const std::string& tableName, GetOptions options)
{
    return [tableName, options](Call& call, const Message& request, Message* response) -> grpc::Status {
        const Table& table = call.store().table(tableName);
        std::vector<const Message*> found;
        std::vector<std::string> missing;
        const Descriptor* rd = request.GetDescriptor();
        for (int i = 0; i < rd->field_count(); ++i) {
            const FieldDescriptor* f = rd->field(i);
            const std::string& name = f->name();
            const bool byUuid = name == "uuid";
            if (!byUuid && name != "id" && name != "ids")
                continue;
            if (byUuid) {
                for (const std::string& u : strsOf(request, name)) {
                    if (u.empty())
                        continue;
                    // Uuids are stored in lower case by upsertOp, so the asked text is lowered to
                    // match; the missing list keeps it as it was sent.
                    const Message* m = table.findBy("uuid", lower(u));
                    m ? found.push_back(m) : missing.push_back(u);
                }
            } else {
                for (std::int64_t id : intsOf(request, name)) {
                    const Message* m = table.findId(id);
                    m ? found.push_back(m) : missing.push_back(std::to_string(id));
                }
            }
        }
        const FieldDescriptor* many = fieldOfType(response->GetDescriptor(), table.type(), true);
        if (!many)
            many = listField(*response, table.type());
        // A list answer needs a list field in the response and a request that can name several
        // records, by "ids" or a repeated "uuid". Everything else is answered with the first
        // record found.
        const bool single = !many || (!fieldOf(request, "ids") && !(fieldOf(request, "uuid") && fieldOf(request, "uuid")->is_repeated()));
        if (single) {
            if (found.empty()) {
                // Comes before both errors: where absence is allowed, even a request that names no
                // record gets an empty answer.
                if (options.absentOk)
                    return grpc::Status::OK;
                // Nothing found and nothing missing means that no key was given, which is a bad
                // request and not an absent record.
                if (missing.empty())
                    return invalid("Give the id or the uuid of the record");
                return notFound("No " + tableName + " record " + missing.front().substr(0, 64));
            }
            // Some methods return the record itself and not a message around it.
            if (response->GetDescriptor() == table.type()) {
                response->CopyFrom(*found.front());
                return grpc::Status::OK;
            }
            const FieldDescriptor* one = fieldOfType(response->GetDescriptor(), table.type(), false);
            if (!one)
                return grpc::Status(grpc::StatusCode::INTERNAL, "no record field for " + tableName);
            response->GetReflection()->MutableMessage(response, one)->CopyFrom(*found.front());
            return grpc::Status::OK;
        }
        // In a list answer the keys that were not found are simply left out; the call still
        // succeeds.
        for (const Message* m : found)
            appendRecord(response, many, *m);
        return grpc::Status::OK;
    };
}

// Gives ids and uuids to the records nested in lists inside a message, at any depth. With top true
// the message's own id and uuid are left alone, since storeRecord sets those. A nested message
// that is not in a list is not entered.
void assignNestedIds(Store& store, Message* msg, std::int64_t now, bool top)
{
    const Descriptor* d = msg->GetDescriptor();
    const auto* r = msg->GetReflection();
    if (!top) {
        const FieldDescriptor* idf = d->FindFieldByName("id");
        // Zero or less marks a new line. A line that comes back with its id keeps it, so saving
        // the parent again does not renumber its lines.
        if (idf && idf->cpp_type() == FieldDescriptor::CPPTYPE_INT32 && !idf->is_repeated() && r->GetInt32(*msg, idf) <= 0) {
            // Ids are drawn under the message type's full name, so lines of one type ask for them
            // under the same name whichever record holds them.
            r->SetInt32(msg, idf, static_cast<std::int32_t>(store.allocate(d->full_name())));
            setTs(msg, "created_at", now);
        }
        if (const FieldDescriptor* uf = d->FindFieldByName("uuid");
            uf && uf->cpp_type() == FieldDescriptor::CPPTYPE_STRING && !uf->is_repeated() && r->GetString(*msg, uf).empty())
            r->SetString(msg, uf, newUuid());
    }
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        if (!f->is_repeated() || f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE || f->is_map())
            continue;
        // Wrappers and uuid messages are values, not records, and get no identity of their own.
        if (isWrapper(f->message_type()) || isUuidMessage(f->message_type()))
            continue;
        for (int k = 0; k < r->FieldSize(*msg, f); ++k)
            assignNestedIds(store, r->MutableRepeatedMessage(msg, f, k), now, false);
    }
}

// Completes a record and puts it into the table. A null before means a new record, which gets a
// key, a uuid and the active flag where they are missing. On success *stored, if asked for, points
// at the table's record.
grpc::Status storeRecord(Call& call, Table& table, std::unique_ptr<Message> record, const Message* before,
    const Message** stored)
{
    const std::int64_t now = call.now();
    if (!before) {
        if (!table.keyField().empty() && intOf(*record, table.keyField()) <= 0)
            setInt(record.get(), table.keyField(), table.allocateId());
        if (const FieldDescriptor* uf = fieldOf(*record, "uuid");
            uf && uf->cpp_type() == FieldDescriptor::CPPTYPE_STRING && strOf(*record, "uuid").empty())
            setStr(record.get(), "uuid", newUuid());
        // Only a flag that was not set becomes true.
        if (fieldOf(*record, "active") && !hasField(*record, "active"))
            setBool(record.get(), "active", true);
        // A new record is dated by the simulated clock even if the client sent a time of its own.
        setTs(record.get(), "created_at", now);
    } else if (tsOf(*record, "created_at") == 0 && tsOf(*before, "created_at") > 0) {
        // A client that leaves out created_at does not wipe it: the stored time is carried over.
        setTs(record.get(), "created_at", tsOf(*before, "created_at"));
    }
    setTs(record.get(), "updated_at", now);
    assignNestedIds(call.store(), record.get(), now);
    // Checked before put(), so a record that could not be found again never reaches the table.
    if (table.keyOf(*record).empty())
        return invalid("The " + table.name() + " record has no key");
    // The table owns the record from here on, so all changes to it have to be made above.
    const Message* s = table.put(std::move(record));
    if (stored)
        *stored = s;
    return grpc::Status::OK;
}

// Inserts or updates the records carried by a request. For each one it builds a full record, looks
// for the stored one it replaces, lets the prepare hook change or refuse it, and stores it; then
// the after hook runs and the answer is filled in whichever shape the response type has.
Handler upsertOp(const std::string& tableName, UpsertOptions options)
{
    return [tableName, options](Call& call, const Message& request, Message* response) -> grpc::Status {
        Table& table = call.store().table(tableName);
        // The records to write: a field of the table's type, or of a writable form of
        // it, or the request itself (CreateUserRequest).
        std::vector<const Message*> sources;
        const Descriptor* rd = request.GetDescriptor();
        // The order matters: a list of the table's type, a single field of that type, the first
        // message field that is not a wrapper (a writable form), and last the request itself.
        const FieldDescriptor* src = fieldOfType(rd, table.type(), true);
        if (!src)
            src = fieldOfType(rd, table.type(), false);
        if (!src) {
            for (int i = 0; i < rd->field_count() && !src; ++i)
                if (rd->field(i)->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && !isWrapper(rd->field(i)->message_type()))
                    src = rd->field(i);
        }
        const auto* rr = request.GetReflection();
        if (!src) {
            sources.push_back(&request);
        } else if (src->is_repeated()) {
            // An empty list is not refused: nothing is stored and the answer holds no records. An
            // unset single field is refused below.
            for (int i = 0; i < rr->FieldSize(request, src); ++i)
                sources.push_back(&rr->GetRepeatedMessage(request, src, i));
        } else if (rr->HasField(request, src)) {
            sources.push_back(&rr->GetMessage(request, src));
        } else {
            return invalid("The request carries no " + src->name());
        }

        std::vector<const Message*> stored;
        for (const Message* item : sources) {
            auto record = newMessage(table.type());
            copyByName(*item, record.get(), true);
            const Message* before = nullptr;
            if (!table.keyField().empty()) {
                const std::int64_t id = intOf(*item, table.keyField());
                // A positive id must name a stored record, so clients cannot choose ids for new
                // ones. With 0 the record is new unless its uuid is found below.
                if (id > 0) {
                    before = table.findId(id);
                    if (!before)
                        return notFound("No " + tableName + " record " + std::to_string(id));
                }
            } else if (!table.keyOf(*record).empty()) {
                // Tables without a numeric key field are matched by the key computed from the
                // record; no match means an insert.
                before = table.find(table.keyOf(*record));
            }
            if (!before && fieldOf(*item, "uuid")) {
                const std::string u = strOf(*item, "uuid");
                if (!u.empty()) {
                    if (fieldOf(*item, "uuid")->cpp_type() == FieldDescriptor::CPPTYPE_STRING && !isUuidText(u))
                        return invalid("Invalid uuid \"" + u.substr(0, 64) + "\"");
                    // Sending a record again with the same uuid but no id updates the first one
                    // and does not add a second. A uuid that is not found stays with the new
                    // record.
                    before = table.findBy("uuid", lower(u));
                }
            }
            if (before) {
                // A writable form keeps the stored fields that it does not carry.
                if (item->GetDescriptor() != table.type()) {
                    // The stored record is cloned and the item laid over it; the stored one stays
                    // untouched until put(), so the hook can compare old and new. An item of the
                    // table's own type replaces the whole record instead.
                    auto merged = cloneMessage(*before);
                    copyByName(*item, merged.get(), true);
                    record = std::move(merged);
                }
                // A record found by its uuid may have come without an id, and storeRecord
                // allocates keys for new records only. Without this copy the update would lose its
                // key.
                setInt(record.get(), table.keyField().empty() ? "id" : table.keyField(),
                    intOf(*before, table.keyField().empty() ? "id" : table.keyField()));
            }
            // Lookups lower the uuid they are given, so a stored one in upper case would never be
            // found.
            if (fieldOf(*record, "uuid") && fieldOf(*record, "uuid")->cpp_type() == FieldDescriptor::CPPTYPE_STRING)
                setStr(record.get(), "uuid", lower(strOf(*record, "uuid")));
            // Runs once the record is merged and has its old key, but before it is stored; a
            // refusal ends the call without putting this record.
            if (options.prepare) {
                grpc::Status st = options.prepare(call, *item, record.get(), before);
                if (!st.ok())
                    return st;
            }
            const Message* s = nullptr;
            grpc::Status st = storeRecord(call, table, std::move(record), before, &s);
            if (!st.ok())
                return st;
            stored.push_back(s);
        }
        // Runs once, with all records of the request stored, so it can work on the batch as a
        // whole.
        if (options.after) {
            grpc::Status st = options.after(call, stored);
            if (!st.ok())
                return st;
            // The hook may have changed the records; answer with what is stored now.
            for (auto& s : stored)
                s = table.find(table.keyOf(*s));
        }

        // The answer's shape is found by type, in order: the record itself, a list of records, one
        // record, a list of ids, or a flat message that shares field names with the record. When
        // several records were sent, the single shapes carry the first.
        if (response->GetDescriptor() == table.type()) {
            if (!stored.empty())
                response->CopyFrom(*stored.front());
            return grpc::Status::OK;
        }
        const Descriptor* out = response->GetDescriptor();
        if (const FieldDescriptor* many = fieldOfType(out, table.type(), true)) {
            for (const Message* s : stored)
                appendRecord(response, many, *s);
        } else if (const FieldDescriptor* one = fieldOfType(out, table.type(), false)) {
            if (!stored.empty())
                response->GetReflection()->MutableMessage(response, one)->CopyFrom(*stored.front());
        } else if (const FieldDescriptor* ids = out->FindFieldByName("ids"); ids && ids->is_repeated()) {
            for (const Message* s : stored)
                response->GetReflection()->AddInt32(response, ids, static_cast<std::int32_t>(intOf(*s, "id")));
        } else if (!stored.empty()) {
            for (int i = 0; i < out->field_count(); ++i) {
                const FieldDescriptor* f = out->field(i);
                // One plain field in common is enough to copy by name; a response that shares none
                // is left with its status only.
                if (f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE && !f->is_repeated() && fieldOf(*stored.front(), f->name()))
                    copyByName(*stored.front(), response, false);
            }
        }
        setStatusOk(response);
        return grpc::Status::OK;
    };
}

// Archives the named records, or removes them when erase is true. All keys are resolved before
// anything is changed, so one unknown key refuses the call with every record still as it was.
Handler archiveOp(const std::string& tableName, const std::string& requestField, bool erase)
{
    return [tableName, requestField, erase](Call& call, const Message& request, Message* response) -> grpc::Status {
        Table& table = call.store().table(tableName);
        const FieldDescriptor* f = fieldOf(request, requestField);
        if (!f)
            return grpc::Status(grpc::StatusCode::INTERNAL, "no field " + requestField + " in the request");
        std::vector<std::string> keys;
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
            for (const std::string& k : strsOf(request, requestField))
                keys.push_back(k);
        } else {
            // Table keys are text, so numeric ids are looked up in decimal form.
            for (std::int64_t id : intsOf(request, requestField))
                keys.push_back(std::to_string(id));
        }
        if (keys.empty())
            return invalid("Name the " + tableName + " records to " + (erase ? "remove" : "archive") + " in " + requestField);
        // Each record once: a key named twice (or an id and the uuid of the same record)
        // is handled the first time only.
        std::vector<std::string> resolved;
        std::set<std::string> seen;
        for (const std::string& k : keys) {
            // The table key is tried first. The uuid is tried only for request fields with "uuid"
            // in their name, so a wrong number is not looked up as a uuid.
            const Message* m = table.find(k);
            if (!m && requestField.find("uuid") != std::string::npos)
                m = table.findBy("uuid", lower(k));
            if (!m)
                return notFound("No " + tableName + " record " + k.substr(0, 64));
            std::string key = table.keyOf(*m);
            // insert() reports whether the key is new: ids 5, 5 and 8 leave 5 and 8 in resolved.
            if (seen.insert(key).second)
                resolved.push_back(std::move(key));
        }
        for (const std::string& k : resolved) {
            Message* m = table.edit(k);
            if (!m)
                continue;
            // A type without an "active" field cannot be marked as archived, so its records are
            // removed even when erase is false.
            const bool canArchive = fieldOf(*m, "active") != nullptr;
            if (erase || !canArchive) {
                table.erase(k);
                continue;
            }
            // The record stays in the table and can still be found by its key.
            setBool(m, "active", false);
            setTs(m, "archived_at", call.now());
            setTs(m, "updated_at", call.now());
        }
        setStatusOk(response);
        return grpc::Status::OK;
    };
}

Registry buildRegistry()
{
    Registry r;
    // Gives the path form that gRPC uses for a call, such as
    // "/customers.CustomersService/ListCustomers".
    auto P = [](const char* service, const char* method) { return std::string("/") + service + "/" + method; };

    // Plain lists, reads, writes and archives; the methods that need more are added
    // by the register functions below and replace these where both exist.
    r[P("accounts.AccountsService", "ListReasonCodes")] = listOp("reason_codes");
    r[P("commissions_subsidies.CommissionsSubsidiesService", "ListCommissionsSubsidies")] = listOp("commissions");
    r[P("customers.CustomersService", "ListCustomers")] = listOp("customers");
    r[P("customers.CustomersService", "GetCustomers")] = getOp("customers");
    // The second argument has to be the exact name of the request's field; a wrong name is not
    // noticed here but answers each call with INTERNAL.
    r[P("customers.CustomersService", "ArchiveCustomers")] = archiveOp("customers", "ids");
    r[P("delivery.DeliveryService", "GetInvoices")] = getOp("invoices");
    r[P("delivery.DeliveryService", "ListPayments")] = listOp("payments");
    r[P("delivery.DeliveryService", "GetPayments")] = getOp("payments");
    // True as the last argument removes the records for good instead of archiving them.
    r[P("delivery.DeliveryService", "ArchivePayment")] = archiveOp("payments", "uuid", true);
    r[P("delivery.DeliveryService", "ListCreditMemos")] = listOp("credit_memos");
    r[P("delivery.DeliveryService", "UpsertCreditMemo")] = upsertOp("credit_memos");
    r[P("delivery.DeliveryService", "ArchiveCreditMemo")] = archiveOp("credit_memos", "uuid", true);
    r[P("delivery.DeliveryService", "UpsertDeliveryOrder")] = upsertOp("delivery_orders");
    r[P("dex.DexService", "GetDex")] = getOp("dex_files");
    r[P("dex.DexService", "ListProviders")] = listOp("dex_providers");
    r[P("equipment.EquipmentService", "ListEquipment")] = listOp("equipment");
    r[P("equipment.EquipmentService", "ArchiveEquipments")] = archiveOp("equipment", "ids");
    r[P("help.HelpService", "UpsertEntry")] = upsertOp("help_entries");
    r[P("locations.LocationsService", "ListProductWarehousePlacements")] = listOp("warehouse_placements");
    r[P("locations.LocationsService", "UpsertProductWarehousePlacements")] = upsertOp("warehouse_placements");
    r[P("locations.LocationsService", "ListWarehouseInventories")] = listOp("warehouse_inventories");
    r[P("locations.LocationsService", "GetInventoryTransfer")] = getOp("inventory_transfers");
    r[P("locations.LocationsService", "ArchiveInventoryTransfer")] = archiveOp("inventory_transfers", "id");
    r[P("pick_orders.PickOrdersService", "GetPickOrder")] = getOp("pick_orders");
    r[P("products.ProductsService", "ArchiveProducts")] = archiveOp("products", "ids");
    r[P("products.ProductsService", "ListProductFamilies")] = listOp("product_families");
    r[P("products.ProductsService", "UpsertProductFamilies")] = upsertOp("product_families");
    r[P("products.ProductsService", "ArchiveProductFamilies")] = archiveOp("product_families", "product_family_ids");
    r[P("products.ProductsService", "ListProductImages")] = listOp("product_images");
    r[P("reports.ReportsService", "ListReportModels")] = listOp("report_models");
    r[P("reports.ReportsService", "UpsertPresets")] = upsertOp("report_presets");
    r[P("reports.ReportsService", "RemovePresets")] = archiveOp("report_presets", "ids", true);
    r[P("routes.RoutesService", "ListRoutes")] = listOp("routes");
    r[P("routes.RoutesService", "ArchiveRoutes")] = archiveOp("routes", "ids");
    r[P("routes.RoutesService", "UpsertScheduleRanges")] = upsertOp("schedule_ranges");
    r[P("routes.RoutesService", "DeleteScheduleRanges")] = archiveOp("schedule_ranges", "ids", true);
    r[P("users.UsersService", "ListUsers")] = listOp("users");
    r[P("users.UsersService", "ArchiveUsers")] = archiveOp("users", "ids");
    r[P("vendors.VendorsService", "ListVendors")] = listOp("vendors");
    r[P("vendors.VendorsService", "UpsertVendors")] = upsertOp("vendors");
    r[P("vendors.VendorsService", "ArchiveVendor")] = archiveOp("vendors", "id");
    r[P("vendors.VendorsService", "ListProducts")] = listOp("vendor_products");
    // Assigning a vendor's line to a catalogue product, or taking it off one, is for
    // administrators only; anyone may save the line's own texts.
    r[P("vendors.VendorsService", "UpsertProducts")] = upsertOp("vendor_products", {[](Call& call, const Message&, Message* rec, const Message* before) {
        // These casts hold only as long as the "vendor_products" table stores vendors::Product
        // records. before is null for a new line, and old is then null too.
        const auto* line = static_cast<const vendors::Product*>(rec);
        const auto* old = static_cast<const vendors::Product*>(before);
        const bool wasAssigned = old && old->has_product_id();
        const bool isAssigned = line->has_product_id();
        // No product to 7, 7 to none and 7 to 9 are changes; 7 to 7 is not. A new line that
        // already names a product counts as an assignment, since it had none before.
        const bool changed = wasAssigned != isAssigned || (isAssigned && old && old->product_id().value() != line->product_id().value());
        // The role is asked for only when the assignment changes, so saving a line with the same
        // product needs no special role.
        if (changed && std::find(call.roles.begin(), call.roles.end(), "admin") == call.roles.end())
            return grpc::Status(grpc::StatusCode::PERMISSION_DENIED, "Only administrators assign vendor products to products");
        return grpc::Status::OK;
    }});
    r[P("vendors.VendorsService", "DeleteProducts")] = archiveOp("vendor_products", "vendor_product_ids", true);
    r[P("vendors.VendorsService", "ListPurchaseOrders")] = listOp("purchase_orders");
    r[P("vendors.VendorsService", "GetPurchaseOrder")] = getOp("purchase_orders");
    r[P("vendors.VendorsService", "ArchivePurchaseOrder")] = archiveOp("purchase_orders", "id");
    r[P("vendors.VendorsService", "ListReceipts")] = listOp("receipts");
    r[P("vendors.VendorsService", "GetReceipt")] = getOp("receipts");
    r[P("vendors.VendorsService", "ArchiveReceipt")] = archiveOp("receipts", "id");
    r[P("visits.VisitsService", "AbandonedCountOperations")] = listOp("count_operations");
    r[P("visits.VisitsService", "DeleteAbandonedCountOperations")] = archiveOp("count_operations", "uuid", true);

    // The calls have to stay below the plain entries: assigning to a path again keeps the last
    // handler, so moved up they would be overwritten.
    registerAccountsHandlers(r);
    registerCommissionsSubsidiesHandlers(r);
    registerCustomersHandlers(r);
    registerDeliveryHandlers(r);
    registerDexHandlers(r);
    registerEquipmentHandlers(r);
    registerHelpHandlers(r);
    registerLocationsHandlers(r);
    registerPickOrdersHandlers(r);
    registerProductsHandlers(r);
    registerReportGeneratorHandlers(r);
    registerReportsHandlers(r);
    registerRoutesHandlers(r);
    registerServiceCallsHandlers(r);
    registerTaxesHandlers(r);
    registerUsersHandlers(r);
    registerVendorsHandlers(r);
    registerVisitsHandlers(r);
    return r;
}

} // namespace olp::sim
