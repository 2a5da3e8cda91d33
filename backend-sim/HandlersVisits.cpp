// Visits: lists and reads, pushes from the drivers, edits, deliveries with their
// invoices, count operations and sales recalculation.
#include <algorithm>
#include <set>

#include "Calendar.h"
#include "DeliveryTax.h"
#include "Handlers.h"

#include "locations.pb.h"
#include "routes.pb.h"
#include "visits.pb.h"
#include "zizid/protobuf/enums.pb.h"

namespace olp::sim {

namespace {

// Null when the table has no such id, so callers test the pointer before reading. The cast relies
// on the "visits" table holding only visits::Visit messages.
const visits::Visit* visitById(const Store& store, std::int64_t id)
{
    return static_cast<const visits::Visit*>(store.table("visits").findId(id));
}

// The text is lower-cased before the lookup, so a caller may pass a uuid in either case. Null
// means no visit was found.
const visits::Visit* visitByUuid(const Store& store, const std::string& uuid)
{
    return static_cast<const visits::Visit*>(store.table("visits").findBy("uuid", lowerText(uuid)));
}

// Works in three steps: filter the whole table, sort by visit time, then cut out one page. The
// page token is the index of the next row in the sorted list, written as decimal text, so a client
// has to repeat the same filters when it asks for the next page.
grpc::Status listVisits(Call& call, const visits::ListVisitsRequest& req, visits::ListVisitsResponse* out)
{
    if (req.page_size() < 0)
        return invalid("page_size must not be negative");
    // An empty id list means no filter by id, not an empty result.
    const std::set<int> ids(req.ids().begin(), req.ids().end());
    std::vector<const visits::Visit*> rows;
    call.store().table("visits").forEach([&](const Message& m) {
        const auto& v = static_cast<const visits::Visit&>(m);
        const std::int64_t t = visitTime(v);
        if (!ids.empty() && !ids.count(v.id()))
            return;
        // The window takes in since and leaves out till, so adjoining windows such as 100 to 200
        // and 200 to 300 never list a visit twice.
        if (req.has_since() && t < req.since())
            return;
        if (req.has_till() && t >= req.till())
            return;
        if (req.has_route_id() && req.route_id() > 0 && v.route_id() != req.route_id())
            return;
        // The planned and the actual type of work both count, so a visit planned as one type and
        // done as another is found under either. Case does not matter.
        if (!req.type_of_work().empty()) {
            const std::string want = lowerText(req.type_of_work());
            if (lowerText(v.type_of_work()) != want && lowerText(v.type_of_work_actual()) != want)
                return;
        }
        // An unset filter and Any both let every visit through.
        if (req.has_work_completed() && req.work_completed() != visits::Any) {
            const bool done = lowerText(v.status()) == "completed";
            if (lowerText(req.type_of_work()) == "collect") {
                // The money room's filter: counted bags (count operations) or bags of
                // completed visits still to count.
                const bool counted = v.count_money_operations_size() > 0;
                // A visit that is not completed matches neither side. A completed one without
                // count operations is still to count only if it has a bag number, because without
                // one there is no bag to look for.
                const bool match = req.work_completed() == visits::Completed ? done && counted
                                                                             : done && !counted && !v.cash_bag_number().empty();
                if (!match)
                    return;
            } else if ((req.work_completed() == visits::Completed) != done) {
                // For other types of work the two sides must agree: Completed drops the visits
                // that are not done, and the remaining value drops those that are.
                return;
            }
        }
        // Only pointers into the store are gathered here. Messages are copied further down, for
        // the rows of the requested page alone.
        rows.push_back(&v);
    });
    // The stable sort keeps visits of equal time in table order, so index tokens cut the list at
    // the same places from call to call while the data stays unchanged.
    std::stable_sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return visitTime(*a) < visitTime(*b); });
    std::size_t begin = 0;
    if (!req.page_token().empty()) {
        bool ok = false;
        const qlonglong v = QString::fromStdString(req.page_token()).toLongLong(&ok);
        if (!ok || v < 0)
            return invalid("Invalid page token");
        // A token past the end, for instance after visits have left the filter, is clamped to the
        // row count and gives an empty last page instead of an error.
        begin = std::min<std::size_t>(static_cast<std::size_t>(v), rows.size());
    }
    std::size_t end = rows.size();
    // The token is set only when rows remain after this page. With 25 rows and a page size of 10
    // the calls return rows 0-9 with token "10", rows 10-19 with token "20", then rows 20-24
    // without a token. A page size of 0 returns everything from the token on.
    if (req.page_size() > 0 && begin + static_cast<std::size_t>(req.page_size()) < rows.size()) {
        end = begin + static_cast<std::size_t>(req.page_size());
        out->set_next_page_token(std::to_string(end));
    }
    for (std::size_t i = begin; i < end; ++i)
        *out->add_visits() = *rows[i];
    out->set_revision(call.store().revision());
    return grpc::Status::OK;
}

// The uuid wins when both uuid and id are given; the id is then not looked at. A malformed uuid is
// an invalid request, while a well-formed but unknown one is not found.
grpc::Status getVisit(Call& call, const visits::GetVisitRequest& req, visits::Visit* out)
{
    const visits::Visit* v = nullptr;
    if (!req.uuid().empty()) {
        if (!isUuidText(lowerText(req.uuid())))
            return invalid("Invalid visit uuid");
        v = visitByUuid(call.store(), req.uuid());
    } else if (req.id() > 0) {
        v = visitById(call.store(), req.id());
    } else {
        return invalid("Give the visit's id or uuid");
    }
    if (!v)
        return notFound("No such visit");
    *out = *v;
    return grpc::Status::OK;
}

