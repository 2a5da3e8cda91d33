/*
 * Loads, edits, saves and archives customer payments. The payment under edit sits in one subject:
 * selecting or creating fills it, changes go through one helper that alters the held object and
 * publishes it again, and validation and upload read it from there. The payment selected for
 * display is held apart from it and loaded by id. An answered upload selects the payment again,
 * and a successful one first reloads the balance; a successful archive takes the payment out of
 * the held balance.
 */
#include <algorithm>

#include <QPointer>

#include "blocs/customers/CustomersBloc.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

QDateTime nowForValidation()
{
    return Platform::instance().clock().now();
}

} // namespace

void CustomersBloc::selectPaymentById(std::optional<int> id) const
{
    // Raised even for an empty id, so an answer still under way for an earlier selection no longer
    // matches and can't fill the cleared payment.
    const int selection = ++paymentSelection_;
    selectedPaymentId_.add(0);
    selectedPayment_.add(nullptr);
    if (!id)
        return;
    selectedPaymentId_.add(*id);
    if (!backend_.getPayments)
        return;
    auto published = selectedPayment_;
    // This pointer is good only while the bloc lives, which is why self is tested first in the
    // callback.
    const int* latest = &paymentSelection_;
    QPointer<const CustomersBloc> self(this);
    backend_.getPayments({*id}).then([published, selection, latest, self](const std::optional<std::vector<delivery::Payment>>& list) {
        // Only the newest selection's answer shows.
        if (!self || selection != *latest)
            return;
        if (!list || list->empty()) {
            published.add(nullptr);
            return;
        }
        try {
            published.add(std::make_shared<UIPayment>(UIPayment::fromGrpc(list->front())));
        } catch (const DateFormatError&) {
            // A date that can't be converted ends like an empty answer, with no payment shown.
            published.add(nullptr);
        }
    });
}

void CustomersBloc::selectPaymentToEdit(const UIPayment& payment) const
{
    // Listeners get a null between two edits, so even the same payment picked twice arrives as a
    // fresh start.
    editingPayment_.add(nullptr);
    editingPayment_.add(receivableediting::editCopy(payment));
}

void CustomersBloc::createPayment() const
{
    auto payment = std::make_shared<UIPayment>();
    // Without a current customer the payment gets customer id 0.
    payment->customerId = currentCustomerId_.valueOr(std::nullopt).value_or(0);
    payment->date = Platform::instance().clock().now();
    payment->amount = 0;
    editingPayment_.add(payment);
}

namespace {

// The change is made in place, so the pointer has to be added again for listeners to notice. Does
// nothing while no payment is under edit.
void changed(const rx::BehaviorSubject<std::shared_ptr<UIPayment>>& editing, const std::function<void(UIPayment&)>& change)
{
    const auto payment = editing.valueOr(nullptr);
    if (!payment)
        return;
    change(*payment);
    editing.add(payment);
}

} // namespace

void CustomersBloc::changePaymentAmount(const QString& text) const
{
    changed(editingPayment_, [&text](UIPayment& p) {
        // Text that gives no amount is stored as emptyPaymentAmount(), so the previous amount
        // doesn't stay behind.
        p.amount = receivableediting::amountFromText(text).value_or(receivableediting::emptyPaymentAmount());
    });
    editPaymentErrors_.add({});
}

void CustomersBloc::changePaymentNotes(const QString& text) const
{
    changed(editingPayment_, [&text](UIPayment& p) { p.notes = text; });
}

void CustomersBloc::changePaymentDate(const QDateTime& date) const
{
    changed(editingPayment_, [&date](UIPayment& p) { p.date = date; });
    editPaymentErrors_.add({});
}

void CustomersBloc::changePaymentType(enums::PaymentType type) const
{
    changed(editingPayment_, [type](UIPayment& p) { p.paymentType = type; });
    editPaymentErrors_.add({});
}

void CustomersBloc::paymentAddInvoices(const std::vector<std::shared_ptr<UIInvoice>>& invoices) const
{
    changed(editingPayment_, [&invoices](UIPayment& p) {
        // An unset list starts out empty and is set afterwards even if no id was added.
        std::vector<int> ids = p.invoiceIds.value_or(std::vector<int>());
        receivableediting::addInvoiceIds(ids, invoices);
        p.invoiceIds = ids;
    });
    editPaymentErrors_.add({});
}

void CustomersBloc::removePaymentInvoice(int invoiceId) const
{
    changed(editingPayment_, [invoiceId](UIPayment& p) {
        // Takes out every occurrence of the id. Removing the last one leaves an empty list, not an
        // unset one.
        if (p.invoiceIds)
            p.invoiceIds->erase(std::remove(p.invoiceIds->begin(), p.invoiceIds->end(), invoiceId), p.invoiceIds->end());
    });
}

bool CustomersBloc::validatePayment() const
{
    const auto payment = editingPayment_.valueOr(nullptr);
    if (!payment)
        return false;
    // Checked against the present time, so the same payment can be judged differently later.
    const auto errors = receivableediting::paymentErrors(*payment, nowForValidation());
    if (errors.empty())
        return true;
    editPaymentErrors_.add(errors);
    return false;
}

rx::Future<bool> CustomersBloc::uploadPayment() const
{
    const auto payment = editingPayment_.valueOr(nullptr);
    if (!payment || !backend_.upsertPayment)
        return rx::Future<bool>::ready(false);
    // Kept from before the call, as the payment can still be edited while the upload runs.
    const int id = payment->id;
    QPointer<const CustomersBloc> self(this);
    rx::Promise<bool> done;
    backend_.upsertPayment(payment->toGrpc())
        .then(
            [self, id, done](const UpsertResponse<NoData>& r) {
                if (self) {
                    if (r.success)
                        self->reloadBalanceData();
                    // Runs for a refused save too. A payment with id 12 is fetched again for
                    // display, while id 0 has nothing to fetch and clears the selection.
                    self->selectPaymentById(id != 0 ? std::optional<int>(id) : std::nullopt);
                }
                done.resolve(r.success);
            },
            [done](const rx::Error&) { done.resolve(false); });
    return done.future();
}

rx::Future<bool> CustomersBloc::archivePayment(const UIPayment& payment) const
{
    if (!backend_.archivePayment)
        return rx::Future<bool>::ready(false);
    const QString uuid = payment.uuid;
    // With its own handle on the subject the callback can finish without the bloc.
    auto balance = customerBalanceData_;
    rx::Promise<bool> done;
    backend_.archivePayment(uuid).then(
        [balance, uuid, done](const UpsertResponse<NoData>& r) {
            if (r.success) {
                if (const auto data = balance.valueOr(nullptr)) {
                    std::vector<std::shared_ptr<UIPayment>> kept;
                    // Null entries are dropped along with the archived payment.
                    for (const auto& p : data->payments)
                        if (p && p->uuid != uuid)
                            kept.push_back(p);
                    data->payments = kept;
                    balance.add(data);
                }
            }
            done.resolve(r.success);
        },
        [done](const rx::Error&) { done.resolve(false); });
    return done.future();
}

} // namespace olp
