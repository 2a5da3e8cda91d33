// The orders of the demo's worked examples: pick orders, delivery orders and an invoice.
#include "SeedGeneratorShowcase.h"

#include <algorithm>

#include <QDateTime>
#include <QTimeZone>

#include "Reflect.h"
#include "SeedGeneratorState.h"

namespace olp::sim::seedgen {

namespace {

// Builds the paperwork of the worked examples: pick orders and delivery orders from a location's
// stock, an invoice from a finished visit, and the later bookings on a customer's invoices. New
// records go straight into the shared seed, and orders and invoices take their ids from the
// counters in Showcase. The receivables step works on invoices already in the seed, so any invoice
// it should consider must be added before it runs. Dates are written as UTC year-month-day text,
// which sorts in date order.
std::string showcaseDay(std::int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc()).date().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
}

} // namespace

// Takes up to the given number of lines from the location's stock; without a stock record the
// order has no items and a total of 0. The seed owns the result, and the pointer lets the caller
// link a visit or mark items as picked.
pick_orders::PickOrder* showcasePickOrder(Showcase& s, const locations::Location& l, std::int64_t day, const std::string& status,
    const std::string& note, int lines)
{
    auto* po = s.seed.add_pick_orders();
    po->set_id(s.nextPickOrderId++);
    po->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
    po->set_point_of_sale_id(l.point_of_sale().id());
    po->set_route_id(l.point_of_sale().route_id().value());
    po->set_status(status);
    po->set_note(note);
    po->mutable_order_date()->set_seconds(day);
    po->mutable_planned_date()->set_seconds(day);
    po->mutable_warehouse_id()->set_value(l.point_of_sale().has_warehouse_id() ? l.point_of_sale().warehouse_id().value() : 1);
    // With day at midnight, the order is created at 10:00 on the day before and updated an hour
    // later.
    po->mutable_created_at()->set_seconds(day - 14 * kShowcaseHour);
    po->mutable_updated_at()->set_seconds(day - 13 * kShowcaseHour);
    int total = 0;
    if (const locations::LocationV3* inv = s.inventory(l.sku_location_id())) {
        for (int k = 0; k < std::min(lines, inv->inventory_size()); ++k) {
            const auto& line = inv->inventory(k);
            auto* item = po->add_items();
            // Order 7 numbers its items 701, 702 and so on, unique while an order has fewer than
            // 100 lines.
            item->set_id(po->id() * 100 + k + 1);
            item->mutable_uuid()->set_value(uuidBytesFromText(newUuid()));
            item->set_sku_id(line.sku_id());
            item->set_position(line.position());
            // Refills to par but asks for at least one: par 10 with 7 in stock gives 3, par 6 with
            // 8 in stock gives 1.
            item->set_amount(std::max(1, line.par() - line.amount()));
            item->mutable_original_amount()->set_value(item->amount());
            item->mutable_estimated_balance()->set_value(line.amount());
            // Three days' worth at the line's ads rate, cut to a whole number: 1.5 gives 4.
            item->mutable_telemetry_sales()->set_value(static_cast<int>(line.ads() * 3));
            item->set_ads(line.ads());
            // A delivery point of sale takes the product's price where it is above zero; all other
            // cases use the price on the stock line.
            item->mutable_price()->set_value(s.priceOf(line.sku_id()) > 0 && l.point_of_sale().kind() == enums::DELIVERY
                    ? s.priceOf(line.sku_id())
                    : line.price());
            // Pins the second line and every fourth after it.
            item->set_pinned(k % 4 == 1);
            total += item->amount();
        }
    }
    // Counts units, not lines; addDemoShowcase copies it as the picked count once all items are
    // picked.
    po->set_total_items(total);
    return po;
}

void showcaseDeliveryOrder(Showcase& s, const locations::Location& l, const std::string& status, int lines, std::int64_t created)
{
    auto* d = s.seed.add_delivery_orders();
    d->set_id(s.nextDeliveryOrderId++);
    d->set_uuid(newUuid());
    d->set_point_of_sale_id(l.point_of_sale().id());
    d->set_status(status);
    d->mutable_created_at()->set_seconds(created);
    d->mutable_updated_at()->set_seconds(created);
    // Null when the location has no stock record; the order is then kept without items.
    const locations::LocationV3* inv = s.inventory(l.sku_location_id());
    for (int k = 0; inv && k < std::min(lines, inv->inventory_size()); ++k) {
        const auto& line = inv->inventory(k * 2);
        auto* item = d->add_items();
        item->set_id(d->id() * 100 + k + 1);
        item->set_uuid(newUuid());
        item->set_sku_id(line.sku_id());
        // Amounts cycle through 2, 3 and 4.
        item->set_amount(2 + k % 3);
        item->set_price(s.priceOf(line.sku_id()));
        item->mutable_created_at()->set_seconds(created);
    }
}