// Unknown uuids and ids are skipped without an error, so the answer can be shorter than the
// request. Visits found by uuid come first, then those found by id, and one that is named twice is
// returned twice.
grpc::Status getVisits(Call& call, const visits::GetVisitsRequest& req, visits::GetVisitsResponse* out)
{
    for (const auto& u : req.uuid())
        if (const auto* v = visitByUuid(call.store(), u))
            *out->add_visits() = *v;
    for (int id : req.ids())
        if (const auto* v = visitById(call.store(), id))
            *out->add_visits() = *v;
    return grpc::Status::OK;
}

// Results come in table order, unsorted and without paging. Unlike the till of listVisits, the
// upper time bound here is inclusive.
grpc::Status visitsBySkuLocation(Call& call, const visits::VisitsBySkuLocationRequest& req, visits::VisitsBySkuLocationResponse* out)
{
    const std::set<int> places(req.sku_ids().begin(), req.sku_ids().end());
    if (places.empty())
        return invalid("Give the sku locations");
    // A missing bound becomes the extreme of the type, which leaves that side of the range open.
    const std::int64_t from = req.has_timestamp_from() ? req.timestamp_from().seconds() : INT64_MIN;
    const std::int64_t to = req.has_timestamp_to() ? req.timestamp_to().seconds() : INT64_MAX;
    call.store().table("visits").forEach([&](const Message& m) {
        const auto& v = static_cast<const visits::Visit&>(m);
        if (places.count(v.sku_location_id()) && visitTime(v) >= from && visitTime(v) <= to)
            *out->add_visits() = v;
    });
    return grpc::Status::OK;
}

// Totals of a visit from its lines.
void recomputeVisit(const Store& store, visits::Visit* v)
{
    // Changes only the message it is given; the store is read just for the SKU index. That lets
    // callers run it on a visit not yet stored as well as on a record under edit.
    const auto idx = skuIndex(store);
    int sales = 0, sold = 0, adds = 0, spoiled = 0, removed = 0, stockouts = 0;
    for (auto& item : *v->mutable_items()) {
        // A negative actual value stands for "not recorded", as createDelivery writes it, and
        // falls back to the planned or reported figure, just as an absent one does. A recorded 0
        // is a real count and is used.
        const int cur = item.current_actual() >= 0 && item.has_current_actual() ? item.current_actual() : item.current();
        const int add = item.add_actual() >= 0 && item.has_add_actual() ? item.add_actual() : item.add();
        // What remains after the visit, never below zero. Found 3, added 7, spoiled 1, removed 0
        // gives 9. pushVisit later writes this figure into the machine's inventory.
        item.set_end(std::max(0, cur + add - item.spoiled() - item.removed()));
        // The sold quantity is derived only for a line that has none: 10 before and 3 found gives
        // 7, and finding more than before gives 0 rather than a negative sale. A quantity already
        // present is kept, so callers that know it must set it before calling.
        if (!item.has_qty_sold())
            item.set_qty_sold(std::max(0, item.prev() - cur));
        // A line without a price counts towards the quantities but adds nothing to the sales.
        const int price = item.has_price() ? item.price().value() : 0;
        item.set_product_sales(item.qty_sold() * price);
        if (auto it = idx.find(item.sku_id()); it != idx.end())
            item.set_product_id(it->second.productId);
        // Counted on what was found, before the refill, so a slot that was empty and then filled
        // still counts as a stockout.
        if (cur == 0)
            ++stockouts;
        sales += item.product_sales();
        sold += item.qty_sold();
        adds += add;
        spoiled += item.spoiled();
        removed += item.removed();
    }
    v->set_total_product_sales(sales);
    v->set_sold_amount(sold);
    v->set_adds(adds);
    v->set_spoiled(spoiled);
    v->set_removed(removed);
    v->set_number_of_stockout_exceptions(stockouts);
    // The actual sales start out equal to the product sales, and a figure that is already there is
    // left alone.
    if (!v->has_total_actual_sales())
        v->set_total_actual_sales(sales);
}

// An explicit status wins over the completed flag, and any status other than the three named
// becomes "incomplete". The texts matter: "completed" is what listVisits filters on and what makes
// pushVisit update the inventory.
std::string statusText(const visits::PushVisit& in)
{
    if (in.has_status()) {
        switch (in.status()) {
        case enums::FINISHED: return "completed";
        case enums::SKIPPED: return "skipped";
        case enums::DISCARDED: return "discarded";
        default: return "incomplete";
        }
    }
    return in.completed() ? "completed" : "incomplete";
}

