#include "SeedLoader.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <google/protobuf/util/json_util.h>

#include "Calendar.h"
#include "Handlers.h"

namespace olp::sim {

namespace {

std::string keyFieldOf(const std::string& table)
{
    if (table == "locations" || table == "inventories")
        return "sku_location_id";
    if (table == "help_entries")
        return "key";
    if (table == "reason_codes")
        return "code";
    if (table == "report_models")
        return "name";
    if (table == "count_operations")
        return "uuid";
    return "id";
}

QDate shiftDate(const QDate& d, qint64 days)
{
    return d.addDays(days);
}

// How the seed's times move to today. A Timestamp at midnight UTC is a day value (a planned
// date, an order date) and moves by whole days. Any other Timestamp is a moment; it keeps the
// wall time it has in the zone the seed was written in (the account's) and takes it in the
// local zone of the process, on the day moved. So a visit written at 7:40 of the anchor day
// falls at 7:40 of the same local day whatever the zone, and the day the application shows
// as today holds today's records at every hour.
class TimeShift {
public:
    TimeShift(qint64 days, QTimeZone writtenIn) : days_(days), writtenIn_(std::move(writtenIn)) {}
    qint64 days() const { return days_; }

    std::int64_t moved(std::int64_t seconds)
    {
        if (dayNumber(seconds) * 86400 == seconds)
            return seconds + days_ * 86400;
        const std::int64_t wall = seconds + writtenOffset(dayNumber(seconds)) + days_ * 86400;
        return wall - localOffset(dayNumber(wall));
    }

private:
    static std::int64_t dayNumber(std::int64_t seconds) { return (seconds - (((seconds % 86400) + 86400) % 86400)) / 86400; }
    static QDateTime noonOf(std::int64_t day, const QTimeZone& zone) { return QDateTime::fromSecsSinceEpoch(day * 86400 + 43200, zone); }

    // The zones' offsets from UTC at noon of the day (a moment near a change of the clocks
    // may land an hour off; the demo has no records at those hours).
    int writtenOffset(std::int64_t day)
    {
        auto it = writtenOffsets_.find(day);
        if (it == writtenOffsets_.end())
            it = writtenOffsets_.emplace(day, noonOf(day, writtenIn_).offsetFromUtc()).first;
        return it->second;
    }
    int localOffset(std::int64_t day)
    {
        auto it = localOffsets_.find(day);
        if (it == localOffsets_.end())
            it = localOffsets_.emplace(day, QDateTime::fromSecsSinceEpoch(day * 86400 + 43200, Qt::LocalTime).offsetFromUtc()).first;
        return it->second;
    }

    qint64 days_;
    QTimeZone writtenIn_;
    std::map<std::int64_t, int> writtenOffsets_;
    std::map<std::int64_t, int> localOffsets_;
};

void shiftTimes(Message* msg, TimeShift& shift)
{
    const qint64 days = shift.days();
    static const QRegularExpression dateRe(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})(T.*)?$"));
    const Descriptor* d = msg->GetDescriptor();
    const auto* r = msg->GetReflection();
    if (isTimestamp(d)) {
        const FieldDescriptor* s = d->FindFieldByName("seconds");
        const std::int64_t v = r->GetInt64(*msg, s);
        if (v != 0)
            r->SetInt64(msg, s, shift.moved(v));
        return;
    }
    if (d->field_count() == 3 && d->FindFieldByName("year") && d->FindFieldByName("month") && d->FindFieldByName("day")) {
        const int y = static_cast<int>(intOf(*msg, "year"));
        if (y > 1970 && y < 2100) {
            QDate date(y, static_cast<int>(intOf(*msg, "month")), static_cast<int>(intOf(*msg, "day")));
            if (date.isValid()) {
                date = shiftDate(date, days);
                setInt(msg, "year", date.year());
                setInt(msg, "month", date.month());
                setInt(msg, "day", date.day());
            }
        }
        return;
    }
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (f->is_map())
                continue;
            if (f->is_repeated()) {
                for (int k = 0; k < r->FieldSize(*msg, f); ++k)
                    shiftTimes(r->MutableRepeatedMessage(msg, f, k), shift);
            } else if (r->HasField(*msg, f)) {
                shiftTimes(r->MutableMessage(msg, f), shift);
            }
        } else if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING && !f->is_repeated() && r->HasField(*msg, f)) {
            const QString text = QString::fromStdString(r->GetString(*msg, f));
            const auto m = dateRe.match(text);
            if (!m.hasMatch())
                continue;
            QDate date = QDate::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd"));
            if (!date.isValid() || date.year() >= 2100)
                continue;
            r->SetString(msg, f, QString(shiftDate(date, days).toString(QStringLiteral("yyyy-MM-dd")) + m.captured(2)).toStdString());
        }
    }
}

