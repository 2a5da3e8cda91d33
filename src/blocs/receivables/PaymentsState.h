#pragma once

// The payments of the receivables pages in the customers bloc: the payment chosen by its id,
// and the edited copy of a payment with its validation, save and archive.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "blocs/receivables/ReceivableEditing.h"
#include "clients/UpsertResponse.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "delivery.pb.h"
#include "zizid/protobuf/enums.pb.h"

namespace olp {

struct PaymentsBackend {
    std::function<rx::Future<std::optional<std::vector<delivery::Payment>>>(const std::vector<int>&)> getPayments;
    std::function<rx::Future<UpsertResponse<NoData>>(const delivery::Payment&)> upsertPayment;
    std::function<rx::Future<UpsertResponse<NoData>>(const QString&)> archivePayment;
    // What it reads of its bloc and tells it: the selected customer (a new payment is
    // theirs), the reload of its balance data after a save, and a payment archived (its
    // uuid), which leaves the balance data.
    rx::ValueStream<std::optional<int>> currentCustomerId;
    std::function<void()> reloadBalanceData;
    std::function<void(const QString&)> paymentArchived;
};

class PaymentsState {
public:
    explicit PaymentsState(PaymentsBackend backend);
    PaymentsState(const PaymentsState&) = delete;
    PaymentsState& operator=(const PaymentsState&) = delete;

    // None, none, then the id: the payment loads; only the newest selection's answer shows.
    void selectPaymentById(std::optional<int> id);
    rx::ValueStream<std::shared_ptr<UIPayment>> selectedPayment() const { return selectedPayment_; }

    // The edited payment: a copy of the given one, or a new one of the selected customer.
    void selectPaymentToEdit(const UIPayment& payment);
    void createPayment();
    rx::ValueStream<std::shared_ptr<UIPayment>> editingPayment() const { return editingPayment_; }
    rx::ValueStream<std::vector<EditPaymentError>> editPaymentErrors() const { return editPaymentErrors_; }
    void changePaymentAmount(const QString& text);
    void changePaymentNotes(const QString& text);
    void changePaymentDate(const QDateTime& date);
    void changePaymentType(enums::PaymentType type);
    // The picked invoices join the payment's, each once.
    void paymentAddInvoices(const std::vector<std::shared_ptr<UIInvoice>>& invoices);
    void removePaymentInvoice(int invoiceId);
    bool validatePayment();
    // Saves the edited payment; on success the balance data reloads. The selected payment
    // loads again either way.
    rx::Future<bool> uploadPayment();
    // On success the payment leaves the balance data at once, without a reload.
    rx::Future<bool> archivePayment(const UIPayment& payment);

private:
    void changeEditedPayment(const std::function<void(UIPayment&)>& change);

    PaymentsBackend backend_;
    LifeGuard guard_;
    // Counts the payment selections, so an older selection's answer is dropped.
    int paymentSelection_ = 0;
    rx::BehaviorSubject<int> selectedPaymentId_;
    rx::BehaviorSubject<std::shared_ptr<UIPayment>> selectedPayment_;
    rx::BehaviorSubject<std::shared_ptr<UIPayment>> editingPayment_;
    rx::BehaviorSubject<std::vector<EditPaymentError>> editPaymentErrors_;
};

} // namespace olp
