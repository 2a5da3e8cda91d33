/*
 * Computes tabular reports from the store and can hand them out as jobs that the client polls.
 * rowsOf flattens the tables into rows of named columns, generate checks the parameters against
 * the report model, and then cell, matches, truncateDate and keyText serve filtering, grouping and
 * sorting on those rows. The checks come first because matches converts filter texts without
 * testing them again. A finished report is returned at once or serialized into a job, which the
 * poll that delivers it removes.
 */
#include "ReportEngine.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTimeZone>

#include <google/protobuf/struct.pb.h>

#include "Handlers.h"
#include "customers.pb.h"
#include "locations.pb.h"
#include "products.pb.h"
#include "report_generator.pb.h"
#include "reports.pb.h"
#include "routes.pb.h"
#include "visits.pb.h"

namespace olp::sim {

namespace {

using google::protobuf::Struct;
using google::protobuf::Value;
using Row = std::map<std::string, Value>;

Value num(double v)
{
    Value x;
    x.set_number_value(v);
    return x;
}

Value text(const std::string& v)
{
    Value x;
    x.set_string_value(v);
    return x;
}

Value tags(const google::protobuf::RepeatedPtrField<std::string>& list)
{
    Value x;
    auto* l = x.mutable_list_value();
    for (const auto& t : list)
        l->add_values()->set_string_value(t);
    return x;
}

// An id with its name as one value. matches compares such a cell by entity_name alone, while
// keyText takes the whole struct, so two customers of the same name remain separate groups.
Value entity(int id, const std::string& name)
{
    Value x;
    auto& f = *x.mutable_struct_value()->mutable_fields();
    f["entity_id"] = num(id);
    f["entity_name"] = text(name);
    return x;
}

struct Column {
    std::string type;
    bool isTags = false;
};

// The rows of each report type, with a value for every column the models name.
std::vector<Row> rowsOf(const Store& store, const std::string& type)
{
    // One row comes from each location with a point of sale, each visit, or each visit item,
    // depending on the type; any other type gives no rows. A column whose source record is absent
    // is left out of the row, and cell later reads it as null.
    std::vector<Row> rows;
    std::map<int, const locations::Location*> bySku;
    store.table("locations").forEach([&](const Message& m) {
        bySku[static_cast<int>(intOf(m, "sku_location_id"))] = static_cast<const locations::Location*>(&m);
    });
    auto customerColumns = [&](Row& r, int customerId) {
        if (const Message* c = store.table("customers").findId(customerId)) {
            r["customers.id"] = num(customerId);
            r["customers.name"] = text(strOf(*c, "name"));
            r["customers.entity"] = entity(customerId, strOf(*c, "name"));
        }
    };
    auto posOf = [&](Row& r, const locations::Location& loc) {
        const auto& pos = loc.point_of_sale();
        r["points_of_sale.id"] = num(pos.id());
        r["points_of_sale.title"] = text(pos.title());
        r["points_of_sale.code"] = text(pos.code());
        r["points_of_sale.tags"] = tags(pos.tags());
        r["points_of_sale.entity"] = entity(pos.id(), pos.title());
        customerColumns(r, loc.position().customer_id());
    };
    auto posColumns = [&](Row& r, const visits::Visit& v) {
        // The three report columns share one number, the start of the visit in epoch seconds. A
        // visit without a start gives 0.
        const auto started = static_cast<double>(v.started_at().seconds());
        r["report.date"] = num(started);
        r["report.day"] = num(started);
        r["report.time"] = num(started);
        auto it = bySku.find(v.sku_location_id());
        if (it != bySku.end() && it->second->has_point_of_sale())
            posOf(r, *it->second);
        if (const auto* route = static_cast<const routes::Route*>(store.table("routes").findId(v.route_id()))) {
            r["routes.id"] = num(route->id());
            r["routes.code"] = text(route->code());
            r["routes.entity"] = entity(route->id(), route->code());
        }
    };
    if (type == "points_of_sale") {
        for (const auto& [sku, loc] : bySku) {
            if (!loc->has_point_of_sale())
                continue;
            Row r;
            posOf(r, *loc);
            rows.push_back(std::move(r));
        }
    } else if (type == "sales" || type == "day_visits") {
        store.table("visits").forEach([&](const Message& m) {
            const auto& v = static_cast<const visits::Visit&>(m);
            Row r;
            posColumns(r, v);
            r["visits.id"] = num(v.id());
            r["visits.type_of_work"] = text(v.type_of_work());
            r["visits.status"] = text(v.status());
            r["visits.total_actual_sales"] = num(v.total_actual_sales());
            r["visits.total_cashless_sales"] = num(v.total_cashless_sales());
            r["visits.total_product_sales"] = num(v.total_product_sales());
            r["visits.sold_amount"] = num(v.sold_amount());
            // Sales are divided by 100 before the division by units: 1250 with 5 units gives 2.5.
            // The share below is a percentage, so 500 cashless out of 2000 gives 25. The tests for
            // zero keep both divisions defined when nothing was sold.
            r["visits.average_sale"] = num(v.sold_amount() > 0 ? v.total_actual_sales() / 100.0 / v.sold_amount() : 0.0);
            r["visits.cashless_share"] = num(v.total_actual_sales() > 0 ? 100.0 * v.total_cashless_sales() / v.total_actual_sales() : 0.0);
            r["visits.stockouts"] = num(v.number_of_stockout_exceptions());
            r["visits.completed"] = Value();
            r["visits.completed"].set_bool_value(v.status() == "completed");
            // A visit not completed, or completed at or before its start, has duration 0. With 600
            // seconds and 30 units, units_per_stop is 30 / (600 / 60) = 3.
            const double seconds = v.completed_at().seconds() > v.started_at().seconds()
                ? static_cast<double>(v.completed_at().seconds() - v.started_at().seconds()) : 0.0;
            r["visits.duration"] = num(seconds);
            r["visits.units_per_stop"] = num(seconds > 0 ? v.sold_amount() / (seconds / 60.0) : 0.0);
            rows.push_back(std::move(r));
        });
    } else if (type == "products") {
        std::map<int, const products::Product*> bySkuId;
        store.table("products").forEach([&](const Message& m) {
            const auto& p = static_cast<const products::Product&>(m);
            for (const auto& s : p.skus())
                bySkuId[s.id()] = &p;
        });
        store.table("visits").forEach([&](const Message& m) {
            const auto& v = static_cast<const visits::Visit&>(m);
            for (const auto& item : v.items()) {
                // Each item repeats the columns of its visit. An item whose sku belongs to no
                // product still gets a row, so its quantities count in totals, but its product
                // columns are absent.
                Row r;
                posColumns(r, v);
                if (auto it = bySkuId.find(item.sku_id()); it != bySkuId.end()) {
                    r["products.id"] = num(it->second->id());
                    r["products.title"] = text(it->second->title());
                    r["products.code"] = text(it->second->code());
                    r["products.tags"] = tags(it->second->tags());
                    r["products.entity"] = entity(it->second->id(), it->second->title());
                    if (const Message* fam = store.table("product_families").findId(it->second->product_family_id())) {
                        r["product_families.id"] = num(it->second->product_family_id());
                        r["product_families.name"] = text(strOf(*fam, "name"));
                        r["product_families.entity"] = entity(it->second->product_family_id(), strOf(*fam, "name"));
                    }
                }
                r["visit_items.qty_sold"] = num(item.qty_sold());
                r["visit_items.product_sales"] = num(item.product_sales());
                r["visit_items.spoiled"] = num(item.spoiled());
                r["visit_items.price"] = num(item.has_price() ? item.price().value() : 0);
                rows.push_back(std::move(r));
            }
        });
    }
    return rows;
}

bool isNumeric(const std::string& t)
{
    // The date and time kinds belong here because their cells hold seconds. The answer decides
    // both how matches compares a filter and whether generate accepts SUM or AVG on the column.
    return t == "number" || t == "float_number" || t == "money" || t == "cents" || t == "percent" || t == "date"
        || t == "datetime" || t == "time" || t == "duration";
}

// A column of a row; a tags column with a group gives the value of that group.
Value cell(const Row& row, const std::string& name, const std::map<std::string, Column>& columns)
{
    auto direct = row.find(name);
    if (direct != row.end())
        return direct->second;
    // A name such as points_of_sale.tags.region is split at its last dot into the tags column and
    // the group. The tag Region:North then gives North; the group ignores case, the first tag of
    // the group wins, and region:eu:north gives north because the value starts after the last
    // colon.
    const auto dot = name.rfind('.');
    if (dot != std::string::npos) {
        auto base = columns.find(name.substr(0, dot));
        auto list = row.find(name.substr(0, dot));
        if (base != columns.end() && base->second.isTags && list != row.end()) {
            const std::string group = lowerText(name.substr(dot + 1));
            for (const auto& v : list->second.list_value().values()) {
                const std::string& t = v.string_value();
                const auto colon = t.find(':');
                if (colon != std::string::npos && lowerText(t.substr(0, colon)) == group)
                    return text(t.substr(t.rfind(':') + 1));
            }
        }
    }
    Value null;
    null.set_null_value(google::protobuf::NULL_VALUE);
    return null;
}

std::string keyText(const Value& v)
{
    // The s before a string keeps it apart from other kinds: the text true becomes strue, the
    // boolean stays true. Null gives the empty text, so rows without a value fall into one group.
    switch (v.kind_case()) {
    case Value::kNumberValue: return std::to_string(v.number_value());
    case Value::kStringValue: return "s" + v.string_value();
    case Value::kBoolValue: return v.bool_value() ? "true" : "false";
    case Value::kStructValue: return v.DebugString();
    default: return "";
    }
}

int compareValues(const Value& a, const Value& b)
{
    if (a.kind_case() == Value::kNumberValue && b.kind_case() == Value::kNumberValue)
        return a.number_value() < b.number_value() ? -1 : a.number_value() > b.number_value() ? 1 : 0;
    // Unless both sides are numbers the key texts decide, so null comes ahead of numbers, strings
    // and booleans in ascending order. Two numbers must not get here: as texts, 10.000000 would
    // sort before 9.000000.
    const std::string x = keyText(a), y = keyText(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

struct Checked {
    std::map<std::string, Column> columns;
    std::string error;
};

std::optional<std::int64_t> parseWhen(const std::string& value)
{
    const QString t = QString::fromStdString(value).trimmed();
    QDateTime d = QDateTime::fromString(t, Qt::ISODate);
    if (!d.isValid())
        d = QLocale(QLocale::English, QLocale::UnitedStates).toDateTime(t, QStringLiteral("ddd, d MMM yyyy HH:mm:ss"));
    if (!d.isValid())
        return std::nullopt;
    // A text without an offset is parsed as local time; its clock reading is kept and taken as
    // UTC, so 2024-03-05T10:00:00 means 10:00 UTC in whatever zone the process runs. The same text
    // ending in +02:00 keeps its offset and gives 08:00 UTC.
    if (d.timeSpec() == Qt::LocalTime)
        d.setTimeZone(QTimeZone::utc());
    return d.toSecsSinceEpoch();
}

// The calendar day a filter text names, as the date-time's own wall date.
std::optional<QDate> dayOfFilter(const std::string& value)
{
    const QString t = QString::fromStdString(value).trimmed();
    QDateTime d = QDateTime::fromString(t, Qt::ISODate);
    if (!d.isValid())
        d = QLocale(QLocale::English, QLocale::UnitedStates).toDateTime(t, QStringLiteral("ddd, d MMM yyyy HH:mm:ss"));
    if (!d.isValid())
        return std::nullopt;
    // No conversion to UTC here: 2024-03-05T23:30:00-05:00 names 5 March, though that moment falls
    // on 6 March in UTC.
    return d.date();
}

// "report.date" compares calendar days in the account's zone (the process's local zone):
// an end at 00:00:00 keeps its whole day, and one day's filters find that day.
bool matchesDay(const Value& v, const report_generator::Filter& f)
{
    const auto want = dayOfFilter(f.value());
    // An unreadable filter text or a row without a date fails under each operator, NE included.
    if (!want || v.kind_case() != Value::kNumberValue)
        return false;
    // Local days are compared instead of seconds: with LE and 2024-03-05T00:00:00, a visit at
    // 18:00 local time on 5 March passes, although its seconds lie after that midnight.
    const QDate have = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(v.number_value()), Qt::LocalTime).date();
    switch (f.operator_()) {
    case report_generator::GE: return have >= *want;
    case report_generator::GT: return have > *want;
    case report_generator::LT: return have < *want;
    case report_generator::LE: return have <= *want;
    case report_generator::NE: return have != *want;
    case report_generator::EQ: return have == *want;
    default: return true;
    }
}

bool matches(const Value& v, const report_generator::Filter& f, const Column& col)
{
    if (f.field() == "report.date" && f.operator_() != report_generator::IsN && f.operator_() != report_generator::NoN)
        return matchesDay(v, f);
    using report_generator::FilterOperator;
    const bool empty = v.kind_case() == Value::kNullValue || v.kind_case() == Value::KIND_NOT_SET
        || (v.kind_case() == Value::kStringValue && v.string_value().empty());
    if (f.operator_() == report_generator::IsN)
        return empty;
    if (f.operator_() == report_generator::NoN)
        return !empty;
    if (col.isTags) {
        // One shared tag is enough. Tags are compared whole and without case: region:north finds
        // Region:North, while north alone does not.
        std::set<std::string> have;
        for (const auto& t : v.list_value().values())
            have.insert(lowerText(t.string_value()));
        if (v.kind_case() == Value::kStringValue)
            have.insert(lowerText(v.string_value()));
        for (const auto& want : f.values())
            if (have.count(lowerText(want)))
                return true;
        return !f.value().empty() && have.count(lowerText(f.value()));
    }
    // A row without a value passes none of the comparisons below, NE included; IsN finds such
    // rows.
    if (empty)
        return false;
    int cmp = 0;
    if (col.type == "bool") {
        cmp = (v.bool_value() ? "true" : "false") == lowerText(f.value()) ? 0 : 1;
    } else if (isNumeric(col.type)) {
        double want = 0;
        // The dereference and std::stod rely on generate having refused filters whose text is no
        // date or number. A new caller must check the text first: the optional may be empty, and
        // stod throws on text it cannot read.
        if (col.type == "date" || col.type == "datetime" || col.type == "time")
            want = static_cast<double>(*parseWhen(f.value()));
        else
            want = std::stod(f.value());
        cmp = v.number_value() < want ? -1 : v.number_value() > want ? 1 : 0;
    } else {
        // An entity cell is compared by its name; at() needs the entity_name field, which entity()
        // sets. With WC the wanted text may stand anywhere: north finds Depot North.
        const std::string have = lowerText(v.kind_case() == Value::kStructValue
                ? v.struct_value().fields().at("entity_name").string_value() : v.string_value());
        const std::string want = lowerText(f.value());
        if (f.operator_() == report_generator::WC)
            return have.find(want) != std::string::npos;
        cmp = have < want ? -1 : have > want ? 1 : 0;
    }
    switch (f.operator_()) {
    case report_generator::GE: return cmp >= 0;
    case report_generator::GT: return cmp > 0;
    case report_generator::LT: return cmp < 0;
    case report_generator::LE: return cmp <= 0;
    case report_generator::NE: return cmp != 0;
    case report_generator::EQ: return cmp == 0;
    case report_generator::WC: return cmp == 0;
    default: return true;
    }
}

Value truncateDate(const Value& v, const std::string& by)
{
    if (v.kind_case() != Value::kNumberValue || by.empty())
        return v;
    // Truncation uses UTC days. 1709649000 (5 March 2024, 14:30) becomes 1709596800 by day,
    // 1709251200 by month and 1704067200 by year. Values that are not numbers have already been
    // returned unchanged.
    QDate d = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(v.number_value()), QTimeZone::utc()).date();
    if (by == "month")
        d = QDate(d.year(), d.month(), 1);
    else if (by == "year")
        d = QDate(d.year(), 1, 1);
    return num(static_cast<double>(QDateTime(d, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch()));
}

} // namespace

grpc::Status ReportEngine::generate(const Store& store, std::int64_t, const Message& q, Message* r)
{
    const auto& req = static_cast<const report_generator::GenerateRequest&>(q);
    auto* out = static_cast<report_generator::GenerateResponse*>(r);
    // A failed report is still a successful call: the error goes into the response, and the gRPC
    // status stays OK.
    auto fail = [out](const std::string& error) {
        out->set_status(report_generator::ERROR);
        out->set_error(error);
        return grpc::Status::OK;
    };

    if (req.has_job_id()) {
        auto it = jobs_.find(req.job_id());
        if (it == jobs_.end())
            return fail("Unknown report job " + req.job_id().substr(0, 64));
        // Counts down the IN_PROGRESS answers still owed. With pollsBeforeDone_ at 3 the first
        // request stores 2, two polls come back unfinished and the third delivers the report.
        if (it->second.pollsLeft > 0) {
            --it->second.pollsLeft;
            out->set_status(report_generator::IN_PROGRESS);
            out->set_job_id(req.job_id());
            return grpc::Status::OK;
        }
        if (!it->second.error.empty()) {
            // Copied before the job is erased. it->first must likewise be read for jobOrder_
            // before jobs_.erase invalidates the iterator.
            const std::string e = it->second.error;
            jobOrder_.erase(std::remove(jobOrder_.begin(), jobOrder_.end(), it->first), jobOrder_.end());
            jobs_.erase(it);
            return fail(e);
        }
        // A report is delivered once: the job leaves both containers here, and another poll with
        // its id gets the unknown job error.
        out->set_status(report_generator::DONE);
        out->mutable_report()->ParseFromString(it->second.rows);
        jobOrder_.erase(std::remove(jobOrder_.begin(), jobOrder_.end(), it->first), jobOrder_.end());
        jobs_.erase(it);
        return grpc::Status::OK;
    }
    if (!req.has_parameters())
        return invalid("Give the report parameters or the job id to poll");

    const auto& p = req.parameters();
    // The model of the report type, and every column it declares.
    const reports::ReportModel* model = nullptr;
    store.table("report_models").forEach([&](const Message& m) {
        const auto& rm = static_cast<const reports::ReportModel&>(m);
        // Type names match without case; if several models match, the last one visited is used.
        if (!p.report_type().empty() && lowerText(rm.report_type()) == lowerText(p.report_type()))
            model = &rm;
    });
    if (p.report_type().empty())
        return fail("Choose a report type");
    if (!model)
        return fail("Unknown report type \"" + p.report_type().substr(0, 64) + "\"");
    std::map<std::string, Column> columns;
    for (const auto& t : model->tables())
        for (const auto& f : t.fields())
            columns[f.db_table_name() + "." + f.db_field_name()] = Column{f.field_type(), f.field_type() == "tags"};
    // Looks up a declared column, or a group of a tags column: points_of_sale.tags.region is
    // accepted as a string column when points_of_sale.tags is declared with type tags. A name
    // ending in the dot has no group and is refused. On failure col keeps its former content.
    auto columnOf = [&](const std::string& name, Column* col) {
        auto it = columns.find(name);
        if (it != columns.end()) {
            *col = it->second;
            return true;
        }
        const auto dot = name.rfind('.');
        if (dot == std::string::npos)
            return false;
        auto base = columns.find(name.substr(0, dot));
        if (base == columns.end() || !base->second.isTags || dot + 1 >= name.size())
            return false;
        *col = Column{"string", false};
        return true;
    };

    if (p.view().empty())
        return fail("Choose at least one column");
    if (p.has_limit() && p.limit() < 1)
        return fail("The row limit must be at least 1");
    Column col;
    bool aggregates = false;
    for (const auto& s : p.view()) {
        if (!columnOf(s.field(), &col))
            return fail("Unknown column \"" + s.field().substr(0, 80) + "\"");
        const auto op = s.operator_();
        if ((op == report_generator::SUM || op == report_generator::AVG) && !isNumeric(col.type))
            return fail("The column \"" + s.field().substr(0, 80) + "\" cannot be summed or averaged");
        aggregates = aggregates || op != report_generator::NONE;
    }
    for (const auto& f : p.filter_by()) {
        if (!columnOf(f.field(), &col))
            return fail("Unknown filter column \"" + f.field().substr(0, 80) + "\"");
        if (f.operator_() == report_generator::IsN || f.operator_() == report_generator::NoN || col.isTags)
            continue;
        if (col.type == "date" || col.type == "datetime" || col.type == "time") {
            if (!parseWhen(f.value()))
                return fail("The filter on \"" + f.field().substr(0, 80) + "\" needs a date");
        } else if (isNumeric(col.type)) {
            bool ok = false;
            QString::fromStdString(f.value()).toDouble(&ok);
            if (!ok)
                return fail("The filter on \"" + f.field().substr(0, 80) + "\" needs a number");
        } else if (col.type == "bool" && lowerText(f.value()) != "true" && lowerText(f.value()) != "false") {
            return fail("The filter on \"" + f.field().substr(0, 80) + "\" needs true or false");
        }
    }
    for (const auto& g : p.group_by()) {
        if (!columnOf(g.field(), &col))
            return fail("Unknown grouping column \"" + g.field().substr(0, 80) + "\"");
        const std::string by = lowerText(g.by());
        if (col.type == "datetime" || col.type == "date") {
            if (!by.empty() && by != "day" && by != "month" && by != "year")
                return fail("A date is grouped by day, month or year");
        } else if (!col.isTags && !by.empty()) {
            return fail("Only dates and tags are grouped by a part");
        }
    }
    std::vector<std::pair<std::string, bool>> order;
    if (p.has_order_by() && !p.order_by().field().empty()) {
        // The sort text lists items as visits.id ASC, routes.code DESC, which gives the pairs
        // (visits.id, true) and (routes.code, false). The direction is required and in capitals.
        const QStringList items = QString::fromStdString(p.order_by().field()).split(QStringLiteral(", "));
        for (const QString& item : items) {
            const QStringList parts = item.trimmed().split(' ');
            if (parts.size() != 2 || (parts[1] != "ASC" && parts[1] != "DESC") || !columnOf(parts[0].toStdString(), &col))
                return fail("Invalid sort item \"" + item.left(80).toStdString() + "\"");
            order.emplace_back(parts[0].toStdString(), parts[1] == "ASC");
        }
    }

    // Run it.
    std::string failNow;
    {
        std::lock_guard<std::mutex> lock(controlMutex_);
        // The swap takes the pending failure and leaves failNext_ empty, so it hits one report. It
        // comes after the checks: a refused request does not use it up.
        failNow.swap(failNext_);
    }
    std::vector<Row> rows = rowsOf(store, lowerText(model->report_type()));
    std::vector<Row> kept;
    for (auto& row : rows) {
        bool ok = true;
        for (const auto& f : p.filter_by()) {
            // Only refills col for this filter; the result is ignored because the name was checked
            // above.
            columnOf(f.field(), &col);
            if (!matches(cell(row, f.field(), columns), f, col)) {
                ok = false;
                break;
            }
        }
        if (ok)
            kept.push_back(std::move(row));
    }
    std::vector<Struct> result;
    if (!aggregates && p.group_by().empty()) {
        for (const auto& row : kept) {
            Struct s;
            for (const auto& v : p.view())
                (*s.mutable_fields())[v.field()] = cell(row, v.field(), columns);
            result.push_back(std::move(s));
        }
    } else {
        // Groups by the grouping columns and the plain view columns.
        std::map<std::string, std::string> byOf;
        for (const auto& g : p.group_by())
            byOf[g.field()] = lowerText(g.by());
        std::vector<std::string> keys;
        for (const auto& g : p.group_by())
            keys.push_back(g.field());
        // A plain view column also splits the groups, so its key is the same for all members and
        // the first row can supply its value. Grouping by routes.code and showing customers.name
        // with a SUM gives one row for each pair of route and customer.
        for (const auto& v : p.view())
            if (v.operator_() == report_generator::NONE && !byOf.count(v.field()))
                keys.push_back(v.field());
        std::map<std::string, std::vector<const Row*>> groups;
        std::vector<std::string> groupOrder;
        for (const auto& row : kept) {
            std::string k;
            // The separator ends every part. Without it the texts a and b would give sasb, as
            // would the text asb followed by null. With no keys at all every row gets the empty
            // key, and the whole report is one group.
            for (const auto& key : keys)
                k += keyText(truncateDate(cell(row, key, columns), byOf.count(key) ? byOf[key] : "")) + "\x1f";
            // Remembers the order in which groups first appear, since the map sorts by key text.
            // Without rows there is no group, and an aggregate report is empty.
            if (!groups.count(k))
                groupOrder.push_back(k);
            groups[k].push_back(&row);
        }
        for (const auto& k : groupOrder) {
            const auto& members = groups[k];
            Struct s;
            for (const auto& v : p.view()) {
                Value out;
                const auto op = v.operator_();
                if (op == report_generator::NONE) {
                    out = truncateDate(cell(*members.front(), v.field(), columns), byOf.count(v.field()) ? byOf[v.field()] : "");
                } else if (op == report_generator::COUNT) {
                    out = num(static_cast<double>(members.size()));
                } else if (op == report_generator::COUNT_DISTINCT) {
                    std::set<std::string> seen;
                    for (const Row* m : members)
                        seen.insert(keyText(cell(*m, v.field(), columns)));
                    out = num(static_cast<double>(seen.size()));
                } else if (op == report_generator::BOOL_AND || op == report_generator::BOOL_OR) {
                    // Starts from the neutral value: true for AND, false for OR. A cell that holds
                    // no boolean reads as false.
                    bool acc = op == report_generator::BOOL_AND;
                    for (const Row* m : members) {
                        const bool b = cell(*m, v.field(), columns).bool_value();
                        acc = op == report_generator::BOOL_AND ? acc && b : acc || b;
                    }
                    out.set_bool_value(acc);
                } else {
                    // The infinities give way to the first member, and a group has at least one,
                    // so neither reaches the report.
                    double sum = 0, mn = INFINITY, mx = -INFINITY;
                    for (const Row* m : members) {
                        const double x = cell(*m, v.field(), columns).number_value();
                        sum += x;
                        mn = std::min(mn, x);
                        mx = std::max(mx, x);
                    }
                    out = num(op == report_generator::SUM ? sum
                            : op == report_generator::AVG ? sum / static_cast<double>(members.size())
                            : op == report_generator::MIN ? mn : mx);
                }
                (*s.mutable_fields())[v.field()] = out;
            }
            result.push_back(std::move(s));
        }
    }
    if (!order.empty()) {
        std::stable_sort(result.begin(), result.end(), [&](const Struct& a, const Struct& b) {
            for (const auto& [name, asc] : order) {
                auto x = a.fields().find(name), y = b.fields().find(name);
                // Sorting sees the result, not the source rows, so a sort column missing from the
                // view has no effect. Rows equal in all sort columns keep their earlier order.
                if (x == a.fields().end() || y == b.fields().end())
                    continue;
                const int c = compareValues(x->second, y->second);
                if (c != 0)
                    return asc ? c < 0 : c > 0;
            }
            return false;
        });
    }
    // 100000 rows is the ceiling: a limit of 500 keeps 500, one of 200000 is lowered. The cut
    // follows the sort, so the first rows in sort order remain.
    const std::size_t limit = p.has_limit() ? std::min<std::size_t>(static_cast<std::size_t>(p.limit()), 100000) : 100000;
    if (result.size() > limit)
        result.resize(limit);

    report_generator::Report report;
    for (auto& s : result)
        *report.add_values() = std::move(s);
    // With polling on, the pending failure is stored in the job instead and comes out with its
    // last poll.
    if (!failNow.empty() && pollsBeforeDone_ == 0)
        return fail(failNow);
    if (pollsBeforeDone_ == 0) {
        out->set_status(report_generator::DONE);
        *out->mutable_report() = report;
        return grpc::Status::OK;
    }
    const std::string id = newUuid();
    Job job;
    report.SerializeToString(&job.rows);
    job.error = failNow;
    // One less, because the answer to this request is itself an IN_PROGRESS.
    job.pollsLeft = pollsBeforeDone_ - 1;
    jobs_[id] = std::move(job);
    jobOrder_.push_back(id);
    // Jobs nobody polls to the end do not pile up.
    while (jobOrder_.size() > kMaxJobs) {
        // The oldest job goes first. jobOrder_ and jobs_ must hold the same ids, which is why
        // finished polls remove theirs from both.
        jobs_.erase(jobOrder_.front());
        jobOrder_.pop_front();
    }
    out->set_status(report_generator::IN_PROGRESS);
    out->set_job_id(id);
    return grpc::Status::OK;
}

} // namespace olp::sim