// Inserts or replaces visits by uuid, so a driver's device can push the same visit again and reach
// the same record. Each visit is built as a separate copy, has its lines checked and its totals
// computed, and is stored; only then is the machine's inventory brought up to date.
grpc::Status pushVisit(Call& call, const visits::PushVisitRequest& req, visits::PushVisitResponse* out)
{
    if (req.visits().empty())
        return invalid("The request carries no visit");
    Table& t = call.store().table("visits");
    for (const auto& in : req.visits()) {
        const std::string uuid = lowerText(in.uuid());
        if (!isUuidText(uuid))
            return invalid("A pushed visit needs a uuid text");
        const auto* l = locationById(call.store(), in.sku_location_id());
        if (!l || !l->has_point_of_sale())
            return notFound("No point of sale at location " + std::to_string(in.sku_location_id()));
        const auto* before = visitByUuid(call.store(), uuid);
        auto v = std::make_unique<visits::Visit>();
        // Starting from the stored visit keeps what a push does not carry, such as its id, its
        // invoice and its money counts.
        if (before)
            *v = *before;
        v->mutable_uuid()->set_value(uuidBytesFromText(uuid));
        v->set_sku_location_id(in.sku_location_id());
        v->set_cash_bag_number(in.cash_bag_number());
        v->set_change(in.change());
        v->set_refunds(in.refunds());
        v->set_type_of_work(in.type_of_work());
        v->set_type_of_work_actual(in.type_of_work_actual());
        v->set_actual_planogram(in.actual_planogram());
        v->set_hasactualplanogram(!in.actual_planogram().empty());
        v->set_status(statusText(in));
        v->set_notes(in.notes());
        v->set_inventory(in.inventory());
        v->set_user_id(call.userId);
        v->set_account_id(call.accountId);
        // The route named in the request comes first, then the one the point of sale belongs to,
        // and 0 stands for no route.
        const int route = req.route_id() > 0 ? req.route_id()
            : l->point_of_sale().has_route_id() ? l->point_of_sale().route_id().value() : 0;
        v->set_route_id(route);
        // A push without a timestamp is taken to have started at the time of the call.
        v->mutable_started_at()->set_seconds(in.has_timestamp() ? in.timestamp().seconds() : call.now());
        if (in.has_completed_at())
            *v->mutable_completed_at() = in.completed_at();
        if (in.has_pick_order_id())
            *v->mutable_pick_order_id() = in.pick_order_id();
        // The pushed lines replace the stored ones. Without clearing, a repeated push would append
        // a second set of lines to the copied visit.
        v->clear_items();
        // The inventory record is found by the location's id and may be missing; the lines then
        // keep the values they came with.
        const auto* inv = static_cast<const locations::LocationV3*>(call.store().table("inventories").findId(in.sku_location_id()));
        const auto idx = skuIndex(call.store());
        for (const auto& pi : in.visit_items()) {
            if (!idx.count(pi.sku_id()))
                return notFound("No SKU " + std::to_string(pi.sku_id()));
            if (!pi.uuid().empty() && !isUuidText(lowerText(pi.uuid())))
                return invalid("Invalid visit item uuid");
            auto* item = v->add_items();
            copyByName(pi, item, false);
            // updateVisitItems finds a line by its uuid, so a line that came without one is given
            // one here.
            if (pi.uuid().empty())
                item->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
            if (inv)
                for (const auto& line : inv->inventory())
                    if (line.position() == pi.position()) {
                        // The amount held at this position before the visit is the basis for the
                        // sold quantity, so it has to be read before a completed visit overwrites
                        // the inventory below. An inventory of 10, 3 found and 7 added gives 7
                        // sold and 10 left, provided the push gave no sold quantity. The
                        // inventory's price serves only lines pushed without one.
                        item->set_prev(line.amount());
                        if (!pi.has_price())
                            item->mutable_price()->set_value(line.price());
                    }
        }
        // The totals have to be ready before the visit is moved into the table. The end amounts
        // computed here are also what the inventory update reads.
        recomputeVisit(call.store(), v.get());
        const Message* s = nullptr;
        if (grpc::Status st = storeRecord(call, t, std::move(v), before, &s); !st.ok())
            return st;
        const auto& stored = static_cast<const visits::Visit&>(*s);
        // A new visit's id is known only once it has been stored, so the lines receive it in this
        // second pass.
        for (auto& item : *static_cast<visits::Visit*>(t.editId(stored.id()))->mutable_items())
            item.set_visit_id(stored.id());
        // The machine now holds what the driver left.
        if (stored.status() == "completed") {
            // Lines are matched by position, not by SKU, and positions the visit does not mention
            // keep their amount. A visit with any other status leaves the inventory and the last
            // visit data untouched.
            auto* invEdit = static_cast<locations::LocationV3*>(editInventory(call.store(), stored.sku_location_id()));
            for (const auto& item : stored.items())
                for (auto& line : *invEdit->mutable_inventory())
                    if (line.position() == item.position())
                        line.set_amount(item.end());
            auto* lm = static_cast<locations::Location*>(call.store().table("locations").editId(stored.sku_location_id()));
            lm->mutable_point_of_sale()->mutable_last_visited_at()->set_seconds(stored.started_at().seconds());
            lm->mutable_point_of_sale()->mutable_last_visit_id()->set_value(stored.id());
        }
        // Copied from the table at the end, so the answer includes the visit ids just written to
        // the lines.
        out->add_visits()->CopyFrom(*t.findId(stored.id()));
    }
    setStatusOk(out);
    return grpc::Status::OK;
}

