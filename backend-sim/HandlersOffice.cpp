// Customers, receivables (invoices, payments, credit memos, statements, delivery
// orders), taxes, commissions and subsidies.
#include <algorithm>
#include <set>

#include "Calendar.h"
#include "Handlers.h"

#include "commissions_subsidies.pb.h"
#include "customers.pb.h"
#include "delivery.pb.h"
#include "locations.pb.h"
#include "taxes.pb.h"
#include "visits.pb.h"

namespace olp::sim {

namespace {

// ---- Customers ----

grpc::Status prepareCustomer(Call& call, const Message& source, Message* rec, const Message* before)
{
    // The request and the record being built are separate messages: `source` still carries plain
    // inputs such as tax_area_id and email, which this function turns into fields of the customer
    // held in `rec`. `before` is the customer as it was, and is null when there is none, so the
    // location merge below depends on that check.
    const auto& in = static_cast<const customers::UpsertCustomer&>(source);
    auto* c = static_cast<customers::Customer*>(rec);
    if (in.title().empty())
        return invalid("A customer needs a title");
    // Three cases: a non-zero id must name an existing area, whose data replaces the customer's;
    // an id sent explicitly as 0 removes the area; an id left out leaves tax_area as it stands in
    // the record. The old area is cleared before the copy so that none of its fields survive where
    // the new area has nothing to put in their place.
    if (in.tax_area_id() != 0) {
        const Message* area = call.store().table("tax_areas").findId(in.tax_area_id());
        if (!area)
            return notFound("No tax area " + std::to_string(in.tax_area_id()));
        c->clear_tax_area();
        copyByName(*area, c->mutable_tax_area(), false);
    } else if (in.has_tax_area_id()) {
        c->clear_tax_area();
    }
    // The single email of the request is added to the customer's list, not swapped for it, and the
    // search keeps a repeated save from adding it twice. The comparison is exact, so a different
    // letter case counts as another address.
    if (!in.email().empty() && std::find(c->emails().begin(), c->emails().end(), in.email()) == c->emails().end())
        c->add_emails(in.email());
    // A location sent without tags keeps the ones it had.
    if (before) {
        const auto& old = static_cast<const customers::Customer&>(*before);
        // Sites are paired with their earlier versions by id. Id 0 is excluded because several new
        // sites may all carry it and would otherwise match one another's data. created_at is taken
        // from the old site whatever the request sent, so a client can't move it.
        for (auto& site : *c->mutable_locations())
            for (const auto& o : old.locations())
                if (o.id() == site.id() && site.id() > 0) {
                    if (site.tags().empty())
                        *site.mutable_tags() = o.tags();
                    *site.mutable_created_at() = o.created_at();
                }
    }
    for (auto& site : *c->mutable_locations())
        site.mutable_updated_at()->set_seconds(call.now());
    return grpc::Status::OK;
}

// ---- Receivables ----

void recomputeInvoice(Store& store, int invoiceId)
{
    // Rebuilds the payment, credit and unpaid figures from their sources instead of adjusting
    // them, so running it twice gives the same result. An unknown id is ignored.
    auto* inv = static_cast<delivery::Invoice*>(store.table("invoices").editId(invoiceId));
    if (!inv)
        return;
    int paid = 0;
    for (const auto& p : inv->invoice_payments())
        paid += p.amount();
    int credit = 0;
    // Credits are not held on the invoice, so each call scans the credit memos for items naming
    // this invoice. A memo has to be in the table before this runs, or its items are not counted.
    store.table("credit_memos").forEach([&](const Message& m) {
        for (const auto& item : static_cast<const delivery::CreditMemo&>(m).items())
            if (item.invoice_id() == invoiceId)
                credit += item.amount();
    });
    inv->set_payment_amount(paid);
    inv->set_credit_amount(credit);
    // Overpayment stops at zero instead of going negative: amount 1000 with 600 paid and 500
    // credited gives unpaid 0, and paid becomes true. An invoice whose amount is 0 therefore
    // counts as paid too.
    inv->set_unpaid_amount(std::max(0, inv->amount() - paid - credit));
    inv->set_paid(inv->unpaid_amount() == 0);
}

// Runs before the payment is stored. Its check that each listed invoice exists is what lets
// applyPayments use the result of editId without testing for null. An amount of 0 is accepted.
grpc::Status preparePayment(Call& call, const Message&, Message* rec, const Message*)
{
    auto* p = static_cast<delivery::Payment*>(rec);
    if (!call.store().table("customers").findId(p->customer_id()))
        return notFound("No customer " + std::to_string(p->customer_id()));
    if (p->amount() < 0)
        return invalid("A payment amount must not be negative");
    for (int id : p->invoice_ids())
        if (!call.store().table("invoices").findId(id))
            return notFound("No invoice " + std::to_string(id));
    // Owner and time are filled in only when missing, so values sent by the client stand. The
    // defaults are the calling user and the call's own clock.
    if (p->owner_id() == 0)
        p->set_owner_id(call.userId);
    if (!p->has_payment_timestamp())
        p->mutable_payment_timestamp()->set_seconds(call.now());
    return grpc::Status::OK;
}

// Spreads each stored payment over its invoices in the order they are listed, so that order
// decides which invoice is settled first. It needs the payment's final id, since the shares on an
// invoice are tied to their payment by it.
grpc::Status applyPayments(Call& call, const std::vector<const Message*>& stored)
{
    for (const Message* m : stored) {
        const auto& p = static_cast<const delivery::Payment&>(*m);
        int left = p.amount();
        for (int id : p.invoice_ids()) {
            auto* inv = static_cast<delivery::Invoice*>(call.store().table("invoices").editId(id));
            auto* ips = inv->mutable_invoice_payments();
            ips->erase(std::remove_if(ips->begin(), ips->end(), [&](const auto& ip) { return ip.payment_id() == p.id(); }), ips->end());
            // An invoice takes no more than it still owes and the rest moves on. A new payment of
            // 150 against invoices owing 100 and 80 gives shares of 100 and 50, leaving 30 unpaid
            // on the second. Once `left` is 0, later invoices still get an entry, with amount 0.
            // Money beyond the last invoice is not recorded on any of them.
            const int share = std::min(left, std::max(0, inv->unpaid_amount()));
            left -= share;
            auto* ip = inv->add_invoice_payments();
            ip->set_payment_id(p.id());
            ip->set_amount(share);
            inv->set_payment_id(p.id());
            // Must come after the share is added, because the totals are summed from
            // invoice_payments.
            recomputeInvoice(call.store(), id);
        }
    }
    return grpc::Status::OK;
}

grpc::Status prepareCreditMemo(Call& call, const Message&, Message* rec, const Message*)
{
    auto* c = static_cast<delivery::CreditMemo*>(rec);
    if (!call.store().table("customers").findId(c->customer_id()))
        return notFound("No customer " + std::to_string(c->customer_id()));
    // An item with invoice_id 0 is allowed and stands for credit tied to no invoice. Any other id
    // has to exist.
    for (const auto& item : c->items())
        if (item.invoice_id() != 0 && !call.store().table("invoices").findId(item.invoice_id()))
            return notFound("No invoice " + std::to_string(item.invoice_id()));
    return grpc::Status::OK;
}

// Runs after the memos are stored, since recomputeInvoice reads the credit from the table and not
// from the records passed here.
grpc::Status applyCredits(Call& call, const std::vector<const Message*>& stored)
{
    for (const Message* m : stored)
        for (const auto& item : static_cast<const delivery::CreditMemo&>(*m).items())
            if (item.invoice_id() != 0)
                recomputeInvoice(call.store(), item.invoice_id());
    return grpc::Status::OK;
}

// Serves both the summary and the full statement; withInvoices decides only whether invoice lines
// are listed, so balance and credit come out the same either way.
grpc::Status statements(Call& call, const delivery::GetStatementsRequest& req, delivery::GetStatementsResponse* out, bool withInvoices)
{
    // An empty on_date means the day of the call. A negative day marks text that could not be read
    // as a date.
    const std::int64_t day = req.on_date().empty() ? dayValueAt(call.now()) : dayStart(req.on_date());
    if (day < 0)
        return invalid("on_date must be \"yyyy-MM-dd\"");
    // All customers are checked before the first statement is added, so an unknown id does not
    // leave a half-filled response.
    for (int id : req.customer_ids())
        if (!call.store().table("customers").findId(id))
            return notFound("No customer " + std::to_string(id));
    for (int id : req.customer_ids()) {
        auto* s = out->add_statements();
        s->set_customer_id(id);
        s->set_statement_date(req.on_date().empty() ? dayText(day) : req.on_date());
        int balance = 0;
        call.store().table("invoices").forEach([&](const Message& m) {
            const auto& inv = static_cast<const delivery::Invoice&>(m);
            if (inv.customer_id() != id || inv.voided())
                return;
            // An invoice without a date of its own counts from the day it was created. One issued
            // on the statement day is included, since only later days are dropped.
            const std::int64_t issued = inv.invoice_date().empty() ? dayValueAt(inv.created_at().seconds()) : dayStart(inv.invoice_date());
            if (issued > day)
                return;
            // The balance is added before the filter below, so it covers the same invoices in both
            // modes. Fully settled invoices add 0 and get no line.
            balance += inv.unpaid_amount();
            if (!withInvoices || inv.unpaid_amount() == 0)
                return;
            auto* si = s->add_invoices();
            si->set_invoice_id(inv.id());
            si->set_invoice_date(inv.invoice_date());
            si->set_amount(inv.amount());
            si->set_payment_credit_amount(inv.payment_amount() + inv.credit_amount());
            si->set_unpaid_amount(inv.unpaid_amount());
        });
        int credit = 0;
        call.store().table("credit_memos").forEach([&](const Message& m) {
            const auto& c = static_cast<const delivery::CreditMemo&>(m);
            if (c.customer_id() != id)
                return;
            int applied = 0;
            for (const auto& i : c.items())
                applied += i.amount();
            // Only what a memo has not yet given out to its items counts as open credit: a memo of
            // 500 with items of 200 and 100 adds 200. The clamp keeps a memo whose items exceed
            // its amount from eating into the credit of other memos. Credit is reported beside the
            // balance and not subtracted from it.
            credit += std::max(0, c.amount() - applied);
        });
        s->set_balance(balance);
        s->set_credit(credit);
    }
    return grpc::Status::OK;
}

// Checks the request and answers with an empty success; no table is changed. Unlike the statement
// queries, it refuses an empty customer list.
grpc::Status sendStatements(Call& call, const delivery::SendStatementsRequest& req, delivery::Empty*)
{
    if (req.customer_ids().empty())
        return invalid("Name the customers whose statements to send");
    if (!req.on_date().empty() && dayStart(req.on_date()) < 0)
        return invalid("on_date must be \"yyyy-MM-dd\"");
    for (int id : req.customer_ids())
        if (!call.store().table("customers").findId(id))
            return notFound("No customer " + std::to_string(id));
    return grpc::Status::OK;
}

grpc::Status pendingDeliveryOrder(Call& call, const delivery::GetPendingDeliveryOrderRequest& req,
    delivery::GetDeliveryOrderResponse* out)
{
    if (!skuLocationOfRecord(call.store(), "pointofsale", req.point_of_sale_id()))
        return notFound("No point of sale " + std::to_string(req.point_of_sale_id()));
    // Each match overwrites the one before, so with several pending orders the last one visited is
    // returned. With none, the call still succeeds and the response has no delivery_order set,
    // which callers have to test for.
    call.store().table("delivery_orders").forEach([&](const Message& m) {
        const auto& o = static_cast<const delivery::DeliveryOrder&>(m);
        if (o.point_of_sale_id() == req.point_of_sale_id() && lowerText(o.status()) == "pending")
            *out->mutable_delivery_order() = o;
    });
    return grpc::Status::OK;
}

// ---- Taxes ----

grpc::Status listTaxes(Call& call, const taxes::Empty&, taxes::ListTaxesResponse* out)
{
    call.store().table("tax_areas").forEach([&](const Message& m) {
        const auto& a = static_cast<const taxes::TaxArea&>(m);
        *out->add_areas() = a;
        // Taxes inside an area appear twice in the response: nested in their area and again in the
        // flat list, which also takes in the unassigned ones. A client that walks both must not
        // count them twice.
        for (const auto& t : a.taxes())
            *out->add_taxes() = t;
    });
    call.store().table("unassigned_taxes").forEach([&](const Message& m) { out->add_taxes()->CopyFrom(m); });
    return grpc::Status::OK;
}

grpc::Status prepareTaxArea(Call& call, const Message&, Message* rec, const Message*)
{
    auto* a = static_cast<taxes::TaxArea*>(rec);
    if (a->state().empty() && a->county().empty() && a->city().empty() && a->name().empty())
        return invalid("A tax area needs a state, county, city or name");
    for (auto& tax : *a->mutable_taxes()) {
        for (const auto& item : tax.items()) {
            if (item.rate() < 0)
                return invalid("Tax rates must not be negative");
            // The type is compared without regard to case, and an empty type passes. The error
            // message quotes at most 32 characters of the input, so an overlong value can't swell
            // the reply.
            const std::string type = lowerText(item.tax_type());
            if (!type.empty() && type != "percentage" && type != "fixed")
                return invalid("Unknown tax type \"" + item.tax_type().substr(0, 32) + "\"");
        }
        // Presence is tested, not the value: an explicit false is kept, while a flag left out
        // becomes true.
        if (!tax.has_active())
            tax.set_active(true);
        // A tax taken into an area is no longer unassigned.
        if (tax.id() > 0)
            call.store().table("unassigned_taxes").erase(std::to_string(tax.id()));
    }
    return grpc::Status::OK;
}

// Checks all area and tax ids before changing anything, so an unknown id leaves every record as it
// was. Archiving only turns the active flag off; the rows stay and can still be found by id.
grpc::Status archiveTaxes(Call& call, const taxes::ArchiveTaxesRequest& req, taxes::Empty*)
{
    if (req.areas_ids().empty() && req.tax_ids().empty())
        return invalid("Name the areas or taxes to archive");
    Table& areas = call.store().table("tax_areas");
    Table& loose = call.store().table("unassigned_taxes");
    for (int id : req.areas_ids())
        if (!areas.findId(id))
            return notFound("No tax area " + std::to_string(id));
    for (int id : req.tax_ids()) {
        // A tax may live in the unassigned table or nested inside an area, so both places are
        // searched before the id is refused.
        bool found = loose.findId(id) != nullptr;
        areas.forEach([&](const Message& m) {
            for (const auto& t : static_cast<const taxes::TaxArea&>(m).taxes())
                found = found || t.id() == id;
        });
        if (!found)
            return notFound("No tax " + std::to_string(id));
    }
    for (int id : req.areas_ids()) {
        auto* a = static_cast<taxes::TaxArea*>(areas.editId(id));
        a->set_active(false);
        a->mutable_updated_at()->set_seconds(call.now());
    }
    for (int id : req.tax_ids()) {
        if (auto* t = static_cast<taxes::Tax*>(loose.editId(id)))
            t->set_active(false);
        // Nested taxes have no row of their own, so the change has to go through the area that
        // holds them, at the position found in the read-only copy of the row. The loop doesn't
        // stop at the first hit: every area holding this tax id is updated.
        for (const Message* m : areas.all()) {
            const auto& a = static_cast<const taxes::TaxArea&>(*m);
            for (int i = 0; i < a.taxes_size(); ++i)
                if (a.taxes(i).id() == id)
                    static_cast<taxes::TaxArea*>(areas.editId(a.id()))->mutable_taxes(i)->set_active(false);
        }
    }
    return grpc::Status::OK;
}

// ---- Commissions and subsidies ----

grpc::Status prepareCommission(Call&, const Message&, Message* rec, const Message*)
{
    auto* c = static_cast<commissions_subsidies::CommissionSubsidy*>(rec);
    if (c->name().empty())
        return invalid("An agreement needs a name");
    // Rates are never negative, for subsidies as well: the direction of the money comes from the
    // rule's kind, and statementOf flips the sign there. A rule sent without an active flag starts
    // out active.
    for (auto& item : *c->mutable_items()) {
        if (item.rate() < 0)
            return invalid("Rates must not be negative");
        if (!item.has_active())
            item.set_active(true);
    }
    return grpc::Status::OK;
}

// Writes the agreement's id into each of its rules. This runs on the stored record because the id
// is read from there.
grpc::Status fixCommissionItems(Call& call, const std::vector<const Message*>& stored)
{
    for (const Message* m : stored) {
        auto* c = static_cast<commissions_subsidies::CommissionSubsidy*>(call.store().table("commissions").editId(intOf(*m, "id")));
        for (auto& item : *c->mutable_items())
            item.set_commission_subsidy_id(c->id());
    }
    return grpc::Status::OK;
}

// Takes whole agreements and single rules in one request. As with taxes, every id is checked first
// and the writes follow, so a bad id changes nothing.
grpc::Status archiveCommissions(Call& call, const commissions_subsidies::ArchiveCommissionsSubsidiesRequest& req,
    commissions_subsidies::Empty*)
{
    Table& t = call.store().table("commissions");
    if (req.ids().empty() && req.items_id().empty())
        return invalid("Name the agreements or rules to archive");
    for (int id : req.ids())
        if (!t.findId(id))
            return notFound("No agreement " + std::to_string(id));
    for (int id : req.items_id()) {
        bool found = false;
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
    // Rules are nested in their agreement, so each rule id means a search through the agreements
    // and an edit of the parent row. Archiving an agreement, above, leaves the flags of its rules
    // untouched.
    for (int id : req.items_id())
        for (const Message* m : t.all()) {
            const auto& c = static_cast<const commissions_subsidies::CommissionSubsidy&>(*m);
            for (int i = 0; i < c.items_size(); ++i)
                if (c.items(i).id() == id)
                    static_cast<commissions_subsidies::CommissionSubsidy*>(t.editId(c.id()))->mutable_items(i)->set_active(false);
        }
    return grpc::Status::OK;
}

// Goes through text so that dayStart does the date checking: 2024, 3, 5 becomes "2024-03-05".
// snprintf cuts off oversized numbers at the buffer's end instead of writing past it.
std::int64_t dateSeconds(const commissions_subsidies::Date& d)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year(), d.month(), d.day());
    return dayStart(buf);
}

// The statement of one pay-to customer for a period, from the visits of its points
// of sale and the rules of their agreements.
commissions_subsidies::CommissionStatement statementOf(Call& call, int customerId, const commissions_subsidies::Date& start,
    const commissions_subsidies::Date& end, std::int64_t from, std::int64_t to)
{
    // `from` is included and `to` is not; periodOf delivers them in that form. `start` and `end`
    // are only copied into the statement for display. The result has no id and no adjustment yet;
    // those are up to the caller.
    commissions_subsidies::CommissionStatement s;
    *s.mutable_period_start() = start;
    *s.mutable_period_end() = end;
    s.set_pay_to_customer_id(customerId);
    call.store().table("locations").forEach([&](const Message& m) {
        const auto& l = static_cast<const locations::Location&>(m);
        const auto& pos = l.point_of_sale();
        if (!l.has_point_of_sale() || !pos.has_pay_to_customer_id() || pos.pay_to_customer_id().value() != customerId)
            return;
        // A point of sale without a known agreement yields no lines, so a statement can be valid
        // and still empty.
        const auto* agreement = static_cast<const commissions_subsidies::CommissionSubsidy*>(
            call.store().table("commissions").findId(pos.commission_subsidy_id()));
        if (!agreement)
            return;
        // Sums are kept as whole hundredths and divided by 100.0 only when written out, which
        // avoids rounding drift over many visits.
        int units = 0, revenue = 0, tax = 0;
        call.store().table("visits").forEach([&](const Message& vm) {
            const auto& v = static_cast<const visits::Visit&>(vm);
            const std::int64_t day = dayValueAt(v.started_at().seconds());
            // Visits are tied to the place by sku_location_id, not by the location's own id. The
            // test uses the day the visit started, so a visit running past midnight belongs wholly
            // to its first day.
            if (v.sku_location_id() != l.sku_location_id() || day < from || day >= to)
                return;
            units += v.sold_amount();
            revenue += v.total_product_sales();
            tax += v.total_sal_taxes();
        });
        // Each rule in force gets its own line, and every line repeats the same units, revenue and
        // tax of the point of sale. Adding up revenue_basis or units_sold over the lines would
        // count them once per rule; only amount_owned is meant to be summed.
        for (const auto& rule : agreement->items()) {
            // A rule with no active flag counts as active; only an explicit false leaves it out.
            if (rule.has_active() && !rule.active())
                continue;
            auto* item = s.add_items();
            item->set_commission_item_id(rule.id());
            item->set_point_of_sale_id(pos.id());
            item->set_units_sold(units);
            item->set_revenue_basis(revenue / 100.0);
            item->set_sales_tax(tax / 100.0);
            // With backout_tax on, sales tax is taken out of the basis: revenue 10000 and tax 800
            // give 92.00 instead of 100.00. If the setting is absent, its value reads as false and
            // the tax stays in.
            const double basis = (revenue - (agreement->backout_tax().value() ? tax : 0)) / 100.0;
            item->set_commission_basis(basis);
            item->set_commission_backout(agreement->backout_tax().value() ? tax / 100.0 : 0);
            const bool perUnit = rule.rate_type() == "PerUnitAmount";
            // A per-unit rate multiplies the units sold: rate 2 and 30 units give 60. Any other
            // rate_type is treated as a percentage of the basis: rate 10 on 92.00 gives 9.20.
            double owed = perUnit ? rule.rate() * units : basis * rule.rate() / 100.0;
            if (lowerText(rule.kind()) == "subsidy")
                owed = -owed;
            // Positive amounts are commission and negative ones subsidy, so a plain sum over the
            // lines nets the two.
            item->set_amount_owned(owed);
        }
    });
    return s;
}

// Turns the inclusive days of a request into the half-open range that statementOf expects. The
// order check runs before the 86400 seconds of the last day are added, so a period that starts and
// ends on the same day is valid and covers that one day.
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
    // The map counts points of sale per customer but sorts by id; `order` keeps the sequence in
    // which customers were first met, and that is the sequence of the reply.
    std::map<int, int> posCount;
    std::vector<int> order;
    call.store().table("locations").forEach([&](const Message& m) {
        // Reading point_of_sale() on a location that has none gives an empty default message, so
        // the test below also drops those locations.
        const auto& pos = static_cast<const locations::Location&>(m).point_of_sale();
        if (!pos.has_pay_to_customer_id())
            return;
        if (!posCount.count(pos.pay_to_customer_id().value()))
            order.push_back(pos.pay_to_customer_id().value());
        ++posCount[pos.pay_to_customer_id().value()];
    });
    for (int id : order) {
        const auto* c = static_cast<const customers::Customer*>(call.store().table("customers").findId(id));
        // Locations may still point to a customer that can't be found; such an id is skipped and
        // doesn't fail the whole list.
        if (!c)
            continue;
        auto s = statementOf(call, id, req.period_start(), req.period_end(), from, to);
        double total = 0;
        for (const auto& i : s.items())
            total += i.amount_owned();
        auto* p = out->add_customers();
        p->set_id(id);
        // Counts every point of sale paid to this customer, including those that add no lines to
        // the statement for lack of an agreement. The total can be negative when subsidies
        // outweigh commissions.
        p->set_num_pos(posCount[id]);
        p->set_total_commission(total);
        p->set_commission_period(c->payment_period().value().empty() ? "monthly" : lowerText(c->payment_period().value()));
        p->set_payment_method(c->payment_method().value());
        p->set_title(c->title());
    }
    return grpc::Status::OK;
}

