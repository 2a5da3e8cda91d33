// Commissions and subsidies: their rules, the pay-to statements and their history.
#include <cmath>
#include <limits>
#include <set>
#include <unordered_map>

#include "Calendar.h"
#include "Handlers.h"

#include "commissions_subsidies.pb.h"
#include "customers.pb.h"
#include "locations.pb.h"
#include "visits.pb.h"

namespace olp::sim {

namespace {

// Checks and completes rec in place before it is stored; beforeMessage is the version already
// stored, or null for a new agreement. The flags have to be settled here because statementOf
// leaves out rules whose active flag is set to false.
grpc::Status prepareCommission(Call&, const Message&, Message* rec, const Message* beforeMessage)
{
    auto* c = static_cast<commissions_subsidies::CommissionSubsidy*>(rec);
    const auto* before = static_cast<const commissions_subsidies::CommissionSubsidy*>(beforeMessage);
    if (c->name().empty())
        return invalid("An agreement needs a name");
    // The client never writes the active flags (archiving is a call of its own): a rule or
    // line the request does not mark keeps its stored flag, a new one is active.
    if (!c->has_active())
        c->set_active(before ? before->active() : true);
    for (auto& item : *c->mutable_items()) {
        // Zero is a valid rate. A subsidy is not written as a negative rate: it is marked by the
        // rule's kind, and statementOf turns the sign of its amount.
        if (item.rate() < 0)
            return invalid("Rates must not be negative");
        if (item.has_active())
            continue;
        bool active = true;
        // Only a rule with a positive id can match a stored one. An archived rule sent back
        // without a flag therefore stays archived, while a rule with id 0, or with an id the
        // stored agreement does not hold, becomes active.
        if (before && item.id() > 0)
            for (const auto& stored : before->items())
                if (stored.id() == item.id())
                    active = stored.active();
        item.set_active(active);
    }
    return grpc::Status::OK;
}

// Writes the agreement's id into its rules. It works on the stored records, where the id can be
// read from the row, and edits the row through the table because the pointers it receives are
// const.
grpc::Status fixCommissionItems(Call& call, const std::vector<const Message*>& stored)
{
    for (const Message* m : stored) {
        auto* c = static_cast<commissions_subsidies::CommissionSubsidy*>(call.store().table("commissions").editId(intOf(*m, "id")));
        for (auto& item : *c->mutable_items())
            item.set_commission_subsidy_id(c->id());
    }
    return grpc::Status::OK;
}

grpc::Status archiveCommissions(Call& call, const commissions_subsidies::ArchiveCommissionsSubsidiesRequest& req,
    commissions_subsidies::Empty*)
{
    Table& t = call.store().table("commissions");
    if (req.ids().empty() && req.items_id().empty())
        return invalid("Name the agreements or rules to archive");
    // Every agreement id and rule id is looked up before anything is edited, so a request with one
    // unknown id changes nothing.
    for (int id : req.ids())
        if (!t.findId(id))
            return notFound("No agreement " + std::to_string(id));
    for (int id : req.items_id()) {
        bool found = false;
        // Rules have no table of their own, so each id is searched for in the rules of all
        // agreements. The or keeps an earlier match when later rules have other ids.
        t.forEach([&](const Message& m) {
            for (const auto& i : static_cast<const commissions_subsidies::CommissionSubsidy&>(m).items())
                found = found || i.id() == id;
        });
        if (!found)
            return notFound("No agreement rule " + std::to_string(id));
    }
    for (int id : req.ids()) {
        auto* c = static_cast<commissions_subsidies::CommissionSubsidy*>(t.editId(id));
        c->set_active(false);
        c->mutable_updated_at()->set_seconds(call.now());
    }
    // The scan gives const rows, so the position i found in the row is used again on the editable
    // record from editId. Only the rule's own flag changes; its agreement stays as active as it
    // was.
    for (int id : req.items_id())
        for (const Message* m : t.all()) {
            const auto& c = static_cast<const commissions_subsidies::CommissionSubsidy&>(*m);
            for (int i = 0; i < c.items_size(); ++i)
                if (c.items(i).id() == id)
                    static_cast<commissions_subsidies::CommissionSubsidy*>(t.editId(c.id()))->mutable_items(i)->set_active(false);
        }
    return grpc::Status::OK;
}

// Turns the message's three numbers into the text dayStart reads: year 2024, month 3, day 5
// becomes "2024-03-05". snprintf cuts oversized numbers to the buffer, and periodOf refuses a
// negative result.
std::int64_t dateSeconds(const commissions_subsidies::Date& d)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year(), d.month(), d.day());
    return dayStart(buf);
}

