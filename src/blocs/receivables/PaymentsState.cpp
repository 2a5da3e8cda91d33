/*
 * Holds the payment being shown and, separately, the payment being edited. Edits go through
 * changeEditedPayment, which alters the edited object and publishes it again; several of them also
 * clear the validation errors. uploadPayment does not validate, so validatePayment is a separate
 * call to make before it. Requests answer later, so their callbacks check through a guard that
 * this object still exists before touching it.
 */
#include "blocs/receivables/PaymentsState.h"

#include <algorithm>

#include "utils/platform/Platform.h"

namespace olp {

namespace {

QDateTime nowForValidation()
{
    return Platform::instance().clock().now();
}

} // namespace

PaymentsState::PaymentsState(PaymentsBackend backend) : backend_(std::move(backend)) {}

void PaymentsState::selectPaymentById(std::optional<int> id)
{
    // Raised for a none id as well, so a payment still loading cannot appear after the selection
    // was cleared.
    const int selection = ++paymentSelection_;
    selectedPaymentId_.add(0);
    selectedPayment_.add(nullptr);
    if (!id)
        return;
    selectedPaymentId_.add(*id);
    if (!backend_.getPayments)
        return;
    const auto self = guard_.watch(this);
    backend_.getPayments({*id}).then([selection, self](const std::optional<std::vector<delivery::Payment>>& list) {
        // Only the newest selection's answer shows.
        if (!self || selection != self->paymentSelection_)
            return;
        if (!list || list->empty()) {
            self->selectedPayment_.add(nullptr);
            return;
        }
        // A payment whose date cannot be read is shown as none, like an empty answer.
        try {
            self->selectedPayment_.add(std::make_shared<UIPayment>(UIPayment::fromGrpc(list->front())));
        } catch (const DateFormatError&) {
            self->selectedPayment_.add(nullptr);
        }
    });
}

void PaymentsState::selectPaymentToEdit(const UIPayment& payment)
{
    // Listeners see none between two edited payments, even when the same payment is opened again.
    editingPayment_.add(nullptr);
    editingPayment_.add(receivableediting::editCopy(payment));
}

void PaymentsState::createPayment()
{
    auto payment = std::make_shared<UIPayment>();
    // Two kinds of absence end as 0: the stream has no value yet, or its value is no customer.
    payment->customerId = backend_.currentCustomerId.valueOr(std::nullopt).value_or(0);
    payment->date = Platform::instance().clock().now();
    payment->amount = 0;
    editingPayment_.add(payment);
}

// Does nothing when no payment is under edit, so the public change methods can be called at any
// time.
void PaymentsState::changeEditedPayment(const std::function<void(UIPayment&)>& change)
{
    const auto payment = editingPayment_.valueOr(nullptr);
    if (!payment)
        return;
    change(*payment);
    // The same object is published again after being changed in place, so a listener must not
    // compare pointers to detect an edit, and whoever holds an earlier value sees the change too.
    editingPayment_.add(payment);
}

void PaymentsState::changePaymentAmount(const QString& text)
{
    changeEditedPayment([&text](UIPayment& p) {
        // Text that gives no amount sets the empty amount instead of keeping the previous one.
        p.amount = receivableediting::amountFromText(text).value_or(receivableediting::emptyPaymentAmount());
    });
    editPaymentErrors_.add({});
}

void PaymentsState::changePaymentNotes(const QString& text)
{
    changeEditedPayment([&text](UIPayment& p) { p.notes = text; });
}

void PaymentsState::changePaymentDate(const QDateTime& date)
{
    changeEditedPayment([&date](UIPayment& p) { p.date = date; });
    editPaymentErrors_.add({});
}

void PaymentsState::changePaymentType(enums::PaymentType type)
{
    changeEditedPayment([type](UIPayment& p) { p.paymentType = type; });
    editPaymentErrors_.add({});
}

void PaymentsState::paymentAddInvoices(const std::vector<std::shared_ptr<UIInvoice>>& invoices)
{
    changeEditedPayment([&invoices](UIPayment& p) {
        // Works on a copy that starts empty when the payment has no list; afterwards the payment
        // has a list, even if nothing was added.
        std::vector<int> ids = p.invoiceIds.value_or(std::vector<int>());
        receivableediting::addInvoiceIds(ids, invoices);
        p.invoiceIds = ids;
    });
    editPaymentErrors_.add({});
}

void PaymentsState::removePaymentInvoice(int invoiceId)
{
    changeEditedPayment([invoiceId](UIPayment& p) {
        // Removes every occurrence of the id. A list that becomes empty stays present and does not
        // turn into none.
        if (p.invoiceIds)
            p.invoiceIds->erase(std::remove(p.invoiceIds->begin(), p.invoiceIds->end(), invoiceId), p.invoiceIds->end());
    });
}

bool PaymentsState::validatePayment()
{
    const auto payment = editingPayment_.valueOr(nullptr);
    if (!payment)
        return false;
    // The current time comes from the platform clock, as in createPayment, so both follow the same
    // clock.
    const auto errors = receivableediting::paymentErrors(*payment, nowForValidation());
    if (errors.empty())
        return true;
    editPaymentErrors_.add(errors);
    return false;
}

rx::Future<bool> PaymentsState::uploadPayment()
{
    const auto payment = editingPayment_.valueOr(nullptr);
    if (!payment || !backend_.upsertPayment)
        return rx::Future<bool>::ready(false);
    // Read before sending, because the payment under edit may be changed or replaced before the
    // answer arrives. An id of 0 marks a payment that was not saved before.
    const int id = payment->id;
    const auto self = guard_.watch(this);
    rx::Promise<bool> done;
    backend_.upsertPayment(payment->toGrpc())
        .then(
            [self, id, done](const UpsertResponse<NoData>& r) {
                // Only the work on this object depends on the guard; the promise is held by the
                // callback, so the caller gets its answer even after this object is gone.
                if (self) {
                    if (r.success && self->backend_.reloadBalanceData)
                        self->backend_.reloadBalanceData();
                    // Runs whenever a response arrives, whether or not it reports success: payment
                    // 12 loads again, while a new payment with id 0 just clears the selection.
                    self->selectPaymentById(id != 0 ? std::optional<int>(id) : std::nullopt);
                }
                done.resolve(r.success);
            },
            [done](const rx::Error&) { done.resolve(false); });
    return done.future();
}

rx::Future<bool> PaymentsState::archivePayment(const UIPayment& payment)
{
    if (!backend_.archivePayment)
        return rx::Future<bool>::ready(false);
    // Copied because the callback runs later, when the caller's payment may no longer exist.
    const QString uuid = payment.uuid;
    const auto self = guard_.watch(this);
    rx::Promise<bool> done;
    backend_.archivePayment(uuid).then(
        [self, uuid, done](const UpsertResponse<NoData>& r) {
            if (r.success && self && self->backend_.paymentArchived)
                self->backend_.paymentArchived(uuid);
            done.resolve(r.success);
        },
        [done](const rx::Error&) { done.resolve(false); });
    return done.future();
}

} // namespace olp