// The visit's items must already hold their final added amounts and prices, as both are read here.
// The visit must also have its start and completion times.
void showcaseInvoice(Showcase& s, visits::Visit* v, int customerId, const std::vector<std::string>& recipients, const std::string& note)
{
    auto* inv = s.seed.add_invoices();
    inv->set_id(s.nextInvoiceId++);
    inv->set_uuid(newUuid());
    inv->set_visit_id(v->id());
    inv->set_customer_id(customerId);
    int subtotal = 0;
    for (const auto& item : v->items()) {
        auto* ii = inv->add_items();
        // The item is already added, so the size starts at 1: invoice 40 begins with 4001.
        ii->set_id(inv->id() * 100 + inv->items_size());
        ii->set_sku_id(item.sku_id());
        ii->set_qty(item.add());
        ii->set_price(item.price().value());
        // Widened before multiplying, so the line amount is computed in 64 bits.
        ii->set_amount(static_cast<std::int64_t>(item.add()) * item.price().value());
        subtotal += item.add() * item.price().value();
    }
    inv->set_subtotal(subtotal);
    inv->set_tax(DeliveryTaxBook(s.seed).taxOf(*v));
    // Needs subtotal and tax set first. The whole amount then starts out as unpaid.
    inv->set_amount(inv->subtotal() + inv->tax());
    inv->set_unpaid_amount(inv->amount());
    // The date comes from the start of the visit, the timestamps from its completion, so a visit
    // across UTC midnight shows two different days.
    inv->set_invoice_date(showcaseDay(v->started_at().seconds()));
    inv->mutable_invoice_timestamp()->set_seconds(v->completed_at().seconds());
    inv->mutable_created_at()->set_seconds(v->completed_at().seconds());
    inv->set_sent(true);
    inv->set_email_status("sent");
    inv->set_note(note);
    for (const auto& r : recipients)
        inv->add_recipients(r);
    // The visit carries its own copy of the invoice, filled once the amounts are final. Later
    // changes to the invoice record don't reach it.
    auto* vi = v->mutable_invoice();
    vi->set_id(inv->id());
    vi->set_uuid(inv->uuid());
    vi->set_customer_id(customerId);
    vi->set_amount(inv->amount());
    vi->set_tax(inv->tax());
    vi->set_subtotal(inv->subtotal());
    vi->set_sent(true);
    vi->set_note(note);
    for (const auto& r : recipients)
        vi->add_recipients(r);
    *vi->mutable_created_at() = inv->created_at();
    // Replaces the visit's earlier totals: product sales exclude tax, actual sales include it, and
    // cash and cashless are zero because nothing has been paid yet.
    v->set_total_product_sales(subtotal);
    v->set_total_actual_sales(inv->amount());
    v->set_total_cashless_sales(0);
    v->set_total_cash_sales(0);
}