// The largest amount a double holds to the cent.
constexpr double kExactDollars = 9.0e13;

// The statement of one pay-to customer for a period, from the visits of its points
// of sale and the rules of their agreements. Sales are summed in 64 bits; units past what
// the message holds, or an amount owed past what it holds to the cent, refuse the
// statement rather than send a wrapped figure.
// The sales of each stock location's visits that started in [from, to): the visits are read
// once for all the statements of a request, not once per point of sale.
struct VisitSums {
    // Money is in whole cents here; statementOf divides by 100 only when it fills the message. The
    // zero defaults matter, since the sums are built by adding to a fresh entry.
    long long units = 0;
    long long revenue = 0;
    long long tax = 0;
};
using VisitSumsByLocation = std::unordered_map<int, VisitSums>;

VisitSumsByLocation visitSumsIn(Call& call, std::int64_t from, std::int64_t to)
{
    VisitSumsByLocation sums;
    call.store().table("visits").forEach([&](const Message& vm) {
        const auto& v = static_cast<const visits::Visit&>(vm);
        // The visit is placed by its day, not its exact time. With from and to one day apart,
        // every visit of that day has the value from and is counted, and a visit of the next day
        // equals to and is left out.
        const std::int64_t day = dayValueAt(v.started_at().seconds());
        if (day < from || day >= to)
            return;
        // The first visit of a location creates its entry with zeros. A location without visits in
        // the period gets no entry, which statementOf has to read as no sales.
        VisitSums& at = sums[v.sku_location_id()];
        at.units += v.sold_amount();
        at.revenue += v.total_product_sales();
        at.tax += v.total_sal_taxes();
    });
    return sums;
}

