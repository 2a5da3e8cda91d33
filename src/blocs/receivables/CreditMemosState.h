#pragma once

// The credit memos of the receivables pages in the customers bloc: the edited memo drawing on
// the selected customer's credit, its lines per invoice, its validation, save and archive.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "blocs/receivables/CustomerBalanceState.h"
#include "blocs/receivables/ReceivableEditing.h"
#include "clients/UpsertResponse.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "delivery.pb.h"

namespace olp {

struct CreditMemosBackend {
    std::function<rx::Future<UpsertResponse<NoData>>(const delivery::CreditMemo&)> upsertCreditMemo;
    std::function<rx::Future<UpsertResponse<NoData>>(const QString&)> archiveCreditMemo;
    // What it reads of its bloc and tells it: the selected customer and its balance data
    // (whose credit a memo draws on), the reload of the balance data after a save, and a
    // memo archived (its uuid), which leaves the balance data.
    rx::ValueStream<std::optional<int>> currentCustomerId;
    rx::ValueStream<SharedBalanceData> customerBalanceData;
    std::function<void()> reloadBalanceData;
    std::function<void(const QString&)> creditMemoArchived;
};

class CreditMemosState {
public:
    explicit CreditMemosState(CreditMemosBackend backend);
    CreditMemosState(const CreditMemosState&) = delete;
    CreditMemosState& operator=(const CreditMemosState&) = delete;

    // A new memo of the selected customer drawing on its credit.
    void createCreditMemo();
    // The memo prepared for editing: its credit the customer's current one, its opening
    // total the sum of its lines. The editor works on editCopy() of it.
    void selectCreditMemoToEdit(const std::shared_ptr<UICreditMemo>& memo);
    rx::ValueStream<std::shared_ptr<UICreditMemo>> editingCreditMemo() const { return editingCreditMemo_; }
    rx::ValueStream<std::vector<EditCreditMemoError>> editCreditMemoErrors() const { return editCreditMemoErrors_; }
    void changeCreditMemoItemAmount(const QString& text, int invoiceId);
    void changeCreditMemoNotes(const QString& text);
    void changeCreditMemoDate(const QDateTime& date);
    // The picked invoices join the memo as lines without an amount, each invoice once.
    void creditMemoAddInvoices(const std::vector<std::shared_ptr<UIInvoice>>& invoices);
    void removeCreditMemoInvoice(int invoiceId);
    bool validateCreditMemo();
    // Saves the edited memo; on success the balance data reloads.
    rx::Future<bool> uploadCreditMemo();
    // On success the memo leaves the balance data at once, without a reload.
    rx::Future<bool> archiveCreditMemo(const UICreditMemo& memo);

private:
    void changeEditedMemo(const std::function<void(UICreditMemo&)>& change);

    CreditMemosBackend backend_;
    LifeGuard guard_;
    rx::BehaviorSubject<std::shared_ptr<UICreditMemo>> editingCreditMemo_;
    rx::BehaviorSubject<std::vector<EditCreditMemoError>> editCreditMemoErrors_;
};

} // namespace olp
