/*
 * Creates, edits, checks, saves and archives a customer's credit memos. The memo under edit sits
 * in one subject: creating or selecting puts it there, changes alter that same object and publish
 * it again, and validation and upload read it back. New and selected memos take their amount from
 * the loaded balance, so the balance has to be there first. A successful upload reloads the
 * balance, while a successful archive only trims the held one.
 */
#include <algorithm>
#include <cmath>

#include <QPointer>

#include "blocs/customers/CustomersBloc.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

// Gives 0 while no balance is loaded or the balance has no customer.
double customerCredit(const SharedBalanceData& data)
{
    return data && data->customer ? data->customer->credit : 0.0;
}

double linesSum(const UICreditMemo& memo)
{
    // Summed in cents, so the opening total is exact to the cent.
    long long cents = 0;
    // Each line is rounded, not truncated: 0.29 * 100.0 is 28.999999999999996 as a double, which
    // llround makes 29 cents and a plain cast would make 28. Lines without an amount add nothing.
    for (const auto& line : memo.items)
        if (line && line->amount)
            cents += std::llround(*line->amount * 100.0);
    return static_cast<double>(cents) / 100.0;
}

} // namespace

void CustomersBloc::createCreditMemo() const
{
    auto memo = std::make_shared<UICreditMemo>();
    memo->date = Platform::instance().clock().now();
    memo->amount = customerCredit(customerBalanceData_.valueOr(nullptr));
    memo->customerId = currentCustomerId_.valueOr(std::nullopt);
    editingCreditMemo_.add(memo);
    editCreditMemoErrors_.add({});
}

// The memo is not copied, so this and later edits change the caller's object too.
void CustomersBloc::selectCreditMemoToEdit(const std::shared_ptr<UICreditMemo>& memo) const
{
    if (!memo)
        return;
    memo->amount = customerCredit(customerBalanceData_.valueOr(nullptr));
    // Taken before any edit, so it keeps the sum the lines had on opening: 10.10 and 5.25 give
    // 1535 cents, that is 15.35.
    memo->initialAppliedAmount = linesSum(*memo);
    editingCreditMemo_.add(memo);
}

namespace {

// Adds the same pointer again after the change, because listeners would not hear of a change made
// inside the object. With no memo under edit nothing is published.
void changedMemo(const rx::BehaviorSubject<std::shared_ptr<UICreditMemo>>& editing, const std::function<void(UICreditMemo&)>& change)
{
    const auto memo = editing.valueOr(nullptr);
    if (!memo)
        return;
    change(*memo);
    editing.add(memo);
}

} // namespace

void CustomersBloc::changeCreditMemoItemAmount(const QString& text, int invoiceId) const
{
    changedMemo(editingCreditMemo_, [&text, invoiceId](UICreditMemo& m) {
        for (auto& line : m.items)
            if (line && line->invoiceId == invoiceId) {
                // The line is swapped for a changed clone, so a holder of the old line pointer
                // keeps the old amount.
                auto copy = line->clone();
                copy->amount = receivableediting::amountFromText(text);
                line = copy;
                return;
            }
    });
    editCreditMemoErrors_.add({});
}

void CustomersBloc::changeCreditMemoNotes(const QString& text) const
{
    changedMemo(editingCreditMemo_, [&text](UICreditMemo& m) { m.notes = text; });
}

void CustomersBloc::changeCreditMemoDate(const QDateTime& date) const
{
    changedMemo(editingCreditMemo_, [&date](UICreditMemo& m) { m.date = date; });
    editCreditMemoErrors_.add({});
}

void CustomersBloc::creditMemoAddInvoices(const std::vector<std::shared_ptr<UIInvoice>>& invoices) const
{
    changedMemo(editingCreditMemo_, [&invoices](UICreditMemo& m) {
        for (const auto& invoice : invoices) {
            if (!invoice)
                continue;
            // Each new line is in the list before the next check, so repeats within the argument
            // are skipped too: ids 4, 4 and 7 add two lines.
            const bool has = std::any_of(m.items.begin(), m.items.end(), [&invoice](const UICreditMemoItemPtr& line) {
                return line && line->invoiceId == invoice->id;
            });
            if (has)
                continue;
            auto line = std::make_shared<UICreditMemoItem>();
            line->invoiceId = invoice->id;
            m.items.push_back(line);
        }
    });
    editCreditMemoErrors_.add({});
}

void CustomersBloc::removeCreditMemoInvoice(int invoiceId) const
{
    changedMemo(editingCreditMemo_, [invoiceId](UICreditMemo& m) {
        m.items.erase(std::remove_if(m.items.begin(), m.items.end(),
                                     [invoiceId](const UICreditMemoItemPtr& line) { return line && line->invoiceId == invoiceId; }),
                      m.items.end());
    });
}

bool CustomersBloc::validateCreditMemo() const
{
    const auto memo = editingCreditMemo_.valueOr(nullptr);
    if (!memo)
        return false;
    const auto errors = receivableediting::creditMemoErrors(*memo, Platform::instance().clock().now());
    if (errors.empty())
        return true;
    editCreditMemoErrors_.add(errors);
    return false;
}

rx::Future<bool> CustomersBloc::uploadCreditMemo() const
{
    const auto memo = editingCreditMemo_.valueOr(nullptr);
    if (!memo || !backend_.upsertCreditMemo)
        return rx::Future<bool>::ready(false);
    // The bloc may be destroyed before the answer comes. The reload depends on this guard, but the
    // promise is resolved either way.
    QPointer<const CustomersBloc> self(this);
    rx::Promise<bool> done;
    backend_.upsertCreditMemo(memo->toGrpc())
        .then(
            [self, done](const UpsertResponse<NoData>& r) {
                if (self && r.success)
                    self->reloadBalanceData();
                done.resolve(r.success);
            },
            [done](const rx::Error&) { done.resolve(false); });
    return done.future();
}

rx::Future<bool> CustomersBloc::archiveCreditMemo(const UICreditMemo& memo) const
{
    if (!backend_.archiveCreditMemo)
        return rx::Future<bool>::ready(false);
    // The callback uses its own uuid and subject handle, so it needs neither the bloc nor the memo
    // reference.
    const QString uuid = memo.uuid;
    auto balance = customerBalanceData_;
    rx::Promise<bool> done;
    backend_.archiveCreditMemo(uuid).then(
        [balance, uuid, done](const UpsertResponse<NoData>& r) {
            if (r.success) {
                if (const auto data = balance.valueOr(nullptr)) {
                    std::vector<std::shared_ptr<UICreditMemo>> kept;
                    for (const auto& m : data->creditMemos)
                        if (m && m->uuid != uuid)
                            kept.push_back(m);
                    // The held balance object itself is changed and then added again to tell its
                    // listeners.
                    data->creditMemos = kept;
                    balance.add(data);
                }
            }
            done.resolve(r.success);
        },
        [done](const rx::Error&) { done.resolve(false); });
    return done.future();
}

} // namespace olp