// Calls `visit` with every moment of a message (a Timestamp that is not a day value), its
// own and those of the messages it holds (maps aside, as the shift leaves them).
void forEachMoment(Message* msg, const std::function<void(std::int64_t&)>& visit)
{
    const Descriptor* d = msg->GetDescriptor();
    const auto* r = msg->GetReflection();
    if (isTimestamp(d)) {
        const FieldDescriptor* s = d->FindFieldByName("seconds");
        std::int64_t v = r->GetInt64(*msg, s);
        if (v == 0 || v % 86400 == 0)
            return;
        const std::int64_t before = v;
        visit(v);
        if (v != before)
            r->SetInt64(msg, s, v);
        return;
    }
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        if (f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE || f->is_map())
            continue;
        if (f->is_repeated()) {
            for (int k = 0; k < r->FieldSize(*msg, f); ++k)
                forEachMoment(r->MutableRepeatedMessage(msg, f, k), visit);
        } else if (r->HasField(*msg, f)) {
            forEachMoment(r->MutableMessage(msg, f), visit);
        }
    }
}

// The demo's records of today keep the wall times they were written with, so before their
// hours (early in the day, or with the server's clock in another zone than the seed's) some
// would lie after "now". The stand-in never dates a record after its clock: the moments of
// today still to come are drawn, in their order, into the time between the latest moment
// already past (local midnight when there is none) and now. Moments already past, later
// days (planned work) and day values stay as they are.
void keepTodayInThePast(olp_sim::Seed* seed, std::int64_t now)
{
    const QDate today = localDateOf(now);
    const std::int64_t start = QDateTime(today, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    const std::int64_t end = QDateTime(today.addDays(1), QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch();
    std::int64_t past = start;
    std::int64_t latest = now;
    forEachMoment(seed, [&](std::int64_t& t) {
        if (t < start || t >= end)
            return;
        if (t <= now)
            past = std::max(past, t);
        latest = std::max(latest, t);
    });
    if (latest <= now)
        return;
    forEachMoment(seed, [&](std::int64_t& t) {
        if (t <= now || t >= end)
            return;
        // Rounded up: a moment still to come stays after those already past.
        t = past + ((t - past) * (now - past) + (latest - past) - 1) / (latest - past);
        if (t % 86400 == 0 && t > past)
            --t; // a moment, not a day value
    });
}

// The "date_range" of a report preset's query (milliseconds since the epoch) moves with
// the other dates; the rest of the query text stays as it was written.
void shiftPresetRanges(olp_sim::Seed* seed, TimeShift& shift)
{
    static const QRegularExpression rangeRe(QStringLiteral("(\"date_range\":\\{\"start\":)(-?\\d+)(,\"end\":)(-?\\d+|null)"));
    for (auto& preset : *seed->mutable_report_presets()) {
        const QString query = QString::fromStdString(preset.query());
        const auto m = rangeRe.match(query);
        if (!m.hasMatch())
            continue;
        auto movedMs = [&shift](const QString& ms) {
            const qint64 v = ms.toLongLong();
            const qint64 seconds = v / 1000;
            return QString::number(shift.moved(seconds) * 1000 + (v - seconds * 1000));
        };
        QString end = m.captured(4);
        if (end != QLatin1String("null"))
            end = movedMs(end);
        const QString replaced = m.captured(1) + movedMs(m.captured(2)) + m.captured(3) + end;
        preset.set_query(QString(query.left(m.capturedStart(0)) + replaced + query.mid(m.capturedEnd(0))).toStdString());
    }
}

// A saved result table keeps its dates as the table showed them, "MMM dd" or "MMM dd HH:mm",
// without a year: they move by the same days as the rest, read as the last such day up to
// the day the seed was written for, so a snapshot's rows stay on the days around its own date.
void shiftSnapshotDateTexts(olp_sim::Seed* seed, const QDate& anchor, qint64 days)
{
    if (days == 0)
        return;
    static const QRegularExpression dayRe(QStringLiteral("\\b(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) (\\d{2})\\b"));
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const auto moved = [&](const std::string& text) {
        const QString in = QString::fromStdString(text);
        QString out;
        qsizetype at = 0;
        for (auto it = dayRe.globalMatch(in); it.hasNext();) {
            const auto m = it.next();
            QDate written = english.toDate(m.captured(1) + QLatin1Char(' ') + m.captured(2) + QLatin1Char(' ') + QString::number(anchor.year()),
                                           QStringLiteral("MMM dd yyyy"));
            // A table saved by then shows no day after it: a later day of that year is of the year before.
            if (written.isValid() && written > anchor)
                written = written.addYears(-1);
            out += in.mid(at, m.capturedStart(0) - at);
            out += written.isValid() ? english.toString(written.addDays(days), QStringLiteral("MMM dd")) : m.captured(0);
            at = m.capturedEnd(0);
        }
        out += in.mid(at);
        return out.toStdString();
    };
    for (auto& snapshot : *seed->mutable_report_snapshots()) {
        snapshot.set_description(moved(snapshot.description()));
        snapshot.set_data(moved(snapshot.data()));
    }
}

// Counters of nested ids start above the ids the seed already uses.
void raiseCounters(Store& store, const Message& msg, bool top)
{
    const Descriptor* d = msg.GetDescriptor();
    const auto* r = msg.GetReflection();
    if (!top) {
        const FieldDescriptor* idf = d->FindFieldByName("id");
        if (idf && !idf->is_repeated() && idf->cpp_type() == FieldDescriptor::CPPTYPE_INT32)
            store.ensureCounterAbove(d->full_name(), r->GetInt32(msg, idf));
    }
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        if (f->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE || f->is_map() || isWrapper(f->message_type())
            || isTimestamp(f->message_type()))
            continue;
        if (f->is_repeated()) {
            for (int k = 0; k < r->FieldSize(msg, f); ++k)
                raiseCounters(store, r->GetRepeatedMessage(msg, f, k), false);
        } else if (r->HasField(msg, f)) {
            raiseCounters(store, r->GetMessage(msg, f), false);
        }
    }
}

// The seed names the image storage as "@images@" in addresses (product images, visit
// photos, videos, signatures and service-call photos); it becomes the storage's base address.
void resolveImageAddresses(Message* msg, const std::string& base)
{
    static const std::string kMark = "@images@";
    const Descriptor* d = msg->GetDescriptor();
    const auto* r = msg->GetReflection();
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
            if (f->is_map() || isWrapper(f->message_type()) || isTimestamp(f->message_type()))
                continue;
            if (f->is_repeated()) {
                for (int k = 0; k < r->FieldSize(*msg, f); ++k)
                    resolveImageAddresses(r->MutableRepeatedMessage(msg, f, k), base);
            } else if (r->HasField(*msg, f)) {
                resolveImageAddresses(r->MutableMessage(msg, f), base);
            }
        } else if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING && f->type() == FieldDescriptor::TYPE_STRING && f->is_repeated()) {
            // A list of addresses (a service call's photos).
            for (int k = 0; k < r->FieldSize(*msg, f); ++k) {
                const std::string text = r->GetRepeatedString(*msg, f, k);
                if (text.rfind(kMark, 0) == 0)
                    r->SetRepeatedString(msg, f, k, base + text.substr(kMark.size()));
            }
        } else if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING && f->type() == FieldDescriptor::TYPE_STRING
            && r->HasField(*msg, f)) {
            const std::string text = r->GetString(*msg, f);
            if (text.rfind(kMark, 0) == 0)
                r->SetString(msg, f, base + text.substr(kMark.size()));
        }
    }
}

} // namespace

