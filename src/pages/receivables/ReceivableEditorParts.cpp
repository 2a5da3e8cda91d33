/*
 * Assembles the parts that receivable editors share: the page frame, the date, invoice and notes
 * inputs, and the way into the invoice picker. An editor starts with the frame and passes its
 * column and form to the row builders, which append in call order. The parts hold no record of
 * their own; user input leaves through the callbacks the editor supplies. The picker is a page
 * pushed on the navigator, and it is popped once its selection has been handed over.
 */
#include "pages/receivables/ReceivableEditorParts.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/Navigator.h"
#include "ui/dates/DatePickerDialog.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/InvoicesPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "utils/platform/Platform.h"

namespace olp {

// The page must not have a layout yet, because one is installed here. The spinner and the scroll
// area are both added and neither is hidden, so which one shows is up to the caller. The returned
// pointers are owned by the page through Qt parents.
ReceivableEditorFrame addReceivableEditorFrame(QWidget* page)
{
    ReceivableEditorFrame frame;
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    frame.waiting = new CircularProgressIndicator(page);
    outer->addWidget(frame.waiting, 0, Qt::AlignCenter);
    frame.scroll = new QScrollArea(page);
    frame.scroll->setWidgetResizable(true);
    frame.scroll->setFrameShape(QFrame::NoFrame);
    frame.form = new QWidget();
    frame.column = new QVBoxLayout(frame.form);
    frame.column->setContentsMargins(16, 12, 16, 16);
    frame.column->setSpacing(10);
    // The form has no parent until here, where the scroll area takes ownership. Its column is
    // already installed, so fields added later are still laid out.
    frame.scroll->setWidget(frame.form);
    outer->addWidget(frame.scroll, 1);
    return frame;
}

QPushButton* addReceivableDateRow(QBoxLayout* column, QWidget* form, const QString& objectName,
                                  std::function<void(const QDateTime&)> onPicked)
{
    auto* dateRow = new QHBoxLayout();
    dateRow->addWidget(ZizidTheme::label(QStringLiteral("Date: "), ZizidTheme::bodyText(15, 400, QColor(ZizidTheme::kGrey)), form));
    auto* date = new QPushButton(form);
    date->setObjectName(objectName);
    date->setCursor(Qt::PointingHandCursor);
    date->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 15px; text-align: left; }"));
    QPointer<QPushButton> self(date);
    QObject::connect(date, &QPushButton::clicked, date, [self, onPicked = std::move(onPicked)]() {
        if (!self)
            return;
        const QDateTime now = Platform::instance().clock().now();
        // Offers the last 365 days up to now; when a 29 February lies between, the earliest day
        // falls one day short of a full calendar year. The continuation checks the button again
        // because the picker answers later.
        showDatePicker(self, now.addDays(-365), now, now).then([self, onPicked](const std::optional<QDateTime>& picked) {
            if (self && picked)
                onPicked(*picked);
        });
    });
    dateRow->addWidget(date, 1);
    column->addLayout(dateRow);
    return date;
}

// The stretch closes the row, so the button stays beside its label and a widget the caller appends
// to the returned layout lands at the right edge.
QHBoxLayout* addReceivableInvoicesRow(QBoxLayout* column, QWidget* form, std::function<void()> openPicker)
{
    auto* invoicesRow = new QHBoxLayout();
    invoicesRow->addWidget(ZizidTheme::label(QStringLiteral("Invoices:"), ZizidTheme::bodyText(15, 400, QColor(ZizidTheme::kGrey)), form));
    auto* add = new QPushButton(QStringLiteral("\u2295 Add Invoice"), form);
    add->setObjectName(QStringLiteral("addInvoice"));
    add->setCursor(Qt::PointingHandCursor);
    add->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 15px; }")));
    QObject::connect(add, &QPushButton::clicked, add, std::move(openPicker));
    invoicesRow->addWidget(add);
    invoicesRow->addStretch();
    column->addLayout(invoicesRow);
    return invoicesRow;
}

// Installs the layout on the box, which therefore must not have one. Both callbacks run inside a
// click of a button in the box, so one that disposes of the box has to use deleteLater().
QHBoxLayout* receivableInvoiceLine(QWidget* box, int invoiceId, const QDateTime& date, std::function<void()> openPicker,
                                   std::function<void()> remove)
{
    auto* line = new QHBoxLayout(box);
    line->setContentsMargins(0, 0, 0, 0);
    // Invoice 12 reads "12, " followed by its date, year first; an invalid date leaves nothing
    // after the comma.
    auto* text = new QPushButton(QString::number(invoiceId) + QStringLiteral(", ") + date.toString(QStringLiteral("yyyy-MM-dd")), box);
    text->setObjectName(QStringLiteral("invoiceText"));
    text->setCursor(Qt::PointingHandCursor);
    text->setStyleSheet(QStringLiteral("QPushButton { border: none; text-decoration: underline; font-size: 15px; text-align: left; }"));
    QObject::connect(text, &QPushButton::clicked, text, std::move(openPicker));
    line->addWidget(text, 1);
    auto* removeButton = new QPushButton(QStringLiteral("\u2296"), box);
    removeButton->setObjectName(QStringLiteral("removeInvoice"));
    removeButton->setCursor(Qt::PointingHandCursor);
    removeButton->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 18px; }")));
    QObject::connect(removeButton, &QPushButton::clicked, removeButton, std::move(remove));
    line->addWidget(removeButton);
    return line;
}

void pushReceivableInvoicesPicker(QWidget* from, std::function<void(const UIInvoiceList&)> add)
{
    // A null widget or one outside a navigator makes the call do nothing, and the callback is
    // dropped unused.
    Navigator* nav = from ? Navigator::of(from) : nullptr;
    if (!nav)
        return;
    QPointer<Navigator> navigator(nav);
    // The selection is delivered while the picker is still up, then the picker is popped. pop()
    // names no page, so the callback must leave the route stack as it found it. The guarded
    // pointer covers a navigator destroyed during the callback.
    nav->push(new InvoicesPicker({}, [add = std::move(add), navigator](const UIInvoiceList& picked) {
        add(picked);
        if (navigator)
            navigator->pop();
    }));
}

// No initial text is set here; the returned field lets the editor fill in existing notes.
AppTextField* addReceivableNotesField(QBoxLayout* column, QWidget* form, std::function<void(const QString&)> onChanged)
{
    AppTextFieldOptions notes;
    notes.labelText = QStringLiteral("Notes");
    notes.maxLines = 3;
    notes.onChanged = std::move(onChanged);
    auto* field = new AppTextField(notes, form);
    column->addWidget(field);
    return field;
}

} // namespace olp
