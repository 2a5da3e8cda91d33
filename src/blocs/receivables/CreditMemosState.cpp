/*
 * Holds the credit memo being edited and carries it from creation or selection through changes to
 * the backend. Edits go through one helper that changes the memo in place and publishes it again,
 * so listeners get the same pointer with new contents. Saving sends the memo as it stands;
 * validation is a separate call. Save and archive answer with a bool, where false covers a
 * refusal, an error and an absent call alike.
 */
#include "blocs/receivables/CreditMemosState.h"

#include <algorithm>
#include <cmath>

#include "models/UICustomer.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

double customerCredit(const SharedBalanceData& data)
{
    return data && data->customer ? data->customer->credit : 0.0;
}

double linesSum(const UICreditMemo& memo)
{
    // Summed in cents, so the opening total is exact to the cent.
    long long cents = 0;
    // Lines without an amount add nothing. Amounts 0.1 and 0.2 become 10 and 20 cents and give
    // 0.3, where adding the doubles would give 0.30000000000000004.
    for (const auto& line : memo.items)
        if (line && line->amount)
            cents += std::llround(*line->amount * 100.0);
    return static_cast<double>(cents) / 100.0;
}

} // namespace

CreditMemosState::CreditMemosState(CreditMemosBackend backend) : backend_(std::move(backend)) {}

void CreditMemosState::createCreditMemo()
{
    auto memo = std::make_shared<UICreditMemo>();
    memo->date = Platform::instance().clock().now();
    memo->amount = customerCredit(backend_.customerBalanceData.valueOr(nullptr));
    memo->customerId = backend_.currentCustomerId.valueOr(std::nullopt);
    editingCreditMemo_.add(memo);
    editCreditMemoErrors_.add({});
}

void CreditMemosState::selectCreditMemoToEdit(const std::shared_ptr<UICreditMemo>& memo)
{
    if (!memo)
        return;
    // The caller's own object is updated, so whoever else holds the memo sees the new amount and
    // opening total as well.
    memo->amount = customerCredit(backend_.customerBalanceData.valueOr(nullptr));
    memo->initialAppliedAmount = linesSum(*memo);
    editingCreditMemo_.add(memo);
}

// The callback runs before this returns, so callers may capture their arguments by reference.
// Without an edited memo it is not run and nothing is published.
void CreditMemosState::changeEditedMemo(const std::function<void(UICreditMemo&)>& change)
{
    const auto memo = editingCreditMemo_.valueOr(nullptr);
    if (!memo)
        return;
    change(*memo);
    editingCreditMemo_.add(memo);
}

void CreditMemosState::changeCreditMemoItemAmount(const QString& text, int invoiceId)
{
    changeEditedMemo([&text, invoiceId](UICreditMemo& m) {
        for (auto& line : m.items)
            if (line && line->invoiceId == invoiceId) {
                // The line is replaced by a changed clone, so a holder of the old line pointer
                // keeps the old amount. The search stops at the first line of the invoice.
                auto copy = line->clone();
                copy->amount = receivableediting::amountFromText(text);
                line = copy;
                return;
            }
    });
    editCreditMemoErrors_.add({});
}

void CreditMemosState::changeCreditMemoNotes(const QString& text)
{
    changeEditedMemo([&text](UICreditMemo& m) { m.notes = text; });
}

void CreditMemosState::changeCreditMemoDate(const QDateTime& date)
{
    changeEditedMemo([&date](UICreditMemo& m) { m.date = date; });
    editCreditMemoErrors_.add({});
}

void CreditMemosState::creditMemoAddInvoices(const std::vector<std::shared_ptr<UIInvoice>>& invoices)
{
    changeEditedMemo([&invoices](UICreditMemo& m) {
        for (const auto& invoice : invoices) {
            if (!invoice)
                continue;
            // Looks at the list as it grows, so repeats within invoices are caught too: a memo
            // with invoice 5 given 5, 8, 8 ends with 5, 8.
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

void CreditMemosState::removeCreditMemoInvoice(int invoiceId)
{
    changeEditedMemo([invoiceId](UICreditMemo& m) {
        m.items.erase(std::remove_if(m.items.begin(), m.items.end(),
                                     [invoiceId](const UICreditMemoItemPtr& line) { return line && line->invoiceId == invoiceId; }),
                      m.items.end());
    });
}

bool CreditMemosState::validateCreditMemo()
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

rx::Future<bool> CreditMemosState::uploadCreditMemo()
{
    const auto memo = editingCreditMemo_.valueOr(nullptr);
    if (!memo || !backend_.upsertCreditMemo)
        return rx::Future<bool>::ready(false);
    // The answer may come after this state is gone, so self is tested before any member is used,
    // while done is captured on its own and resolves regardless.
    const auto self = guard_.watch(this);
    rx::Promise<bool> done;
    backend_.upsertCreditMemo(memo->toGrpc())
        .then(
            [self, done](const UpsertResponse<NoData>& r) {
                // The reload is started, not awaited: true means the memo was saved, not that new
                // balance data has arrived.
                if (self && r.success && self->backend_.reloadBalanceData)
                    self->backend_.reloadBalanceData();
                done.resolve(r.success);
            },
            [done](const rx::Error&) { done.resolve(false); });
    return done.future();
}

rx::Future<bool> CreditMemosState::archiveCreditMemo(const UICreditMemo& memo)
{
    if (!backend_.archiveCreditMemo)
        return rx::Future<bool>::ready(false);
    // memo is a reference that may be gone when the answer comes, so the uuid is copied for the
    // closure.
    const QString uuid = memo.uuid;
    const auto self = guard_.watch(this);
    rx::Promise<bool> done;
    backend_.archiveCreditMemo(uuid).then(
        [self, uuid, done](const UpsertResponse<NoData>& r) {
            // Runs before done resolves, so a caller waiting on the future acts after the removal
            // was announced.
            if (r.success && self && self->backend_.creditMemoArchived)
                self->backend_.creditMemoArchived(uuid);
            done.resolve(r.success);
        },
        [done](const rx::Error&) { done.resolve(false); });
    return done.future();
}

} // namespace olp
