#pragma once

// The balance table's pure rules: which receivables are rows and in what order, and the
// texts of the date label, the status and the type cells.

#include <memory>
#include <optional>
#include <vector>

#include <QColor>
#include <QDateTime>
#include <QString>

#include "models/CustomerStatements.h"

namespace olp::balancetable {

enum Column { idColumn = 0, dateColumn = 1, statusColumn = 2, typeColumn = 3, amountColumn = 4 };

// "All", "Invoice", "Payment", "Applied Credit", "Voided", "Unpaid", "Paid".
QString typeDisplayText(BalanceDataType type);
// "Payment", "Invoice", "Applied Credit".
QString receivableTypeText(ReceivalbeType type);

// The comparators of the five columns: true when a's key is below b's.
bool idBefore(const Receivable& a, const Receivable& b);
bool dateBefore(const Receivable& a, const Receivable& b);
bool statusBefore(const Receivable& a, const Receivable& b);
bool typeBefore(const Receivable& a, const Receivable& b);
bool amountBefore(const Receivable& a, const Receivable& b);

// The rows of the filtered record: those not filtered out, in selection mode only the
// invoices that are not voided; sorted by the column, largest first unless ascending.
std::vector<std::shared_ptr<Receivable>> rows(const CustomerBalanceData& data, bool selectionMode, int sortColumn, bool ascending);

// "Mar 01, 2026 - Mar 31, 2026"; one date: "Today" within today's UTC date, else the date.
QString dateLabel(const std::vector<QDateTime>& dates, const QDateTime& nowUtc);

struct StatusCell {
    QString text;
    QColor color;
    // The void reason, when there is one.
    QString secondLine;
};
StatusCell statusCell(const Receivable& r);

struct TypeCell {
    QString text;
    // A payment's notes.
    QString secondLine;
};
TypeCell typeCell(const Receivable& r);

// The uuids the header's check box selects: those of the rows shown.
std::vector<QString> uuidsOf(const std::vector<std::shared_ptr<Receivable>>& rows);

} // namespace olp::balancetable
