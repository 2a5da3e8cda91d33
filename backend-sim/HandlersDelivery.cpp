// Receivables: invoices, payments, credit memos, statements and delivery orders.
#include <algorithm>
#include <limits>
#include <map>

#include "Calendar.h"
#include "DeliveryTax.h"
#include "Handlers.h"

#include "customers.pb.h"
#include "delivery.pb.h"

namespace olp::sim {

namespace {

// Cents summed in 64 bits, held to the 32 bits of the messages.
int saturatedInt(long long v)
{
    // The value is held at the nearest limit instead of wrapping: 3000000000 becomes 2147483647.
    // Some callers also compare the result with the input to detect a sum that does not fit.
    return static_cast<int>(std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Works out an invoice's paid, credited and unpaid amounts again from its payment shares and from
// all stored memo lines that name it. Nothing is carried over from the last run, so repeating it
// is harmless, but shares and memos must already be stored or removed when it is called. An
// unknown id does nothing.
void recomputeInvoice(Store& store, int invoiceId)
{
    auto* inv = static_cast<delivery::Invoice*>(store.table("invoices").editId(invoiceId));
    if (!inv)
        return;
    long long paid = 0;
    for (const auto& p : inv->invoice_payments())
        paid += p.amount();
    long long credit = 0;
    store.table("credit_memos").forEach([&](const Message& m) {
        for (const auto& item : static_cast<const delivery::CreditMemo&>(m).items())
            if (item.invoice_id() == invoiceId)
                credit += item.amount();
    });
    inv->set_payment_amount(saturatedInt(paid));
    inv->set_credit_amount(saturatedInt(credit));
    // Unpaid stops at zero when an invoice is covered more than once: 10000 less 6000 paid and
    // 5000 credited gives 0, not -1000, and the invoice counts as paid.
    inv->set_unpaid_amount(saturatedInt(std::max(0LL, static_cast<long long>(inv->amount()) - paid - credit)));
    inv->set_paid(inv->unpaid_amount() == 0);
}

long long linesTotal(const delivery::CreditMemo& memo)
{
    long long total = 0;
    for (const auto& item : memo.items())
        total += item.amount();
    return total;
}


// Checks the customer, the amount and every invoice before the payment is stored, so that
// applyPayments can use the invoices it looks up without a null test. An absent owner becomes the
// calling user, and an absent timestamp the current time.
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
    if (p->owner_id() == 0)
        p->set_owner_id(call.userId);
    if (!p->has_payment_timestamp())
        p->mutable_payment_timestamp()->set_seconds(call.now());
    return grpc::Status::OK;
}

grpc::Status applyPayments(Call& call, const std::vector<const Message*>& stored)
{
    for (const Message* m : stored) {
        const auto& p = static_cast<const delivery::Payment&>(*m);
        // The amount is handed out in the order the invoices are listed. A new payment of 15000 on
        // invoices with 10000 and 8000 unpaid gives them 10000 and 5000. Whatever is left after
        // the last invoice is recorded on none of them.
        int left = p.amount();
        for (int id : p.invoice_ids()) {
            auto* inv = static_cast<delivery::Invoice*>(call.store().table("invoices").editId(id));
            auto* ips = inv->mutable_invoice_payments();
            ips->erase(std::remove_if(ips->begin(), ips->end(), [&](const auto& ip) { return ip.payment_id() == p.id(); }), ips->end());
            const int share = std::min(left, std::max(0, inv->unpaid_amount()));
            left -= share;
            auto* ip = inv->add_invoice_payments();
            ip->set_payment_id(p.id());
            ip->set_amount(share);
            // The invoice keeps a single payment id of its own, which names the payment applied
            // last; the shares hold the full list.
            inv->set_payment_id(p.id());
            recomputeInvoice(call.store(), id);
        }
        // This has to follow the loop, because the balance is summed from the unpaid amounts that
        // recomputeInvoice has just written.
        settleCustomerBalance(call.store(), p.customer_id());
    }
    return grpc::Status::OK;
}

// Checks the memo and takes its lines off the customer's credit before it is stored. The effect on
// invoices waits for applyCredits, since recomputeInvoice reads the memos from the table.
grpc::Status prepareCreditMemo(Call& call, const Message&, Message* rec, const Message* previous)
{
    auto* c = static_cast<delivery::CreditMemo*>(rec);
    if (!call.store().table("customers").findId(c->customer_id()))
        return notFound("No customer " + std::to_string(c->customer_id()));
    // Invoice id 0 marks a line that belongs to no invoice: it still counts against the customer's
    // credit but changes no invoice.
    for (const auto& item : c->items())
        if (item.invoice_id() != 0 && !call.store().table("invoices").findId(item.invoice_id()))
            return notFound("No invoice " + std::to_string(item.invoice_id()));
    // The lines are taken off the customer's credit (an edited memo gives back its old
    // lines first).
    const long long before = previous ? linesTotal(static_cast<const delivery::CreditMemo&>(*previous)) : 0;
    auto* customer = static_cast<customers::Customer*>(call.store().table("customers").editId(c->customer_id()));
    // Only the difference between the new and the old lines is taken off. With a credit of 5000, a
    // memo edited from 1500 to 2000 leaves 5000 - (2000 - 1500) = 4500.
    const long long credit = static_cast<long long>(customer->credit()) - (linesTotal(*c) - before);
    // A credit beyond 32 bits is refused here, while the customer is still unchanged, instead of
    // being held at the limit.
    if (credit != saturatedInt(credit))
        return invalid("The memo's lines do not fit the customer's credit");
    customer->set_credit(static_cast<int>(credit));
    return grpc::Status::OK;
}

// Runs once the memos are in the table. Each invoice is recomputed before the customer's balance
// is settled, because the balance is built from the unpaid amounts.
grpc::Status applyCredits(Call& call, const std::vector<const Message*>& stored)
{
    for (const Message* m : stored) {
        const auto& memo = static_cast<const delivery::CreditMemo&>(*m);
        for (const auto& item : memo.items())
            if (item.invoice_id() != 0)
                recomputeInvoice(call.store(), item.invoice_id());
        settleCustomerBalance(call.store(), memo.customer_id());
    }
    return grpc::Status::OK;
}

// Archiving a payment or a memo removes it from the lists and undoes what it did to the
// invoices it concerns and to the customer's credit and balance.
Handler archiveReceivable(const std::string& tableName)
{
    // The general archive handler does the removal; the function returned here wraps it with the
    // work before and after.
    Handler erase = archiveOp(tableName, "uuid", true);
    return [tableName, erase](Call& call, const Message& request, Message* response) -> grpc::Status {
        const auto* field = request.GetDescriptor()->FindFieldByName("uuid");
        const std::string uuid = field ? lowerText(request.GetReflection()->GetString(request, field)) : std::string();
        const Message* found = call.store().table(tableName).findBy("uuid", uuid);
        // Everything needed later is copied out now, because the record found may not exist once
        // the erase has run. A paymentId of 0 afterwards means that a memo was archived.
        std::vector<int> invoiceIds;
        int customerId = 0;
        long long creditBack = 0;
        int paymentId = 0;
        if (found && tableName == "payments") {
            const auto& p = static_cast<const delivery::Payment&>(*found);
            invoiceIds.assign(p.invoice_ids().begin(), p.invoice_ids().end());
            customerId = p.customer_id();
            paymentId = p.id();
        } else if (found) {
            const auto& memo = static_cast<const delivery::CreditMemo&>(*found);
            for (const auto& item : memo.items())
                if (item.invoice_id() != 0)
                    invoiceIds.push_back(item.invoice_id());
            customerId = memo.customer_id();
            creditBack = linesTotal(memo);
        }
        const grpc::Status status = erase(call, request, response);
        // If the removal failed, or no record was found, there is nothing to undo and the
        // handler's own status is returned.
        if (!status.ok() || !found)
            return status;
        for (int id : invoiceIds) {
            // A payment's shares are stored inside the invoices, so they have to be taken out by
            // hand. A memo needs no such step: it has left the table, and recomputeInvoice no
            // longer finds its lines.
            if (paymentId != 0)
                if (auto* inv = static_cast<delivery::Invoice*>(call.store().table("invoices").editId(id))) {
                    auto* ips = inv->mutable_invoice_payments();
                    ips->erase(std::remove_if(ips->begin(), ips->end(), [&](const auto& ip) { return ip.payment_id() == paymentId; }), ips->end());
                    // The invoice may name a later payment by now, and that reference must stay.
                    if (inv->payment_id() == paymentId)
                        inv->clear_payment_id();
                }
            recomputeInvoice(call.store(), id);
        }
        if (auto* c = static_cast<customers::Customer*>(call.store().table("customers").editId(customerId)))
            c->set_credit(saturatedInt(c->credit() + creditBack));
        // Comes last, because it reads both the restored credit and the recomputed unpaid amounts.
        // For a payment creditBack is 0, so only the invoices move the balance.
        settleCustomerBalance(call.store(), customerId);
        return status;
    };
}

// The day a payment counts from: its payment date, else the day of its timestamp.
std::int64_t paymentDay(const delivery::Payment& p)
{
    if (!p.payment_date().empty())
        return dayStart(p.payment_date());
    return dayValueAt(p.payment_timestamp().seconds());
}

// For statements, which refuse a figure that is too large; stored invoices and balances are held
// at the limit by saturatedInt instead.
bool fitsInt32(long long v)
{
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// A customer's statement is the account's own figures as they stood at the end of the
// statement's day: the invoices issued by then, less what payments and memos dated by then
// gave them, and the credit the account held then (today's credit plus what memos dated
// later took off it). Sums are kept in 64 bits; a figure that does not fit the message is
// refused rather than wrapped.
grpc::Status statements(Call& call, const delivery::GetStatementsRequest& req, delivery::GetStatementsResponse* out, bool withInvoices)
{
    // Without a date the statement is for today. A negative day is taken as a date that could not
    // be read.
    const std::int64_t day = req.on_date().empty() ? dayValueAt(call.now()) : dayStart(req.on_date());
    if (day < 0)
        return invalid("on_date must be \"yyyy-MM-dd\"");
    for (int id : req.customer_ids())
        if (!call.store().table("customers").findId(id))
            return notFound("No customer " + std::to_string(id));
    // What came after the day: per invoice, the payment shares and memo lines it received
    // later; per customer, the credit that later memos took off.
    std::map<int, long long> paidLater;
    std::map<int, long long> creditedLater;
    std::map<int, long long> creditTakenLater;
    std::map<int, std::int64_t> paymentDays;
    call.store().table("payments").forEach([&](const Message& m) {
        const auto& p = static_cast<const delivery::Payment&>(m);
        // Payment days are gathered once, by payment id, because the shares inside an invoice
        // carry only the id and the amount.
        paymentDays[p.id()] = paymentDay(p);
    });
    call.store().table("credit_memos").forEach([&](const Message& m) {
        const auto& c = static_cast<const delivery::CreditMemo&>(m);
        // A memo dated on the statement's day already counts in it; only later ones are gathered
        // to be undone.
        if (dayStart(c.memo_date()) <= day)
            return;
        for (const auto& i : c.items()) {
            creditTakenLater[c.customer_id()] += i.amount();
            if (i.invoice_id() != 0)
                creditedLater[i.invoice_id()] += i.amount();
        }
    });
    // Starts from today's figures and puts back what came after the day. An invoice of 10000 with
    // 4000 paid on March 10 has 6000 unpaid today; a statement for March 5 adds the 4000 back and
    // shows 10000 unpaid.
    for (int id : req.customer_ids()) {
        const auto* customer = static_cast<const customers::Customer*>(call.store().table("customers").findId(id));
        auto* s = out->add_statements();
        s->set_customer_id(id);
        s->set_statement_date(req.on_date().empty() ? dayText(day) : req.on_date());
        long long balance = 0;
        call.store().table("invoices").forEach([&](const Message& m) {
            const auto& inv = static_cast<const delivery::Invoice&>(m);
            if (inv.customer_id() != id || inv.voided())
                return;
            // An invoice without a date of its own counts from the day its record was created.
            const std::int64_t issued = inv.invoice_date().empty() ? dayValueAt(inv.created_at().seconds()) : dayStart(inv.invoice_date());
            if (issued > day)
                return;
            // An invoice that no later memo names reads as 0 here.
            long long later = creditedLater[inv.id()];
            for (const auto& ip : inv.invoice_payments()) {
                const auto found = paymentDays.find(ip.payment_id());
                if (found != paymentDays.end() && found->second > day)
                    later += ip.amount();
            }
            const long long amount = inv.amount();
            // Held between 0 and the invoice's amount, so putting later shares back cannot show
            // more owed than was invoiced. It also means both casts to int below fit.
            const long long unpaid = std::clamp<long long>(static_cast<long long>(inv.unpaid_amount()) + later, 0, std::max(0LL, amount));
            balance += unpaid;
            // Invoices already settled on that day are left off the list; they add 0 to the
            // balance in any case.
            if (!withInvoices || unpaid == 0)
                return;
            auto* si = s->add_invoices();
            si->set_invoice_id(inv.id());
            si->set_invoice_date(inv.invoice_date());
            si->set_amount(inv.amount());
            si->set_payment_credit_amount(static_cast<int>(amount - unpaid));
            si->set_unpaid_amount(static_cast<int>(unpaid));
        });
        // Memos lower the credit, so later ones are added back: a credit of 3000 today and a later
        // memo of 2000 give 5000 on the statement.
        const long long credit = static_cast<long long>(customer->credit()) + creditTakenLater[id];
        if (!fitsInt32(balance) || !fitsInt32(credit))
            return grpc::Status(grpc::StatusCode::OUT_OF_RANGE, "The statement of customer " + std::to_string(id) + " holds a sum too large to send");
        // This balance is the amount owed, as a positive number. The balance kept on the customer
        // is credit less unpaid, so the two differ in both sign and content.
        s->set_balance(static_cast<int>(balance));
        s->set_credit(static_cast<int>(credit));
    }
    return grpc::Status::OK;
}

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
    // An unknown point of sale is an error, but one without a pending order gets an OK reply with
    // no order set. If several are pending, each match overwrites the one before and the last in
    // table order is returned.
    call.store().table("delivery_orders").forEach([&](const Message& m) {
        const auto& o = static_cast<const delivery::DeliveryOrder&>(m);
        if (o.point_of_sale_id() == req.point_of_sale_id() && lowerText(o.status()) == "pending")
            *out->mutable_delivery_order() = o;
    });
    return grpc::Status::OK;
}

} // namespace

// The customer's balance is its credit less the unpaid amounts of its invoices that are
// not voided.
void settleCustomerBalance(Store& store, int customerId)
{
    // The invoices' unpaid amounts must be up to date first, as they are read and not recomputed
    // here. A credit of 2000 with 3000 unpaid gives -1000, so a negative balance means the
    // customer owes money. An unknown customer is ignored.
    auto* c = static_cast<customers::Customer*>(store.table("customers").editId(customerId));
    if (!c)
        return;
    long long unpaid = 0;
    store.table("invoices").forEach([&](const Message& m) {
        const auto& inv = static_cast<const delivery::Invoice&>(m);
        if (inv.customer_id() == customerId && !inv.voided())
            unpaid += std::max(0, inv.unpaid_amount());
    });
    // unpaid is 64 bits wide, so the subtraction is too, and the result is held to the field's
    // range only at the end.
    c->set_ballance(saturatedInt(c->credit() - unpaid));
}

void registerDeliveryHandlers(Registry& r)
{
    const char* de = "delivery.DeliveryService";
    // The function decides row by row whether an invoice is listed. An empty customer list means
    // invoices of all customers; otherwise the invoice's customer has to be one of those named.
    // Both conditions apply together.
    r[P(de, "ListInvoices")] = listOp("invoices", {"", [](Call&, const Message& q, const Message& row) {
        const auto& req = static_cast<const delivery::ListInvoicesRequest&>(q);
        const auto& inv = static_cast<const delivery::Invoice&>(row);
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
    // The prepare function may still refuse the record; the apply function carries a stored one
    // over to invoices and balances.
    r[P(de, "UpsertPayment")] = upsertOp("payments", {preparePayment, applyPayments});
    r[P(de, "UpsertCreditMemo")] = upsertOp("credit_memos", {prepareCreditMemo, applyCredits});
    r[P(de, "ArchivePayment")] = archiveReceivable("payments");
    r[P(de, "ArchiveCreditMemo")] = archiveReceivable("credit_memos");
    // Summaries and full statements share one calculation, so their balances agree; the flag only
    // decides whether the open invoices are listed.
    r[P(de, "GetStatementSummaries")] = typed<delivery::GetStatementsRequest, delivery::GetStatementsResponse>(
        [](Call& c, const delivery::GetStatementsRequest& q, delivery::GetStatementsResponse* o) { return statements(c, q, o, false); });
    r[P(de, "GetStatements")] = typed<delivery::GetStatementsRequest, delivery::GetStatementsResponse>(
        [](Call& c, const delivery::GetStatementsRequest& q, delivery::GetStatementsResponse* o) { return statements(c, q, o, true); });
    r[P(de, "SendStatements")] = typed<delivery::SendStatementsRequest, delivery::Empty>(sendStatements);
    r[P(de, "GetPendingDeliveryOrder")] =
        typed<delivery::GetPendingDeliveryOrderRequest, delivery::GetDeliveryOrderResponse>(pendingDeliveryOrder);
}

} // namespace olp::sim
