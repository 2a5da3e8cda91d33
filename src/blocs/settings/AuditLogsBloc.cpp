/*
 * Turns the raw audit-log messages into the list the actions log shows and steers which month is
 * loaded. A date range written to selectedDates_ becomes request parameters, and loadAuditLogs()
 * asks the backend for them. The answer does not return through that call's future: it arrives on
 * the backend's audit-log stream, is joined with the users in makeAuditEntries() and is published
 * as entries_. Vendors and points of sale are read as they stand at the moment of joining. Two
 * shared counters, latestLoad_ and answers_, decide whether a failed load may still change the
 * flags.
 */
#include "blocs/settings/AuditLogsBloc.h"

#include <algorithm>
#include <unordered_map>

#include "blocs/settings/AuditLogTexts.h"
#include "clients/Ridozudo.h"
#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIServiceCall.h"
#include "models/UIUser.h"
#include "utils/Logger.h"

namespace olp {

using namespace Qt::StringLiterals;

// The future of loadAuditLogs carries only success or failure; the messages themselves come
// through the auditLogs stream taken here, so both must belong to the same client.
AuditLogsBackend AuditLogsBackend::ridozudo()
{
    AuditLogsBackend b;
    auto& r = Ridozudo::instance();
    b.auditLogs = r.auditLogs.stream();
    b.users = r.users.stream();
    b.vendors = r.vendors.stream();
    b.loadAuditLogs = [](const AuditLogRequestParams& params) { return Ridozudo::instance().loadAuditLogs(params); };
    return b;
}

namespace {

// The id may be held as text or as a number: " 42 " and 42 both give 42, while a text such as "4x"
// gives none and the entry then goes without a point of sale.
std::optional<int> auditSkuLocationId(const Json& data)
{
    const Json& v = data[u"sku_location_id"_s];
    if (v.isString()) {
        bool ok = false;
        const int id = v.toString().trimmed().toInt(&ok);
        return ok ? std::optional<int>(id) : std::nullopt;
    }
    if (const auto id = v.toInteger())
        return static_cast<int>(*id);
    return std::nullopt;
}

} // namespace

// The three maps may be null: the entry is still made, only without the vendor title, user or
// point of sale that the map would have given.
UIAuditLogList makeAuditEntries(const std::vector<Shared<accounts::AuditLog>>& logs, const SharedIdMap<users::User>& users,
                                const SharedIdMap<vendors::Vendor>& vendors, const AuditPosesBySkuLocationId& posesBySkuLocationId)
{
    UIAuditLogList out;
    out.reserve(logs.size());
    // Holds vendors by reference, which is enough because it is used only during this call. A null
    // map and an unknown id both give none.
    const auto vendorTitle = [&vendors](std::int64_t id) -> std::optional<QString> {
        if (vendors)
            if (const auto v = vendors->value(static_cast<int>(id)))
                return qs(v->title());
        return std::nullopt;
    };
    // The users by id, each copied once however many entries it made.
    std::unordered_map<int, std::optional<users::User>> usersById;
    for (const auto& log : logs) {
        if (!log)
            continue;
        QString error;
        auto parsed = Json::parse(QString::fromStdString(log->data()), &error);
        if (!parsed || !parsed->isObject()) {
            // One unreadable entry costs only itself.
            consolePrint(u"AuditLogsBloc.combinedUIAuditLog Error=("_s + (parsed ? u"the data is no JSON object"_s : error) + u") in "_s
                         + qs(log->uuid()));
            continue;
        }
        const QString kind = qs(log->kind());
        // Checked ahead of entryFor so that the skipped entry leaves a console line; other kinds
        // that are left out go silently.
        if (kind == u"MERGE_PRODUCTS"_s) {
            consolePrint(u"AuditLog MERGE PRODUCTS=("_s + qs(log->uuid()) + u")"_s);
            continue;
        }
        auto entry = auditlogs::entryFor(kind, *parsed, log->changed(), vendorTitle);
        if (!entry)
            continue;
        // Stays empty unless the map is there, the data has a readable id and the map knows that
        // id.
        std::optional<PosDetail> detail;
        if (posesBySkuLocationId)
            if (const auto id = auditSkuLocationId(*parsed))
                if (const auto pos = posesBySkuLocationId->value(*id)) {
                    // The list of equipment codes starts empty and is filled below, so a point of
                    // sale without equipment keeps an empty list.
                    PosDetail d{pos->title, pos->code, pos->serialNumber, {}};
                    if (pos->equipment)
                        for (const auto& e : *pos->equipment)
                            d.equipment << qs(e.code());
                    detail = std::move(d);
                }
        auto known = usersById.find(log->user_id());
        if (known == usersById.end()) {
            // A user that is not found is remembered as empty too, so a second entry with the same
            // user id does not search the map again.
            std::optional<users::User> user;
            if (users)
                if (const auto u = users->value(log->user_id()))
                    user = *u;
            known = usersById.emplace(log->user_id(), std::move(user)).first;
        }
        // entryFor and auditSkuLocationId both read the parsed object, so they have to run before
        // it is moved into the entry below.
        const std::optional<users::User>& user = known->second;
        // The entry takes the decoded object itself: nothing else holds it any more.
        out.push_back(std::make_shared<UIAuditLog>(UIAuditLog::fromGrpc(*log, std::move(parsed->asObject()), kind, std::move(entry->title), user,
                                                                        std::move(entry->text), std::move(entry->type), std::move(detail))));
    }
    // Stable, so entries of the same second keep the order they came in: times 100, 300, 100
    // become 300, then the first 100, then the second.
    std::stable_sort(out.begin(), out.end(), [](const UIAuditLogPtr& a, const UIAuditLogPtr& b) {
        return a->createdAtSeconds > b->createdAtSeconds;
    });
    return out;
}

// The date is taken without conversion to local time, so a UTC start of 1 May counts as May even
// where the local date is still 30 April. From January 2024, step 1 gives 1 to 29 February 2024
// and step -1 gives 1 to 31 December 2023.
std::pair<QDateTime, QDateTime> auditLogMonthRange(const QDateTime& from, int step)
{
    const QDate held = from.date();
    const QDate first = QDate(held.year(), held.month(), 1).addMonths(step);
    const QDate last(first.year(), first.month(), first.daysInMonth());
    return {QDateTime(first, QTime(0, 0, 0), Qt::LocalTime), QDateTime(last, QTime(23, 59, 59), Qt::LocalTime)};
}

AuditLogsBloc::AuditLogsBloc(AuditLogsBackend backend) : backend_(std::move(backend))
{
    // The seeded month makes the first request parameters through the pipe below.
    const AuditLogRequestParams seed = AuditLogRequestParams::defaultParams();
    selectedDates_.add({*seed.from, *seed.to});
    isLoading_.add(true);
    loadFailed_.add(false);
    if (backend_.users)
        subscriptions_ += backend_.users->listen([this](const SharedIdMap<users::User>& map) { users_.add(map); });
    if (backend_.auditLogs)
        subscriptions_ += backend_.auditLogs->listen([this](const SharedList<accounts::AuditLog>& list) {
            // An answer ends a failure that was shown.
            ++*answers_;
            if (loadFailed_.valueOr(false))
                loadFailed_.add(false);
            auditLogs_.add(list);
        });
    if (backend_.vendors)
        subscriptions_ += backend_.vendors->listen([this](const SharedIdMap<vendors::Vendor>& map) { vendors_.add(map); });
    // Runs again when either the logs or the users change, and not before both have a value.
    subscriptions_ += rx::combineLatest(auditLogs_, users_, [](const SharedList<accounts::AuditLog>& logs, const SharedIdMap<users::User>& users) {
                          return std::make_pair(logs, users);
                      }).listen([this](const std::pair<SharedList<accounts::AuditLog>, SharedIdMap<users::User>>& in) {
        isLoading_.add(true);
        const std::size_t n = in.first ? in.first->size() : 0;
        consolePrint(u"UIAuditLog combined "_s + QString::number(n) + u" record(s)"_s);
        // Stands in for a null list, which gives an empty list of entries.
        static const std::vector<Shared<accounts::AuditLog>> none;
        auto list = makeAuditEntries(in.first ? *in.first : none, in.second, vendors_.valueOr({}), posBySkuLocationId_.valueOr({}));
        // Ends the wait that new request parameters began; the flag falls before the new entries
        // are published.
        isLoading_.add(false);
        entries_.add(std::move(list));
    });
    subscriptions_ += selectedDates_.listen([this](const std::pair<QDateTime, QDateTime>& range) {
        AuditLogRequestParams p;
        p.from = range.first;
        p.to = range.second;
        requestParams_.add(p);
    });
    subscriptions_ += requestParams_.listen([this](const AuditLogRequestParams&) { isLoading_.add(true); });
}

AuditLogsBloc::~AuditLogsBloc() = default;

void AuditLogsBloc::inPosesBySkuLocationId(const AuditPosesBySkuLocationId& poses)
{
    posBySkuLocationId_.add(poses);
}

void AuditLogsBloc::inProducts(const std::vector<std::shared_ptr<UIProduct>>& products)
{
    products_.add(products);
}

void AuditLogsBloc::inServiceCalls(const std::vector<std::shared_ptr<UIServiceCall>>& calls)
{
    serviceCalls_.add(calls);
}

void AuditLogsBloc::inReceipts(const std::vector<std::shared_ptr<UIReceipt>>& receipts)
{
    receipts_.add(receipts);
}

// These feed getUserById() only. The users joined into the entries are those of the backend stream
// in users_.
void AuditLogsBloc::inUsers(const std::vector<std::shared_ptr<UIUser>>& users)
{
    uiUsers_.add(users);
}

void AuditLogsBloc::selectedFromToDate(const QDateTime& from, const QDateTime& to)
{
    selectedDates_.add({from, to});
}

// Counts from the month of the range's start, whatever its end: with May shown, -1 selects 1 April
// 00:00:00 to 30 April 23:59:59.
void AuditLogsBloc::moveMonth(int step)
{
    const auto range = auditLogMonthRange(selectedDates_.valueOr({}).first, step);
    selectedFromToDate(range.first, range.second);
}

void AuditLogsBloc::refresh()
{
    const AuditLogRequestParams p = AuditLogRequestParams::defaultParams();
    selectedFromToDate(*p.from, *p.to);
}

// Writing the unchanged range is enough, since each write makes new request parameters. Unlike
// refresh(), this keeps the month shown.
void AuditLogsBloc::tryAgain()
{
    const auto range = selectedDates_.valueOr({});
    selectedFromToDate(range.first, range.second);
}

void AuditLogsBloc::loadAuditLogs(const AuditLogRequestParams& params)
{
    if (!backend_.loadAuditLogs)
        return;
    // Each load takes the next number. If load 1 fails after load 2 has started, the counter holds
    // 2 and the failure of load 1 is ignored.
    const std::uint64_t load = ++*latestLoad_;
    // The callbacks hold weak counters and no pointer to the bloc. Once the bloc is gone lock()
    // gives null, and a late failure does nothing.
    std::weak_ptr<std::uint64_t> latest = latestLoad_;
    rx::BehaviorSubject<bool> loading = isLoading_;
    rx::BehaviorSubject<bool> failed = loadFailed_;
    // Lowered before the backend is called, so that a failure reported at once is not wiped out
    // again.
    if (failed.valueOr(false))
        failed.add(false);
    // A failed latest load ends the wait and says so: an empty month is not a failure. An
    // answer that reached the log after it started is shown instead.
    std::weak_ptr<std::uint64_t> answers = answers_;
    // With 3 answers at the start, a list arriving meanwhile makes it 4, and a failure after that
    // no longer raises the flag over the entries shown.
    const std::uint64_t answersAtStart = *answers_;
    auto fail = [latest, load, loading, failed, answers, answersAtStart]() mutable {
        const auto l = latest.lock();
        const auto a = answers.lock();
        if (!l || *l != load || !a || *a != answersAtStart)
            return;
        loading.add(false);
        failed.add(true);
    };
    // A result of false and an error end the same way. After true, the flags are left to the
    // stream listeners set up in the constructor.
    backend_.loadAuditLogs(params).then(
        [fail](bool published) mutable {
            // The entries came with the answer.
            if (!published)
                fail();
        },
        [fail](const rx::Error&) mutable { fail(); });
}

std::shared_ptr<UIPos> AuditLogsBloc::getPosBySkuLocId(int skuLocationId) const
{
    const auto map = posBySkuLocationId_.valueOr({});
    return map ? map->value(skuLocationId) : nullptr;
}

// Gives a copy of the cached vendor, so the caller's value does not follow later changes of the
// map.
std::optional<vendors::Vendor> AuditLogsBloc::getVendorById(std::int64_t id) const
{
    const auto map = vendors_.valueOr({});
    if (map)
        if (const auto v = map->value(static_cast<int>(id)))
            return *v;
    return std::nullopt;
}

std::shared_ptr<UIProduct> AuditLogsBloc::getProductById(int id) const
{
    for (const auto& p : products_.valueOr({}))
        if (p && p->id == id)
            return p;
    return nullptr;
}

// Searches product by product and returns the first one that holds the SKU; null products and null
// SKUs are passed over.
std::shared_ptr<UIProduct> AuditLogsBloc::getProductBySkuId(int skuId) const
{
    for (const auto& p : products_.valueOr({}))
        if (p)
            for (const auto& sku : p->skus)
                if (sku && sku->id() == skuId)
                    return p;
    return nullptr;
}

std::shared_ptr<UIServiceCall> AuditLogsBloc::getServiceCallById(int id) const
{
    for (const auto& c : serviceCalls_.valueOr({}))
        if (c && c->id == id)
            return c;
    return nullptr;
}

std::shared_ptr<UIUser> AuditLogsBloc::getUserById(int id) const
{
    for (const auto& u : uiUsers_.valueOr({}))
        if (u && u->id == id)
            return u;
    return nullptr;
}

} // namespace olp