// A partial edit: fields that are absent from the request keep their stored value, so a present 0
// is different from no value. The visit is named by uuid only.
grpc::Status updateVisit(Call& call, const visits::UpdateVisitRequest& req, visits::UpdateVisitResponse* out)
{
    const auto& in = req.visit();
    if (!isUuidText(lowerText(in.uuid())))
        return invalid("Give the visit's uuid");
    const auto* before = visitByUuid(call.store(), in.uuid());
    if (!before)
        return notFound("No visit " + in.uuid());
    // The lookup by uuid gives a read-only record; the one to change is fetched through its id.
    auto* v = static_cast<visits::Visit*>(call.store().table("visits").editId(before->id()));
    if (in.has_change())
        v->set_change(in.change().value());
    if (in.has_refunds())
        v->set_refunds(in.refunds().value());
    if (in.has_cashless())
        v->set_total_cashless_sales(in.cashless().value());
    if (in.has_type_of_work_actual())
        v->set_type_of_work_actual(in.type_of_work_actual());
    if (in.has_cash_bag_number())
        v->set_cash_bag_number(in.cash_bag_number());
    if (in.has_cum_vended_cash())
        *v->mutable_meters()->mutable_cum_vended_cash() = in.cum_vended_cash();
    if (in.has_route_id()) {
        // Route 0 takes the visit off its route and needs no lookup; any other number must exist
        // in the routes table.
        if (in.route_id().value() != 0 && !call.store().table("routes").findId(in.route_id().value()))
            return notFound("No route " + std::to_string(in.route_id().value()));
        v->set_route_id(in.route_id().value());
    }
    v->mutable_updated_at()->set_seconds(call.now());
    *out->mutable_visit() = *v;
    return grpc::Status::OK;
}

// Corrects single lines of a visit and then recomputes all its totals. Lines not named in the
// request are left as they are, and lines can be neither added nor deleted here.
grpc::Status updateVisitItems(Call& call, const visits::UpdateVisitItemsRequest& req, visits::Empty*)
{
    if (!visitById(call.store(), req.visit_id()))
        return notFound("No visit " + std::to_string(req.visit_id()));
    auto* v = static_cast<visits::Visit*>(call.store().table("visits").editId(req.visit_id()));
    for (const auto& in : req.visit_items()) {
        visits::VisitItem* item = nullptr;
        // Lines hold their uuid as bytes while the request carries text, so the stored value is
        // turned into text and compared with the lower-cased request.
        for (auto& i : *v->mutable_items())
            if (uuidTextFromBytes(i.uuid().value()) == lowerText(in.uuid()))
                item = &i;
        // A well-formed uuid text has 36 characters, so the cut at 40 shows it whole and keeps an
        // overlong input from filling the message.
        if (!item)
            return notFound("The visit has no line " + in.uuid().substr(0, 40));
        // Sending a negative actual value returns the line to its unrecorded state, and
        // recomputeVisit then uses the planned or reported figure again.
        if (in.has_current_actual())
            item->set_current_actual(in.current_actual().value());
        if (in.has_add_actual())
            item->set_add_actual(in.add_actual().value());
        if (in.has_spoiled())
            item->set_spoiled(in.spoiled());
        if (in.has_removed())
            item->set_removed(in.removed());
        if (in.has_price())
            *item->mutable_price() = in.price();
        if (in.has_qty_sold())
            item->set_qty_sold(in.qty_sold().value());
        item->set_edited(true);
        item->mutable_updated_at()->set_seconds(call.now());
    }
    // Run once after all the lines have changed, since the visit's totals are sums over every
    // line.
    recomputeVisit(call.store(), v);
    v->mutable_updated_at()->set_seconds(call.now());
    return grpc::Status::OK;
}

// Changes the status and the times only. Unlike a completed visit that is pushed, this leaves the
// inventory and the last visit data of the point of sale alone.
grpc::Status completeVisit(Call& call, const visits::CompleteVisitRequest& req, visits::Empty*)
{
    auto* v = static_cast<visits::Visit*>(call.store().table("visits").editId(req.visit_id()));
    if (!v)
        return notFound("No visit " + std::to_string(req.visit_id()));
    v->set_status("completed");
    v->mutable_completed_at()->set_seconds(call.now());
    v->mutable_updated_at()->set_seconds(call.now());
    return grpc::Status::OK;
}

// The visit stays in the table under a new status, and every invoice that refers to it is voided
// along with it. discard chooses between the two status texts and makes no other difference.
grpc::Status voidVisit(Call& call, const visits::VoidVisitRequest& req, visits::Empty*)
{
    auto* v = static_cast<visits::Visit*>(call.store().table("visits").editId(req.visit_id()));
    if (!v)
        return notFound("No visit " + std::to_string(req.visit_id()));
    v->set_status(req.discard() ? "discarded" : "voided");
    // Without a note in the request the visit's earlier notes are kept.
    if (req.has_note())
        v->set_notes(req.note());
    v->mutable_updated_at()->set_seconds(call.now());
    Table& inv = call.store().table("invoices");
    for (const Message* m : inv.all()) {
        // Invoices are found through their visit_id and not through the invoice held in the visit,
        // so several invoices of one visit are all covered.
        if (intOf(*m, "visit_id") != req.visit_id())
            continue;
        Message* e = inv.edit(inv.keyOf(*m));
        setBool(e, "voided", true);
        setInt(e, "voided_by", call.userId);
        setStr(e, "void_reason", req.note());
        // The balance is worked out from the store for the given customer, so the invoice must
        // already be marked as voided at this point.
        settleCustomerBalance(call.store(), static_cast<int>(intOf(*e, "customer_id")));
    }
    if (v->has_invoice())
        v->mutable_invoice()->set_paid(false);
    return grpc::Status::OK;
}

