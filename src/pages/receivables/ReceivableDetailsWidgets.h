#pragma once

// What a payment's and an applied credit's details pages are built of: the bar's text
// actions, the header of the receivable, the rows of the invoices it concerns, and the
// waiting and scrolling frames of the page's body.

#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "blocs/receivables/CustomerBalanceState.h"

class QPushButton;
class QScrollArea;
class QWidget;

namespace olp {

// A text action in the brand colour.
QPushButton* receivableBarAction(const QString& text, QWidget* parent);

// Issued on (with the archive action), issued to, notes, then the last line's figure.
QWidget* receivableHeader(const QDateTime& date, const QString& customerTitle, const QString& notes, const QString& lastLabel,
                          const std::optional<QString>& lastValue, QPushButton* archive, QWidget* parent);

// The rows of the invoices a receivable concerns: "Invoice" and "Amount" headings, then one
// row per invoice of the balance data whose id is listed, in the balance data's order;
// "No Invoice Data" when there is none. A row of an invoice that is not voided opens it.
QWidget* receivableInvoicesBlock(const std::vector<int>& invoiceIds, const SharedBalanceData& data, QWidget* parent);

// The spinner of a page waiting for its data.
QWidget* receivableWaitingBox(QWidget* parent);
QScrollArea* receivableScroll(QWidget* content, QWidget* parent);

} // namespace olp