// Picks three different invoices of the customer and gives each a part: one is voided, one gets
// credit and a write-off, one gets credit only. The pointers lead into the seed, so the edits
// change its records directly.
void showcaseReceivables(Showcase& s, int customerId)
{
    std::vector<delivery::Invoice*> invoices;
    for (auto& inv : *s.seed.mutable_invoices())
        if (inv.customer_id() == customerId && !inv.voided())
            invoices.push_back(&inv);
    // Oldest first, with the id deciding between invoices of the same day.
    std::sort(invoices.begin(), invoices.end(), [](const delivery::Invoice* a, const delivery::Invoice* b) {
        return std::make_pair(a->invoice_date(), a->id()) < std::make_pair(b->invoice_date(), b->id());
    });
    const auto partPaid = std::find_if(invoices.begin(), invoices.end(), [](const delivery::Invoice* i) { return i->payment_amount() > 0; });
    // Leaves before anything is changed when the three parts can't be filled.
    if (invoices.size() < 3 || partPaid == invoices.end())
        return;
    delivery::Invoice* paidInPart = *partPaid;
    // The oldest invoice, or the second oldest if the oldest is the one with a payment.
    delivery::Invoice* voided = invoices.front() == paidInPart ? invoices[1] : invoices.front();
    delivery::Invoice* unpaid = nullptr;
    // The last match wins, so this is the newest one left. With invoices A, B, C, D and a payment
    // on B, A is voided and D is taken here. Three or more invoices guarantee a match.
    for (delivery::Invoice* i : invoices)
        if (i != paidInPart && i != voided)
            unpaid = i;
    constexpr int kAdminId = 1;
    const std::int64_t yesterday = s.today - kShowcaseDay;

    // Delivered to the wrong building: the visit and its invoice are voided, as "Void
    // Invoice" leaves them.
    const std::string reason = "Delivered to the wrong building; the order went out again on the next delivery";
    voided->set_voided(true);
    voided->mutable_voided_by()->set_value(kAdminId);
    voided->set_void_reason(reason);
    for (auto& v : *s.seed.mutable_visits())
        if (v.id() == voided->visit_id()) {
            v.set_status("voided");
            v.set_notes(reason);
            // Without the check, the mutable call would give the visit an empty invoice.
            if (v.has_invoice())
                v.mutable_invoice()->set_paid(false);
        }

    // A credit memo applies part of the customer's credit to two invoices; the rest stays,
    // the demo's one unapplied credit.
    constexpr int kCreditLeft = 2500;
    // One above the highest memo id in the seed, or 1 if there are none.
    int memoId = 1;
    for (const auto& m : s.seed.credit_memos())
        memoId = std::max(memoId, m.id() + 1);
    auto* memo = s.seed.add_credit_memos();
    memo->set_id(memoId);
    memo->set_uuid(newUuid());
    memo->set_customer_id(customerId);
    memo->set_memo_date(showcaseDay(yesterday));
    memo->set_notes("Credit for short-dated stock taken back");
    memo->mutable_created_at()->set_seconds(yesterday + 10 * kShowcaseHour);
    int applied = 0;
    for (delivery::Invoice* inv : {paidInPart, unpaid}) {
        // Capped at what is still owed: 750 unpaid takes 750 of the 1000, so the balance can't go
        // below zero.
        const int amount = std::min(inv == paidInPart ? 1000 : 2000, inv->unpaid_amount());
        auto* line = memo->add_items();
        line->set_id(memo->id() * 100 + memo->items_size());
        line->set_uuid(newUuid());
        line->set_invoice_id(inv->id());
        line->set_amount(amount);
        inv->set_credit_amount(inv->credit_amount() + amount);
        inv->set_unpaid_amount(inv->unpaid_amount() - amount);
        applied += amount;
    }
    // The memo's amount is what it applies; the rest of the credit stays on the account.
    memo->set_amount(applied);
    // Sets the customer's credit outright; the memo's amount is not subtracted from an earlier
    // value.
    for (auto& c : *s.seed.mutable_customers())
        if (c.id() == customerId)
            c.set_credit(kCreditLeft);

    // What the part-paid invoice still owes after the memo is written off.
    int paymentId = 1;
    for (const auto& p : s.seed.payments())
        paymentId = std::max(paymentId, p.id() + 1);
    auto* writeOff = s.seed.add_payments();
    writeOff->set_id(paymentId);
    writeOff->set_uuid(newUuid());
    writeOff->set_customer_id(customerId);
    writeOff->set_owner_id(kAdminId);
    writeOff->set_payment_type(enums::WRITE_OFF);
    // Read after the memo has lowered the balance and before it is set to zero below: 3000 owed
    // less 1000 credit writes off 2000.
    writeOff->set_amount(paidInPart->unpaid_amount());
    writeOff->add_invoice_ids(paidInPart->id());
    writeOff->set_payment_date(showcaseDay(yesterday));
    writeOff->mutable_payment_timestamp()->set_seconds(yesterday + 11 * kShowcaseHour);
    writeOff->set_notes("Rest written off: the cash short at delivery, agreed with the customer");
    auto* share = paidInPart->add_invoice_payments();
    share->set_payment_id(writeOff->id());
    share->set_amount(writeOff->amount());
    paidInPart->set_payment_id(writeOff->id());
    // The write-off counts as a payment on top of earlier ones: 5000 paid plus 2000 written off
    // gives 7000, with the memo's 1000 kept apart as credit.
    paidInPart->set_payment_amount(paidInPart->payment_amount() + writeOff->amount());
    paidInPart->set_unpaid_amount(0);
    paidInPart->set_paid(true);
}

} // namespace olp::sim::seedgen
