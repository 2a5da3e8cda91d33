#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "delivery.pb.h"
#include "models/CategorySearchable.h"
#include "models/Uuids.h"
#include "zizid/protobuf/enums.pb.h"

// A customer's receivables: invoices, payments and credit memos (credit applied to
// invoices), listed together in the balance view through Receivable.
//
// Messages carry integer cents; these models hold currency units (cents / 100) except the
// three unscaled invoice parts, and write cents rounded half away from zero on the decimal
// digits. Date texts without a zone read as local midnight; only the invoice timestamp is
// UTC.

namespace olp {

class UICustomer;
class UIVisit;

// A date text of a receivable message that is no valid date (an empty one included).
class DateFormatError : public std::runtime_error {
public:
    explicit DateFormatError(const QString& text);
    // The text that could not be read.
    const QString& text() const { return text_; }

private:
    QString text_;
};

// Reads a date text as the receivables carry it: "yyyy-MM-dd", optionally followed by "T"
// or a blank and a time "HH:mm[:ss[.fff]]" with an optional zone ("Z", "+hh:mm"). Without
// a zone the date-time is local (a bare date is local midnight); with one it is UTC.
// Throws DateFormatError for anything else, or for a day, month or time out of range.
QDateTime parseReceivableDate(const std::string& text);

// The kind of a receivable; the balance pages choose the details page by this index.
enum class ReceivalbeType { payment, invoice, appliedCredit };
// "ReceivalbeType.payment".
QString toString(ReceivalbeType type);

// What the customer's balance list reads of every receivable.
class Receivable {
public:
    virtual ~Receivable() = default;

    virtual int receivableId() const = 0;
    virtual QString receivableUuid() const = 0;
    virtual ReceivalbeType type() const = 0;
    // Currency units.
    virtual double receivableAmount() const = 0;
    // The date the list sorts by (newest first) and the balance table shows.
    virtual QDateTime receivableDate() const = 0;
    // The balance table's status column (absent shown as "").
    virtual std::optional<QString> receivableStatus() const = 0;

    // Rows with the flag set are left out of the balance table.
    bool isFilteredOut = false;
};

// An invoice: the document of a delivery visit. Never written back.
class UIInvoice : public Receivable, public CategorySearchable {
public:
    int id = 0;
    // "Voided", "Paid" or "Unpaid".
    QString status;
    QString uuid = newUuid();
    std::optional<int> visitId;
    std::optional<int> customerId;
    // Total and total before tax, currency units.
    double amount = 0;
    double subtotal = 0;
    // The invoice date.
    QDateTime date;
    // Tax total, currency units.
    std::optional<double> tax;
    QString note;
    QStringList recipients;
    bool paid = false;
    // The e-mail status in sentence case ("Sent", "Not sent"); "" when blank.
    QString emailStatus;
    bool voided = false;
    // The paid, credited and still unpaid parts, in cents as the message gives them.
    std::optional<int> paymentAmount;
    std::optional<int> creditAmount;
    std::optional<int> unpaidAmount;
    // UTC.
    QDateTime invoiceTimestamp;
    QString voidReason;
    // The user who voided the invoice, and that user's name (set by the customers bloc).
    std::optional<int> voidedBy;
    std::optional<QString> voidedByName;

    UIInvoice() = default;

    // Throws DateFormatError when invoiceDate is no valid date.
    static UIInvoice fromGrpc(const delivery::Invoice& invoice);

    // The status of the flags: "Voided" wins over "Paid".
    static QString statusOf(bool paid, bool voided);
    // True when the e-mail status, lower-cased, is "sent".
    bool sent() const;

    // "Id", "Visit Id", "Date" (MM/dd/yyyy) by lower-cased containment; no default chips.
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;

    int receivableId() const override { return id; }
    QString receivableUuid() const override { return uuid; }
    ReceivalbeType type() const override { return ReceivalbeType::invoice; }
    double receivableAmount() const override { return amount; }
    QDateTime receivableDate() const override { return date; }
    std::optional<QString> receivableStatus() const override { return status; }
};

// A payment of a customer, paying some invoices.
class UIPayment : public Receivable {
public:
    int id = 0;
    // Always "".
    QString status;
    QString uuid = newUuid();
    std::optional<std::vector<int>> invoiceIds;
    int ownerId = 0;
    std::optional<int> customerId = 0;
    std::optional<enums::PaymentType> paymentType;
    // Local now for a new payment.
    QDateTime date = nowLocal();
    // Currency units.
    double amount = 0.0;
    std::optional<QString> notes;