// Builds one line for each pair of point of sale and unarchived rule. sums must come from
// visitSumsIn for the same period, as the dates given here are only copied into the statement. The
// work is done on a local statement, so out stays untouched on failure.
grpc::Status statementOf(Call& call, int customerId, const commissions_subsidies::Date& start,
    const commissions_subsidies::Date& end, const VisitSumsByLocation& sums, commissions_subsidies::CommissionStatement* out)
{
    commissions_subsidies::CommissionStatement s;
    grpc::Status failure = grpc::Status::OK;
    *s.mutable_period_start() = start;
    *s.mutable_period_end() = end;
    s.set_pay_to_customer_id(customerId);
    call.store().table("locations").forEach([&](const Message& m) {
        const auto& l = static_cast<const locations::Location&>(m);
        const auto& pos = l.point_of_sale();
        if (!l.has_point_of_sale() || !pos.has_pay_to_customer_id() || pos.pay_to_customer_id().value() != customerId)
            return;
        // A point of sale whose agreement is not found adds no lines. After a failure the
        // remaining locations are passed over, so the first error is the one returned.
        const auto* agreement = static_cast<const commissions_subsidies::CommissionSubsidy*>(
            call.store().table("commissions").findId(pos.commission_subsidy_id()));
        if (!agreement || !failure.ok())
            return;
        // A location without sales still gets its lines, with zero units and amounts. The
        // reference may point at none, so none has to live as long as sold does.
        const auto found = sums.find(l.sku_location_id());
        const VisitSums none;
        const VisitSums& sold = found == sums.end() ? none : found->second;
        const long long units = sold.units, revenue = sold.revenue, tax = sold.tax;
        if (units > std::numeric_limits<int>::max() || units < std::numeric_limits<int>::min()) {
            failure = grpc::Status(grpc::StatusCode::OUT_OF_RANGE,
                "The units sold at point of sale " + std::to_string(pos.id()) + " do not fit a statement");
            return;
        }
        for (const auto& rule : agreement->items()) {
            // A rule without a stored flag counts as active; only an explicit false leaves it out.
            if (rule.has_active() && !rule.active())
                continue;
            auto* item = s.add_items();
            item->set_commission_item_id(rule.id());
            item->set_point_of_sale_id(pos.id());
            item->set_units_sold(static_cast<int>(units));
            item->set_revenue_basis(revenue / 100.0);
            item->set_sales_tax(tax / 100.0);
            // The same basis is worked out twice: here in dollars for display, and below in whole
            // cents for the amount owed, so that no binary fraction enters the calculation early.
            // Revenue of 10000 cents with 800 of tax backed out gives 92.00 here and 9200 there.
            const double basis = (revenue - (agreement->backout_tax().value() ? tax : 0)) / 100.0;
            item->set_commission_basis(basis);
            item->set_commission_backout(agreement->backout_tax().value() ? tax / 100.0 : 0);
            // Each line is owed in whole cents, halves away from zero, so that the lines add
            // up to the total a statement prints: a rate of a basis in cents, or an amount in
            // dollars per unit.
            const bool perUnit = rule.rate_type() == "PerUnitAmount";
            const long long basisCents = revenue - (agreement->backout_tax().value() ? tax : 0);
            // Both branches give cents. A per-unit rate is in dollars, so 0.29 for 3 units is 0.29
            // * 100 * 3 = 87 cents. Any other rate type is read as a percentage: 12.5 on a basis
            // of 9200 cents is 9200 * 12.5 / 100 = 1150 cents.
            const long double exactCents = perUnit ? static_cast<long double>(rule.rate()) * 100.0L * static_cast<long double>(units)
                                                   : static_cast<long double>(basisCents) * static_cast<long double>(rule.rate()) / 100.0L;
            // The finite test is needed because NaN compares false with any limit. The limit of
            // 9.0e13 dollars is 9.0e15 cents, just under 2^53, up to which a double holds every
            // whole number; it also keeps the amount within what llround can return.
            if (!std::isfinite(static_cast<double>(exactCents)) || std::fabs(static_cast<double>(exactCents)) / 100.0 > kExactDollars) {
                failure = grpc::Status(grpc::StatusCode::OUT_OF_RANGE,
                    "The amount owed at point of sale " + std::to_string(pos.id()) + " is out of range");
                return;
            }
            // The rate times 100 of a per-unit amount is a whole number of cents in decimal
            // (0.29 a unit is 29 cents), though not in binary: keep to the nearest 1e-6 first.
            const long double cleaned = std::round(exactCents * 1e6L) / 1e6L;
            // llround takes halves away from zero. An exact 28.5 cents that arrives as
            // 28.4999999999 is first brought back to 28.5 and then becomes 29; without that step
            // it would become 28.
            long long owedCents = std::llround(cleaned);
            // The sign is turned after rounding, so a subsidy and a commission of the same size
            // round to the same number of cents. Kinds are compared in lower case, and any kind
            // other than subsidy counts as owed to the customer.
            if (lowerText(rule.kind()) == "subsidy")
                owedCents = -owedCents;
            item->set_amount_owned(static_cast<double>(owedCents) / 100.0);
        }
    });
    if (failure.ok())
        *out = std::move(s);
    return failure;
}

// Turns two calendar days, both included, into the half-open range [from, to) that visitSumsIn
// expects. The order is checked before the extra day is added to the end, so a period of one day,
// with start equal to end, is accepted and spans 86400 seconds.
grpc::Status periodOf(const commissions_subsidies::Date& start, const commissions_subsidies::Date& end, std::int64_t* from,
    std::int64_t* to)
{
    *from = dateSeconds(start);
    *to = dateSeconds(end);
    if (*from < 0 || *to < 0)
        return invalid("period_start and period_end must be calendar days");
    if (*from > *to)
        return invalid("The period starts after it ends");
    *to += 86400;
    return grpc::Status::OK;
}