bool readSeedFile(const std::string& path, olp_sim::Seed* seed, std::string* error)
{
    QFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::ReadOnly)) {
        *error = "cannot read the data file " + path;
        return false;
    }
    const QByteArray text = f.readAll();
    // Parsing the demo account is most of a start; a process that starts the stand-in again
    // and again (as the test programs do) parses the same file once. The whole text is
    // compared, so a file written anew is parsed anew.
    static std::mutex lastMutex;
    static std::string lastPath;
    static QByteArray lastText;
    static olp_sim::Seed lastSeed;
    {
        std::lock_guard lock(lastMutex);
        if (!lastText.isNull() && lastPath == path && lastText == text) {
            *seed = lastSeed;
            return true;
        }
    }
    google::protobuf::util::JsonParseOptions opts;
    opts.ignore_unknown_fields = false;
    auto st = google::protobuf::util::JsonStringToMessage(text.toStdString(), seed, opts);
    if (!st.ok()) {
        *error = "the data file " + path + " is not a valid account: " + std::string(st.message());
        return false;
    }
    std::lock_guard lock(lastMutex);
    lastPath = path;
    lastText = text;
    lastSeed = *seed;
    return true;
}

bool writeSeedFile(const std::string& path, const olp_sim::Seed& seed, std::string* error)
{
    // One record a line, so that the file reads and diffs well.
    google::protobuf::util::JsonPrintOptions opts;
    std::string text = "{\n";
    const Descriptor* d = olp_sim::Seed::descriptor();
    const auto* r = seed.GetReflection();
    bool first = true;
    for (int i = 0; i < d->field_count(); ++i) {
        const FieldDescriptor* f = d->field(i);
        if (f->is_repeated() ? r->FieldSize(seed, f) == 0 : !r->HasField(seed, f))
            continue;
        text += first ? " \"" : ",\n \"";
        first = false;
        text += f->json_name() + "\": ";
        std::string one;
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
            text += "\"" + r->GetString(seed, f) + "\"";
            continue;
        }
        if (!f->is_repeated()) {
            (void)google::protobuf::util::MessageToJsonString(r->GetMessage(seed, f), &one, opts);
            text += one;
            continue;
        }
        text += "[\n";
        for (int k = 0; k < r->FieldSize(seed, f); ++k) {
            one.clear();
            auto st = google::protobuf::util::MessageToJsonString(r->GetRepeatedMessage(seed, f, k), &one, opts);
            if (!st.ok()) {
                *error = std::string(st.message());
                return false;
            }
            text += "  " + one + (k + 1 < r->FieldSize(seed, f) ? ",\n" : "\n");
        }
        text += " ]";
    }
    text += "\n}\n";
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *error = "cannot write " + path;
        return false;
    }
    file.write(text.data(), static_cast<qint64>(text.size()));
    return true;
}