    UIPayment() = default;

    // Throws DateFormatError when paymentDate is no valid date.
    static UIPayment fromGrpc(const delivery::Payment& payment);
    // Amount in cents (half away from zero), paymentDate "yyyy-MM-dd", notes "" and
    // invoiceIds [] when absent; paymentType and customerId only when present.
    delivery::Payment toGrpc() const;

    // "Credit Card", "Check", "Cash", "Bank Transfer", "Write-Off"; "" for any other value.
    static QString paymentTypeToString(enums::PaymentType type);

    int receivableId() const override { return id; }
    QString receivableUuid() const override { return uuid; }
    ReceivalbeType type() const override { return ReceivalbeType::payment; }
    double receivableAmount() const override { return amount; }
    QDateTime receivableDate() const override { return date; }
    std::optional<QString> receivableStatus() const override { return status; }

private:
    static QDateTime nowLocal();
};

// One line of a credit memo: credit given to one invoice.
class UICreditMemoItem {
public:
    std::optional<int> id;
    QString uuid = newUuid();
    // The invoice that receives the credit.
    std::optional<int> invoiceId;
    // Currency units; absent until the user types one.
    std::optional<double> amount;

    UICreditMemoItem() = default;

    static UICreditMemoItem fromGrpc(const delivery::CreditMemoItem& item);
    // id and amount 0 when absent.
    delivery::CreditMemoItem toGrpc() const;

    // The same id, uuid, invoice and amount.
    std::shared_ptr<UICreditMemoItem> clone() const;
};

using UICreditMemoItemPtr = std::shared_ptr<UICreditMemoItem>;

// An application of the customer's credit to invoices ("Applied Credit").
class UICreditMemo : public Receivable {
public:
    // Absent for a new memo.
    std::optional<int> id;
    QString uuid = newUuid();
    std::optional<int> customerId;
    // Local now for a new memo.
    QDateTime date = nowLocal();
    QString notes;
    // The sum of the line amounts when the memo was opened for editing; absent on a memo
    // read from the backend or created new.
    std::optional<double> initialAppliedAmount;
    std::vector<UICreditMemoItemPtr> items;
    // Always absent.
    std::optional<QString> status;
    // The credit the memo draws on (currency units): the stored amount of a memo read from
    // the backend; the customer's current credit in a memo created or opened for editing.
    std::optional<double> amount;

    UICreditMemo() = default;

    // Throws DateFormatError when memoDate is no valid date.
    static UICreditMemo fromGrpc(const delivery::CreditMemo& memo);
    // id 0 and notes "" when absent; memoDate "yyyy-MM-dd"; amount the sum of the lines'
    // cents (what the memo applies), never the credit it draws on.
    delivery::CreditMemo toGrpc() const;

    // A new memo with the same fields and a list of its own holding the same lines; status
    // absent.
    UICreditMemo clone() const;

    // The credit left after the memo's lines (currency units, exact to the cent):
    // amount - sum of the line amounts, absent values counting as 0. A memo opened for
    // editing draws on the customer's credit plus what its lines held when it was opened:
    // amount + initialAppliedAmount - sum of the line amounts.
    double remnantCredit() const;

    int receivableId() const override { return id.value_or(0); }
    QString receivableUuid() const override { return uuid; }
    ReceivalbeType type() const override { return ReceivalbeType::appliedCredit; }
    double receivableAmount() const override { return amount.value_or(0.0); }
    QDateTime receivableDate() const override { return date; }
    std::optional<QString> receivableStatus() const override { return status; }

private:
    static QDateTime nowLocal();
};

// The totals the invoice page shows, filled by the invoice bloc.
struct UIInvoiceCalculations {
    // Item total plus tax total.
    double total = 0;
    // The items' total without tax.
    double subtotal = 0;
    double taxTotal = 0;
    std::shared_ptr<UIVisit> visit;
    std::shared_ptr<UICustomer> customer;
    std::shared_ptr<UIInvoice> invoice;
};

} // namespace olp