// Records the invoice as sent; no mail is sent from here. With gen_tmpl_only the call merely
// confirms that the invoice exists and leaves its state unchanged.
grpc::Status sendInvoice(Call& call, const visits::SendInvoiceRequest& req, visits::Empty*)
{
    Table& t = call.store().table("invoices");
    Message* inv = t.editId(req.invoice_id());
    if (!inv)
        return notFound("No invoice " + std::to_string(req.invoice_id()));
    if (req.gen_tmpl_only())
        return grpc::Status::OK;
    setBool(inv, "sent", true);
    setStr(inv, "email_status", "sent");
    return grpc::Status::OK;
}

// Start and end in epoch seconds. An end of 0 means that the visit has not taken place yet.
struct DeliveryVisitSpan {
    std::int64_t start = 0;
    std::int64_t end = 0;
};

// When a delivery visit made at the office takes place on its order day (a day value). One
// completed with the call took the few minutes a driver spends at a delivery: today it ends
// now, on another day it lasts from 09:00 local time. One that is not completed is planned
// for 09:00 local time of its day.
DeliveryVisitSpan deliveryVisitSpan(std::int64_t day, bool completed, std::int64_t now)
{
    constexpr std::int64_t kDeliveryVisitSeconds = 12 * 60;
    const QDate date = dateOfDayValue(day);
    const std::int64_t nine = localMomentOn(date, QTime(9, 0));
    // createDelivery reads the end only for a completed visit, so the 0 is never stored as a
    // completion time.
    if (!completed)
        return {nine, 0};
    // A call at 14:00 for today gives 13:48 to 14:00, and for another day 09:00 to 09:12. At 00:05
    // today the start is held at 00:00, so the visit does not slip into the day before.
    if (date != localDateOf(now))
        return {nine, nine + kDeliveryVisitSeconds};
    // Not before the day's first moment when the call comes just after midnight.
    return {std::max(now - kDeliveryVisitSeconds, localMomentOn(date, QTime(0, 0))), now};
}

// Stores a planned or completed delivery visit. A completed one also gets an invoice, which needs
// the stored visit's id, and the invoice's id and figures are then written back into the visit. A
// planned delivery gets no invoice.
grpc::Status createDelivery(Call& call, const visits::CreateDeliveryRequest& req, visits::Empty*)
{
    const auto* l = posLocation(call.store(), req.point_of_sale_id());
    if (!l)
        return notFound("No point of sale " + std::to_string(req.point_of_sale_id()));
    if (req.route_id() != 0 && !call.store().table("routes").findId(req.route_id()))
        return notFound("No route " + std::to_string(req.route_id()));
    // Without an order date the delivery is for the current day. A date text that cannot be read
    // shows as a negative day value.
    std::int64_t day = req.has_order_date() ? dayStart(req.order_date()) : dayValueAt(call.now());
    if (day < 0)
        return invalid("order_date must be \"yyyy-MM-dd\"");
    if (req.items().empty())
        return invalid("A delivery needs at least one line");
    const auto idx = skuIndex(call.store());
    auto v = std::make_unique<visits::Visit>();
    v->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
    v->set_sku_location_id(l->sku_location_id());
    v->set_route_id(req.route_id());
    v->set_type_of_work("delivery");
    v->set_notes(req.note());
    v->set_user_id(call.userId);
    v->set_account_id(call.accountId);
    const DeliveryVisitSpan span = deliveryVisitSpan(day, req.complete_visit(), call.now());
    v->mutable_started_at()->set_seconds(span.start);
    int subtotal = 0;
    for (const auto& d : req.items()) {
        if (!idx.count(d.sku_id()))
            return notFound("No SKU " + std::to_string(d.sku_id()));
        if (d.pinned_amount() < 0)
            return invalid("Delivery quantities must not be negative");
        auto* item = v->add_items();
        item->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
        item->set_sku_id(d.sku_id());
        item->set_add(d.pinned_amount());
        // Only a completed delivery has a delivered quantity. The -1 marks it as open, so
        // recomputeVisit falls back to the planned quantity.
        item->set_add_actual(req.complete_visit() ? d.pinned_amount() : -1);
        item->set_current_actual(-1);
        item->set_position(d.position());
        if (d.has_price())
            *item->mutable_price() = d.price();
        // Everything delivered counts as sold. Setting it here keeps recomputeVisit from deriving
        // a sale out of the machine amounts, which a delivery does not have.
        item->set_qty_sold(d.pinned_amount());
        // A line without a price adds nothing. Four pieces at 250 add 1000, the same figure
        // recomputeVisit puts into the line's sales.
        subtotal += d.pinned_amount() * (d.has_price() ? d.price().value() : 0);
    }
    v->set_status(req.complete_visit() ? "completed" : "planned");
    if (req.complete_visit())
        v->mutable_completed_at()->set_seconds(span.end);
    // The line sales and product ids are filled in before storing, because the tax below is worked
    // out from the stored visit.
    recomputeVisit(call.store(), v.get());
    const Message* s = nullptr;
    if (grpc::Status st = storeRecord(call, call.store().table("visits"), std::move(v), nullptr, &s); !st.ok())
        return st;
    const int visitId = static_cast<int>(intOf(*s, "id"));
    if (req.complete_visit()) {
        const auto tax = static_cast<int>(
            deliveryTaxCents(posTaxArea(call.store(), l), deliveryTaxLines(call.store(), static_cast<const visits::Visit&>(*s))));
        auto invoice = newMessage(call.store().table("invoices").type());
        setInt(invoice.get(), "visit_id", visitId);
        setInt(invoice.get(), "customer_id", l->position().customer_id());
        setInt(invoice.get(), "subtotal", subtotal);
        setInt(invoice.get(), "tax", tax);
        // The invoice opens wholly unpaid: a subtotal of 1000 with a tax of 80 gives an amount and
        // an unpaid amount of 1080 each.
        setInt(invoice.get(), "amount", subtotal + tax);
        setInt(invoice.get(), "unpaid_amount", subtotal + tax);
        // The invoice is dated to the order day, while its timestamp is the moment of the call;
        // the two differ for a delivery entered for another day.
        setStr(invoice.get(), "invoice_date", dayText(day));
        setTs(invoice.get(), "invoice_timestamp", call.now());
        const Message* inv = nullptr;
        storeRecord(call, call.store().table("invoices"), std::move(invoice), nullptr, &inv);
        // The visit keeps its own copy of the invoice's id and figures. updateDeliveryVisit finds
        // the invoice through this id and has to keep both copies in step.
        auto* ve = static_cast<visits::Visit*>(call.store().table("visits").editId(visitId));
        ve->mutable_invoice()->set_id(static_cast<int>(intOf(*inv, "id")));
        ve->mutable_invoice()->set_uuid(strOf(*inv, "uuid"));
        ve->mutable_invoice()->set_amount(subtotal + tax);
        ve->mutable_invoice()->set_subtotal(subtotal);
        ve->mutable_invoice()->set_tax(tax);
        ve->mutable_invoice()->set_customer_id(l->position().customer_id());
        // Settled after the invoice is in the table, so the customer's balance can take it in.
        settleCustomerBalance(call.store(), l->position().customer_id());
    }
    // Planned or completed, the delivery also leaves a one-day entry for its route and point of
    // sale on the order day. The outcome of storing that entry is the outcome of the whole call.
    auto o = std::make_unique<routes::OneDayOverride>();
    o->set_route_id(req.route_id());
    o->set_point_of_sale_id(req.point_of_sale_id());
    o->mutable_planned_date()->set_seconds(day);
    o->set_type_of_work("delivery");
    o->set_source("delivery");
    o->mutable_number_of_visits()->set_value(1);
    return storeRecord(call, call.store().table("one_day_overrides"), std::move(o), nullptr, nullptr);
}