grpc::Status listPayTos(Call& call, const commissions_subsidies::ListPayTosRequest& req, commissions_subsidies::ListPayTosResponse* out)
{
    std::int64_t from = 0, to = 0;
    if (grpc::Status st = periodOf(req.period_start(), req.period_end(), &from, &to); !st.ok())
        return st;
    // The map counts the points of sale of each customer, while order keeps the customers in the
    // sequence the locations first name them. Iterating the map instead would list them by id.
    std::map<int, int> posCount;
    std::vector<int> order;
    call.store().table("locations").forEach([&](const Message& m) {
        const auto& pos = static_cast<const locations::Location&>(m).point_of_sale();
        if (!pos.has_pay_to_customer_id())
            return;
        if (!posCount.count(pos.pay_to_customer_id().value()))
            order.push_back(pos.pay_to_customer_id().value());
        ++posCount[pos.pay_to_customer_id().value()];
    });
    const VisitSumsByLocation sums = visitSumsIn(call, from, to);
    for (int id : order) {
        const auto* c = static_cast<const customers::Customer*>(call.store().table("customers").findId(id));
        // Points of sale may name a customer that is not in the table; such an id is passed over.
        // A statement that fails is different: it ends the whole listing with its error.
        if (!c)
            continue;
        commissions_subsidies::CommissionStatement s;
        if (grpc::Status st = statementOf(call, id, req.period_start(), req.period_end(), sums, &s); !st.ok())
            return st;
        // The sum of the lines in cents: each line is a whole number of cents.
        long long totalCents = 0;
        // Adding whole cents avoids the drift of adding doubles. The rounding is needed because
        // 0.29 * 100.0 is slightly below 29 in binary, and a plain cast would give 28.
        for (const auto& i : s.items())
            totalCents += std::llround(i.amount_owned() * 100.0);
        const double total = static_cast<double>(totalCents) / 100.0;
        auto* p = out->add_customers();
        p->set_id(id);
        p->set_num_pos(posCount[id]);
        p->set_total_commission(total);
        // An unset period reads as empty text and is listed as monthly.
        p->set_commission_period(c->payment_period().value().empty() ? "monthly" : lowerText(c->payment_period().value()));
        p->set_payment_method(c->payment_method().value());
        p->set_title(c->title());
    }
    return grpc::Status::OK;
}

// Adds the rules a statement's lines refer to, and the whole agreement around each of them. The
// two sets belong to the caller and are shared by all statements of a response, so a rule or
// agreement used by several statements is sent once. The rules are read as they stand now, which
// may differ from when a saved statement was made.
void addReferenced(Call& call, const commissions_subsidies::CommissionStatement& s, google::protobuf::RepeatedPtrField<commissions_subsidies::CommissionSubsidyItem>* items,
    google::protobuf::RepeatedPtrField<commissions_subsidies::CommissionSubsidy>* agreements, std::set<int>* seenItems, std::set<int>* seenAgreements)
{
    call.store().table("commissions").forEach([&](const Message& m) {
        const auto& c = static_cast<const commissions_subsidies::CommissionSubsidy&>(m);
        for (const auto& rule : c.items())
            for (const auto& line : s.items())
                if (line.commission_item_id() == rule.id()) {
                    if (seenItems->insert(rule.id()).second)
                        *items->Add() = rule;
                    if (seenAgreements->insert(c.id()).second)
                        *agreements->Add() = c;
                }
    });
}

