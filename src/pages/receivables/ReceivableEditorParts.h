#pragma once

// What the payment and credit memo editors are built of: the page's frame (the spinner
// while the balance data loads, the scrolling form), the "Date: " row, the "Invoices:" row
// with its "Add Invoice", one line per invoice of the record, the invoices picker and the
// notes field.

#include <functional>

#include <QDateTime>

#include "models/ModelLists.h"

class QBoxLayout;
class QHBoxLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace olp {

class AppTextField;

// The editor's frame in the page: the spinner, then the scrolling form and its column.
struct ReceivableEditorFrame {
    QWidget* waiting = nullptr;
    QScrollArea* scroll = nullptr;
    QWidget* form = nullptr;
    QVBoxLayout* column = nullptr;
};
ReceivableEditorFrame addReceivableEditorFrame(QWidget* page);

// The "Date: " row: a flat button that opens the date picker (the last year up to today)
// and hands the picked day on. Returns the button, which the editor labels with its
// record's date.
QPushButton* addReceivableDateRow(QBoxLayout* column, QWidget* form, const QString& objectName,
                                  std::function<void(const QDateTime&)> onPicked);

// The "Invoices:" row, its "Add Invoice" opening the picker; returns the row, which an
// editor may end with a message of its own.
QHBoxLayout* addReceivableInvoicesRow(QBoxLayout* column, QWidget* form, std::function<void()> openPicker);

// One invoice's line in a box of its own: its id and date (a tap opens the picker) and its
// remove button; returns the line, which an editor may end with a field of its own.
QHBoxLayout* receivableInvoiceLine(QWidget* box, int invoiceId, const QDateTime& date, std::function<void()> openPicker,
                                   std::function<void()> remove);

// Pushes the invoices picker over the editor, nothing marked; the picked invoices are
// handed on and the picker closes.
void pushReceivableInvoicesPicker(QWidget* from, std::function<void(const UIInvoiceList&)> add);

// The "Notes" field (three lines), every change handed on.
AppTextField* addReceivableNotesField(QBoxLayout* column, QWidget* form, std::function<void(const QString&)> onChanged);

} // namespace olp