// Brings the lines of a delivery to the state given in the request, then carries the new totals
// over to the invoice and the customer's balance. Lines are matched by SKU here, not by uuid.
grpc::Status updateDeliveryVisit(Call& call, const visits::UpdateDeliveryVisitRequest& req, visits::Empty*)
{
    auto* v = static_cast<visits::Visit*>(call.store().table("visits").editId(req.visit_id()));
    if (!v)
        return notFound("No visit " + std::to_string(req.visit_id()));
    // All lines are checked before the first change, so a rejected request leaves the visit as it
    // was.
    for (const auto& in : req.visit_items()) {
        if (in.add_actual() < 0 || in.price() < 0)
            return invalid("Delivered quantities and prices must not be negative");
        if (in.sku_id() <= 0)
            return invalid("A delivered line needs its SKU");
    }
    // The request holds every line as it is to be: a line it leaves out was deleted.
    std::set<int> kept;
    for (const auto& in : req.visit_items())
        kept.insert(in.sku_id());
    auto* lines = v->mutable_items();
    // Lines whose SKU is not in the request are dropped. A request without any lines therefore
    // empties the delivery.
    lines->erase(std::remove_if(lines->begin(), lines->end(), [&kept](const visits::VisitItem& i) { return !kept.count(i.sku_id()); }),
        lines->end());
    for (const auto& in : req.visit_items()) {
        visits::VisitItem* item = nullptr;
        for (auto& i : *v->mutable_items())
            if (i.sku_id() == in.sku_id())
                item = &i;
        bool changed = false;
        if (!item) {
            // A product added to the invoice: a new line of that SKU.
            item = v->add_items();
            item->set_sku_id(in.sku_id());
            item->set_add(in.add_actual());
            changed = true;
        } else {
            // Every line comes with the request; only those whose quantity or price moved
            // count as edited.
            const int quantity = item->add_actual() >= 0 ? item->add_actual() : item->add();
            changed = quantity != in.add_actual() || item->price().value() != in.price();
        }
        item->set_add_actual(in.add_actual());
        item->mutable_price()->set_value(in.price());
        // recomputeVisit keeps a sold quantity that is already set, so it has to follow the
        // delivered quantity here or the line's sales would stay at the old figure.
        item->set_qty_sold(in.add_actual());
        // The mark is only ever set, so a line edited once stays marked even if a later request
        // repeats its values.
        if (changed)
            item->set_edited(true);
    }
    recomputeVisit(call.store(), v);
    // Summed from the line sales, which are up to date only after the recompute above.
    int subtotal = 0;
    for (const auto& i : v->items())
        subtotal += i.product_sales();
    if (v->has_invoice() && v->invoice().id() > 0) {
        const auto tax = static_cast<int>(deliveryTaxCents(
            posTaxArea(call.store(), locationById(call.store(), v->sku_location_id())), deliveryTaxLines(call.store(), *v)));
        Message* inv = call.store().table("invoices").editId(v->invoice().id());
        if (inv) {
            // What has been paid is the old amount less the old unpaid part, so it must be read
            // before either is overwritten. With 1080 and 500 unpaid, 580 was paid: a new total of
            // 864 leaves 284 to pay, and a new total of 540 leaves 0 rather than a negative sum.
            const std::int64_t paid = intOf(*inv, "amount") - intOf(*inv, "unpaid_amount");
            setInt(inv, "subtotal", subtotal);
            setInt(inv, "tax", tax);
            setInt(inv, "amount", subtotal + tax);
            setInt(inv, "unpaid_amount", std::max<std::int64_t>(0, subtotal + tax - paid));
        }
        // The copy in the visit is brought up to date even when the invoice record itself is not
        // found.
        v->mutable_invoice()->set_subtotal(subtotal);
        v->mutable_invoice()->set_tax(tax);
        v->mutable_invoice()->set_amount(subtotal + tax);
        if (inv)
            settleCustomerBalance(call.store(), static_cast<int>(intOf(*inv, "customer_id")));
    }
    v->mutable_updated_at()->set_seconds(call.now());
    return grpc::Status::OK;
}