// Makes a statement for each named customer and, on request, saves it. The visits are summed once,
// before the loop, because all the statements cover the same period.
grpc::Status payToDetails(Call& call, const commissions_subsidies::PayToDetailsRequest& req,
    commissions_subsidies::PayToDetailsResponse* out)
{
    std::int64_t from = 0, to = 0;
    if (grpc::Status st = periodOf(req.period_start(), req.period_end(), &from, &to); !st.ok())
        return st;
    if (req.pay_to_customer_ids().empty())
        return invalid("Name the pay-to customers");
    std::set<int> seenItems, seenAgreements;
    const VisitSumsByLocation sums = visitSumsIn(call, from, to);
    for (int id : req.pay_to_customer_ids()) {
        if (!call.store().table("customers").findId(id))
            return notFound("No customer " + std::to_string(id));
        commissions_subsidies::CommissionStatement s;
        if (grpc::Status st = statementOf(call, id, req.period_start(), req.period_end(), sums, &s); !st.ok())
            return st;
        // The request carries one adjustment and one note, which go on every statement it makes.
        // They are set before saving so that the stored copy has them too.
        s.set_adjustment(req.adjustment());
        s.set_adjustment_note(req.adjustment_note());
        if (req.save_statements()) {
            const Message* stored = nullptr;
            // The table receives a copy, so s is still usable afterwards and only lacks the id
            // given on storing. That id is copied back because updateStatements finds a saved
            // statement by it.
            if (grpc::Status st = storeRecord(call, call.store().table("commission_statements"),
                    std::make_unique<commissions_subsidies::CommissionStatement>(s), nullptr, &stored);
                !st.ok())
                return st;
            s.set_id(static_cast<int>(intOf(*stored, "id")));
        } else {
            s.set_id(0);
        }
        addReferenced(call, s, out->mutable_commission_items(), out->mutable_commissions(), &seenItems, &seenAgreements);
        *out->add_statements() = s;
    }
    return grpc::Status::OK;
}

grpc::Status updateStatements(Call& call, const commissions_subsidies::UpdateCommissionStatementsRequest& req,
    commissions_subsidies::UpdateCommissionStatementsResponse* out)
{
    Table& t = call.store().table("commission_statements");
    for (const auto& in : req.statements())
        if (!t.findId(in.id()))
            return notFound("No saved statement " + std::to_string(in.id()));
    // All ids were checked above, so editId finds each row and an unknown id leaves every
    // statement unchanged. Only the adjustment and its note are taken from the request; the stored
    // lines and amounts stay, and the reply carries the stored record.
    for (const auto& in : req.statements()) {
        auto* s = static_cast<commissions_subsidies::CommissionStatement*>(t.editId(in.id()));
        s->set_adjustment(in.adjustment());
        s->set_adjustment_note(in.adjustment_note());
        *out->add_statements() = *s;
    }
    return grpc::Status::OK;
}

grpc::Status statementsHistory(Call& call, const commissions_subsidies::Empty&, commissions_subsidies::StatementsHistoryResponse* out)
{
    std::set<int> seenItems, seenAgreements;
    // One pair of sets serves the whole history, so the lists of rules and agreements do not
    // repeat from one statement to the next.
    call.store().table("commission_statements").forEach([&](const Message& m) {
        const auto& s = static_cast<const commissions_subsidies::CommissionStatement&>(m);
        *out->add_statements() = s;
        addReferenced(call, s, out->mutable_commission_items(), out->mutable_commissions(), &seenItems, &seenAgreements);
    });
    return grpc::Status::OK;
}

} // namespace

void registerCommissionsSubsidiesHandlers(Registry& r)
{
    const char* cs = "commissions_subsidies.CommissionsSubsidiesService";
    // The first function works on the record before it is stored and may refuse it; the second
    // runs on the stored records.
    r[P(cs, "UpsertCommissionsSubsidies")] = upsertOp("commissions", {prepareCommission, fixCommissionItems});
    r[P(cs, "ArchiveCommissionsSubsidies")] =
        typed<commissions_subsidies::ArchiveCommissionsSubsidiesRequest, commissions_subsidies::Empty>(archiveCommissions);
    r[P(cs, "ListPayTos")] = typed<commissions_subsidies::ListPayTosRequest, commissions_subsidies::ListPayTosResponse>(listPayTos);
    r[P(cs, "PayToDetails")] =
        typed<commissions_subsidies::PayToDetailsRequest, commissions_subsidies::PayToDetailsResponse>(payToDetails);
    r[P(cs, "UpdateCommissionStatements")] = typed<commissions_subsidies::UpdateCommissionStatementsRequest,
        commissions_subsidies::UpdateCommissionStatementsResponse>(updateStatements);
    r[P(cs, "StatementsHistory")] =
        typed<commissions_subsidies::Empty, commissions_subsidies::StatementsHistoryResponse>(statementsHistory);
}

} // namespace olp::sim