// Collects the rules and agreements that a statement's lines refer to, so the client can show them
// without another call. The caller keeps the two sets across several statements; a rule or
// agreement already in them is not added again.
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

grpc::Status payToDetails(Call& call, const commissions_subsidies::PayToDetailsRequest& req,
    commissions_subsidies::PayToDetailsResponse* out)
{
    std::int64_t from = 0, to = 0;
    if (grpc::Status st = periodOf(req.period_start(), req.period_end(), &from, &to); !st.ok())
        return st;
    if (req.pay_to_customer_ids().empty())
        return invalid("Name the pay-to customers");
    std::set<int> seenItems, seenAgreements;
    for (int id : req.pay_to_customer_ids()) {
        if (!call.store().table("customers").findId(id))
            return notFound("No customer " + std::to_string(id));
        auto s = statementOf(call, id, req.period_start(), req.period_end(), from, to);
        // The one adjustment and note of the request go onto every statement in it. They are set
        // before saving so that the stored copy has them too.
        s.set_adjustment(req.adjustment());
        s.set_adjustment_note(req.adjustment_note());
        if (req.save_statements()) {
            const Message* stored = nullptr;
            // A copy is handed to the store, which leaves `s` usable for the reply; the id is then
            // read back from the stored record. An unsaved statement is returned with id 0, which
            // updateStatements can't be used on.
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

// Changes only the adjustment and its note. Any other figures sent along are ignored, and the
// reply holds the stored statements, so clients see the saved amounts and not their own. All ids
// are checked before the first edit.
grpc::Status updateStatements(Call& call, const commissions_subsidies::UpdateCommissionStatementsRequest& req,
    commissions_subsidies::UpdateCommissionStatementsResponse* out)
{
    Table& t = call.store().table("commission_statements");
    for (const auto& in : req.statements())
        if (!t.findId(in.id()))
            return notFound("No saved statement " + std::to_string(in.id()));
    for (const auto& in : req.statements()) {
        auto* s = static_cast<commissions_subsidies::CommissionStatement*>(t.editId(in.id()));
        s->set_adjustment(in.adjustment());
        s->set_adjustment_note(in.adjustment_note());
        *out->add_statements() = *s;
    }
    return grpc::Status::OK;
}

// Saved statements come back with the figures they were stored with, while the rules and
// agreements beside them are looked up now. A rule edited since then may no longer explain the
// amounts.
grpc::Status statementsHistory(Call& call, const commissions_subsidies::Empty&, commissions_subsidies::StatementsHistoryResponse* out)
{
    std::set<int> seenItems, seenAgreements;
    call.store().table("commission_statements").forEach([&](const Message& m) {
        const auto& s = static_cast<const commissions_subsidies::CommissionStatement&>(m);
        *out->add_statements() = s;
        addReferenced(call, s, out->mutable_commission_items(), out->mutable_commissions(), &seenItems, &seenAgreements);
    });
    return grpc::Status::OK;
}

} // namespace

// Binds each RPC name to its handler. For upserts, the first function checks and completes a
// record before it is stored, and the second, where given, works on the stored records; swapping
// them would break the payment and credit totals, which rely on stored data.
void registerOfficeHandlers(Registry& r)
{
    const char* cu = "customers.CustomersService";
    r[P(cu, "UpsertCustomerLocations")] = upsertOp("customers", {prepareCustomer});

    const char* de = "delivery.DeliveryService";
    r[P(de, "ListInvoices")] = listOp("invoices", {"", [](Call&, const Message& q, const Message& row) {
        const auto& req = static_cast<const delivery::ListInvoicesRequest&>(q);
        const auto& inv = static_cast<const delivery::Invoice&>(row);
        // The two filters combine: a row must pass both. An empty customer list means no
        // restriction by customer, not an empty result.
        if (req.unpaid_only() && inv.unpaid_amount() <= 0)
            return false;
        if (!req.customer_ids().empty()) {
            bool hit = false;
            for (const auto& c : req.customer_ids())
                hit = hit || c.value() == inv.customer_id();
            if (!hit)
                return false;
        }
        return true;
    }});
    r[P(de, "UpsertPayment")] = upsertOp("payments", {preparePayment, applyPayments});
    r[P(de, "UpsertCreditMemo")] = upsertOp("credit_memos", {prepareCreditMemo, applyCredits});
    // Both statement calls share one function and differ only in the last argument, so a change to
    // the balance rules reaches both.
    r[P(de, "GetStatementSummaries")] = typed<delivery::GetStatementsRequest, delivery::GetStatementsResponse>(
        [](Call& c, const delivery::GetStatementsRequest& q, delivery::GetStatementsResponse* o) { return statements(c, q, o, false); });
    r[P(de, "GetStatements")] = typed<delivery::GetStatementsRequest, delivery::GetStatementsResponse>(
        [](Call& c, const delivery::GetStatementsRequest& q, delivery::GetStatementsResponse* o) { return statements(c, q, o, true); });
    r[P(de, "SendStatements")] = typed<delivery::SendStatementsRequest, delivery::Empty>(sendStatements);
    r[P(de, "GetPendingDeliveryOrder")] =
        typed<delivery::GetPendingDeliveryOrderRequest, delivery::GetDeliveryOrderResponse>(pendingDeliveryOrder);

    const char* ta = "taxes.TaxesService";
    r[P(ta, "ListTaxes")] = typed<taxes::Empty, taxes::ListTaxesResponse>(listTaxes);
    r[P(ta, "UpsertTaxes")] = upsertOp("tax_areas", {prepareTaxArea});
    r[P(ta, "ArchiveTaxes")] = typed<taxes::ArchiveTaxesRequest, taxes::Empty>(archiveTaxes);

    const char* cs = "commissions_subsidies.CommissionsSubsidiesService";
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