void createTables(Store& store)
{
    const Descriptor* seed = olp_sim::Seed::descriptor();
    store.add("account", accounts::Account::descriptor());
    store.add("users", users::User::descriptor());
    for (int i = 0; i < seed->field_count(); ++i) {
        const FieldDescriptor* f = seed->field(i);
        if (!f->is_repeated() || f->name() == "users" || f->name() == "images")
            continue;
        if (f->name() == "warehouse_placements") {
            store.add(f->name(), f->message_type(), "", [](const Message& m) {
                return std::to_string(intOf(m, "warehouse_id")) + ":" + std::to_string(intOf(m, "product_id"));
            });
            continue;
        }
        store.add(f->name(), f->message_type(), keyFieldOf(f->name()));
    }
}

// After the shift a schedule item's day count starts on the Sunday on or before its range
// start again (UTC midnight), and its day in cycle moves forward by as many days, so its
// planned dates stay where the shift put them; the stop sequences follow their weekdays.
static void keepScheduleWeekdays(olp_sim::Seed* seed, qint64 days)
{
    for (auto& route : *seed->mutable_routes()) {
        for (auto& item : *route.mutable_schedule()) {
            const int cycle = 7 * item.weeks_in_rotation();
            if (cycle <= 0 || !item.has_range_start() || item.range_start().year() <= 1970 || item.range_start().year() >= 2100)
                continue;
            const QDate first(item.range_start().year(), item.range_start().month(), item.range_start().day());
            if (!first.isValid())
                continue;
            const QDate sunday = first.addDays(-(first.dayOfWeek() % 7));
            const std::int64_t newStart = QDateTime(sunday, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch();
            const std::int64_t moved = (item.start_date().seconds() - newStart) / 86400;
            item.set_day_in_cycle(static_cast<int>(((item.day_in_cycle() + moved) % cycle + cycle) % cycle));
            item.mutable_start_date()->set_seconds(newStart);
            item.mutable_start_date()->set_nanos(0);
        }
        for (auto& sequence : *route.mutable_location_sequences()) {
            const int dow = sequence.day_of_week();
            if (dow < 1 || dow > 7)
                continue;
            sequence.set_day_of_week(static_cast<int>(((dow - 1 + days) % 7 + 7) % 7) + 1);
        }
    }
}

bool loadSeed(const olp_sim::Seed& original, Env& env, std::int64_t now, std::string* error)
{
    olp_sim::Seed seed = original;
    const QDate anchor = QDate::fromString(QString::fromStdString(seed.anchor_date()), QStringLiteral("yyyy-MM-dd"));
    if (seed.has_anchor_date() && !anchor.isValid()) {
        *error = "anchor_date must be a \"yyyy-MM-dd\" date";
        return false;
    }
    if (anchor.isValid()) {
        QTimeZone writtenIn(QByteArray::fromStdString(seed.account().time_zone()));
        TimeShift shift(anchor.daysTo(localDateOf(now)), writtenIn.isValid() ? writtenIn : QTimeZone::utc());
        const std::string keep = seed.anchor_date();
        shiftTimes(&seed, shift);
        shiftPresetRanges(&seed, shift);
        shiftSnapshotDateTexts(&seed, anchor, anchor.daysTo(localDateOf(now)));
        keepScheduleWeekdays(&seed, anchor.daysTo(localDateOf(now)));
        keepTodayInThePast(&seed, now);
        seed.set_anchor_date(keep);
    }

    Store& store = env.store;
    std::lock_guard lock(store.mutex());
    if (!seed.has_account()) {
        *error = "the data file has no account";
        return false;
    }
    store.table("account").put(std::make_unique<accounts::Account>(seed.account()));
    for (const auto& u : seed.users()) {
        store.table("users").put(std::make_unique<users::User>(u.user()));
        env.credentials[u.user().id()] = SeedUserRecord{u.email(), u.password_hash()};
    }
    for (const auto& img : seed.images())
        env.imageColors[img.name()] = img.color();

    const Descriptor* sd = olp_sim::Seed::descriptor();
    const auto* r = seed.GetReflection();
    for (int i = 0; i < sd->field_count(); ++i) {
        const FieldDescriptor* f = sd->field(i);
        if (!f->is_repeated() || f->name() == "users" || !store.hasTable(f->name()))
            continue;
        Table& t = store.table(f->name());
        for (int k = 0; k < r->FieldSize(seed, f); ++k) {
            const Message& m = r->GetRepeatedMessage(seed, f, k);
            raiseCounters(store, m, true);
            auto rec = cloneMessage(m);
            if (f->name() == "product_images" || f->name() == "visits" || f->name() == "locations" || f->name() == "service_calls")
                resolveImageAddresses(rec.get(), env.imageBaseUrl);
            t.put(std::move(rec));
        }
    }
    return true;
}

} // namespace olp::sim