// Records counts of collected money. A count that names a visit is kept inside that visit, where
// listVisits sees it as counted; one without a visit is kept in the count_operations table.
grpc::Status pushCountOperation(Call& call, const visits::PushCountOperationRequest& req, visits::PushCountOperationResponse* out)
{
    if (req.count_operations().empty())
        return invalid("The request carries no count operation");
    for (const auto& in : req.count_operations()) {
        if (in.coins() < 0 || in.bills() < 0)
            return invalid("Counted coins and bills must not be negative");
        visits::CountOperation op;
        copyByName(in, &op, false);
        // A count sent without a uuid gets a new one, and one that is sent is lower-cased, because
        // the comparison with the visit's existing counts is exact.
        op.set_uuid(in.uuid().empty() ? newUuid() : lowerText(in.uuid()));
        if (!isUuidText(op.uuid()))
            return invalid("Invalid count operation uuid");
        op.set_user_id(call.userId);
        op.mutable_created_at()->set_seconds(call.now());
        op.mutable_updated_at()->set_seconds(call.now());
        if (!in.has_timestamp())
            op.mutable_timestamp()->set_seconds(call.now());
        if (in.visit_id() > 0) {
            auto* v = static_cast<visits::Visit*>(call.store().table("visits").editId(in.visit_id()));
            if (!v)
                return notFound("No visit " + std::to_string(in.visit_id()));
            bool replaced = false;
            // A count with a known uuid replaces the earlier one in place, so a repeated or
            // corrected push does not add a second entry.
            for (auto& existing : *v->mutable_count_money_operations())
                if (existing.uuid() == op.uuid()) {
                    existing = op;
                    replaced = true;
                }
            if (!replaced)
                *v->add_count_money_operations() = op;
            if (!in.cash_bag_number().empty())
                v->set_cash_bag_number(in.cash_bag_number());
            // The visit's collected totals come from this count alone and are not summed over its
            // counts. Bills of 4000 and coins of 650 give 4650, and a later count of the same
            // visit overwrites that.
            v->mutable_collect()->set_actual_sales_bills(in.bills());
            v->mutable_collect()->set_actual_sales_coins(in.coins());
            v->mutable_collect()->set_total_actual_sales(in.bills() + in.coins());
            v->set_total_cash_sales(in.bills() + in.coins());
            // A count first sent without a visit and now assigned to one leaves the loose table,
            // so it is not held in both places.
            call.store().table("count_operations").erase(op.uuid());
        } else {
            call.store().table("count_operations").put(std::make_unique<visits::CountOperation>(op));
        }
        *out->add_count_operations() = op;
    }
    setStatusOk(out);
    return grpc::Status::OK;
}

// A task moves on by age alone, measured whenever it is read: queued below 2 seconds, in progress
// from 2, completed from 4. Finished tasks are left as they are. Both task readers call this
// before they copy a task into the answer.
void progressTask(Call& call, visits::RecalculateSalesTask* t)
{
    const std::int64_t age = call.now() - t->created_at().seconds();
    const std::string st = lowerText(t->status());
    if (st == "completed" || st == "failed")
        return;
    if (age >= 4) {
        t->set_status("completed");
        // A task first read after 4 seconds never passed through the in-progress step, so its
        // start is filled in here. Created at 100 and first read at 110, it shows a start of 102
        // and a finish of 104, not the time of reading.
        if (t->started_at().seconds() == 0)
            t->mutable_started_at()->set_seconds(t->created_at().seconds() + 2);
        t->mutable_finished_at()->set_seconds(t->created_at().seconds() + 4);
    } else if (age >= 2) {
        t->set_status("inprogress");
        t->mutable_started_at()->set_seconds(t->created_at().seconds() + 2);
    }
}

// Checks the request and stores a queued task; no sales figures change here. The client follows
// the task through the two task calls below.
grpc::Status recalculateSales(Call& call, const visits::RecalculateSalesRequest& req, visits::RecalculateSalesResponse* out)
{
    if (dayStart(req.starting_from()) < 0)
        return invalid("starting_from must be \"yyyy-MM-dd\"");
    if (req.point_of_sale_ids().empty() && !req.has_customer_id())
        return invalid("Name the points of sale or the customer to recalculate");
    // Every point of sale and the customer are checked before the task is stored, so one unknown
    // id means that no task is created.
    for (int pos : req.point_of_sale_ids())
        if (grpc::Status st = checkPos(call.store(), pos); !st.ok())
            return st;
    if (req.has_customer_id() && !call.store().table("customers").findId(req.customer_id().value()))
        return notFound("No customer " + std::to_string(req.customer_id().value()));
    auto t = std::make_unique<visits::RecalculateSalesTask>();
    t->set_status("queued");
    t->set_user_id(call.userId);
    t->set_starting_from(req.starting_from());
    for (int pos : req.point_of_sale_ids())
        t->add_point_of_sale_ids(pos);
    if (req.has_customer_id())
        *t->mutable_customer_id() = req.customer_id();
    const Message* s = nullptr;
    if (grpc::Status st = storeRecord(call, call.store().table("recalculate_tasks"), std::move(t), nullptr, &s); !st.ok())
        return st;
    out->mutable_item()->CopyFrom(*s);
    return grpc::Status::OK;
}

// One unknown id fails the whole call, unlike getVisits, which skips ids it does not find.
grpc::Status getRecalculateTasks(Call& call, const visits::GetRecalculateSalesTasksRequest& req,
    visits::ListRecalculateSalesTasksResponse* out)
{
    Table& t = call.store().table("recalculate_tasks");
    for (int id : req.ids()) {
        // Fetched for editing because progressTask writes the new status and times back into the
        // stored task.
        auto* task = static_cast<visits::RecalculateSalesTask*>(t.editId(id));
        if (!task)
            return notFound("No recalculation task " + std::to_string(id));
        progressTask(call, task);
        *out->add_items() = *task;
    }
    return grpc::Status::OK;
}

// Lists tasks by the day they were created. Both dates are inclusive, and either may be left empty
// to leave that side open.
grpc::Status listRecalculateTasks(Call& call, const visits::ListRecalculateSalesTasksRequest& req,
    visits::ListRecalculateSalesTasksResponse* out)
{
    const std::int64_t from = req.date_from().empty() ? INT64_MIN : dayStart(req.date_from());
    // The open upper bound stops one day short of the maximum, because a day is added to it in the
    // comparison below and the sum would otherwise overflow.
    const std::int64_t to = req.date_to().empty() ? INT64_MAX - 86400 : dayStart(req.date_to());
    // Tested against -1 exactly: the open lower bound is itself negative, so a test for less than
    // zero would reject a request without date_from.
    if (from == -1 || to == -1)
        return invalid("date_from and date_to must be \"yyyy-MM-dd\"");
    Table& t = call.store().table("recalculate_tasks");
    for (const Message* m : t.all()) {
        const std::int64_t created = dayValueAt(tsOf(*m, "created_at"));
        // Adding a day's 86400 seconds takes in the whole of the last day: with date_to on the
        // 5th, tasks of the 5th are listed and those of the 6th are not.
        if (created < from || created >= to + 86400)
            continue;
        auto* task = static_cast<visits::RecalculateSalesTask*>(t.edit(t.keyOf(*m)));
        progressTask(call, task);
        *out->add_items() = *task;
    }
    return grpc::Status::OK;
}

} // namespace

// Maps each method of the visits service to its handler. The two types given to typed must be
// those in the handler's signature, so a new call needs its handler above and an entry here.
void registerVisitsHandlers(Registry& r)
{
    const char* vi = "visits.VisitsService";
    r[P(vi, "ListVisits")] = typed<visits::ListVisitsRequest, visits::ListVisitsResponse>(listVisits);
    r[P(vi, "GetVisit")] = typed<visits::GetVisitRequest, visits::Visit>(getVisit);
    r[P(vi, "GetVisits")] = typed<visits::GetVisitsRequest, visits::GetVisitsResponse>(getVisits);
    r[P(vi, "VisitsBySkuLocation")] = typed<visits::VisitsBySkuLocationRequest, visits::VisitsBySkuLocationResponse>(visitsBySkuLocation);
    r[P(vi, "PushVisit")] = typed<visits::PushVisitRequest, visits::PushVisitResponse>(pushVisit);
    r[P(vi, "UpdateVisit")] = typed<visits::UpdateVisitRequest, visits::UpdateVisitResponse>(updateVisit);
    r[P(vi, "UpdateVisitItems")] = typed<visits::UpdateVisitItemsRequest, visits::Empty>(updateVisitItems);
    r[P(vi, "CompleteVisit")] = typed<visits::CompleteVisitRequest, visits::Empty>(completeVisit);
    r[P(vi, "VoidVisit")] = typed<visits::VoidVisitRequest, visits::Empty>(voidVisit);
    r[P(vi, "SendInvoice")] = typed<visits::SendInvoiceRequest, visits::Empty>(sendInvoice);
    r[P(vi, "CreateDelivery")] = typed<visits::CreateDeliveryRequest, visits::Empty>(createDelivery);
    r[P(vi, "UpdateDeliveryVisit")] = typed<visits::UpdateDeliveryVisitRequest, visits::Empty>(updateDeliveryVisit);
    r[P(vi, "PushCountOperation")] = typed<visits::PushCountOperationRequest, visits::PushCountOperationResponse>(pushCountOperation);
    r[P(vi, "RecalculateSales")] = typed<visits::RecalculateSalesRequest, visits::RecalculateSalesResponse>(recalculateSales);
    // Shares its response type with the list call below, so clients read tasks in the same form
    // from both.
    r[P(vi, "GetRecalculateSalesTasks")] =
        typed<visits::GetRecalculateSalesTasksRequest, visits::ListRecalculateSalesTasksResponse>(getRecalculateTasks);
    r[P(vi, "ListRecalculateSalesTasks")] =
        typed<visits::ListRecalculateSalesTasksRequest, visits::ListRecalculateSalesTasksResponse>(listRecalculateTasks);
}

} // namespace olp::sim
