/*
 * Supplies the building blocks of the receivable details pages as free functions that keep no
 * state between calls. Callers put the header and the invoice block into a content widget, then
 * wrap that in the scroll frame; the waiting box takes the body's place while data is missing.
 * Everything created hangs on a Qt parent, so a page drops a whole body by deleting its outermost
 * widget.
 */
#include "pages/receivables/ReceivableDetailsWidgets.h"

#include <algorithm>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "models/Money.h"
#include "pages/receivables/ReceivableNavigation.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"

namespace olp {

// Only styles the button; the caller connects its click and sets the object name.
QPushButton* receivableBarAction(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; padding: 6px 10px; }")));
    return b;
}

// The archive button may be null, which leaves the first row without an action. Otherwise it ends
// up owned by the returned box, whatever parent it was created with.
QWidget* receivableHeader(const QDateTime& date, const QString& customerTitle, const QString& notes, const QString& lastLabel,
                          const std::optional<QString>& lastValue, QPushButton* archive, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 0, 0, 0);
    // Shared by the first three rows. The label sticks to the top so that it stays level with the
    // first line of notes that wrap.
    auto line = [box, col](const QString& label, QWidget* value, QWidget* right) {
        auto* row = new QHBoxLayout();
        auto* l = ZizidTheme::label(label, ZizidTheme::bodyText(15, 400, QColor(ZizidTheme::kGrey)), box);
        l->setFixedWidth(100);
        row->addWidget(l, 0, Qt::AlignTop);
        row->addWidget(value, 1);
        if (right)
            row->addWidget(right);
        col->addLayout(row);
    };
    line(QStringLiteral("Issued On "), ZizidTheme::label(QLocale::c().toString(date.date(), QStringLiteral("MMM dd yyyy")),
                                                        ZizidTheme::bodyText(15, 500, Qt::black), box),
         archive);
    line(QStringLiteral("Issued To "), ZizidTheme::label(customerTitle, ZizidTheme::bodyText(15, 500, Qt::black), box), nullptr);
    auto* notesLabel = ZizidTheme::label(notes, ZizidTheme::bodyText(15, 400, Qt::black), box);
    notesLabel->setWordWrap(true);
    // The limit follows the label's own font, so three lines fit whatever the text size; any
    // further lines are hidden.
    notesLabel->setMaximumHeight(notesLabel->fontMetrics().lineSpacing() * 3);
    line(QStringLiteral("Notes "), notesLabel, nullptr);
    auto* last = new QHBoxLayout();
    last->addWidget(ZizidTheme::label(lastLabel, ZizidTheme::bodyText(17, 500, Qt::black), box));
    last->addStretch();
    // An absent value adds no figure at all, while an empty string would still add an empty
    // "headerFigure" label.
    if (lastValue) {
        auto* figure = ZizidTheme::label(*lastValue, ZizidTheme::bodyText(20, 600, Qt::black), box);
        figure->setObjectName(QStringLiteral("headerFigure"));
        last->addWidget(figure);
    }
    col->addLayout(last);
    auto* rule = new QFrame(box);
    rule->setFrameShape(QFrame::HLine);
    rule->setStyleSheet(QStringLiteral("color: black;"));
    col->addWidget(rule);
    return box;
}

QWidget* receivableWaitingBox(QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* col = new QVBoxLayout(box);
    col->addStretch();
    col->addWidget(new CircularProgressIndicator(box), 0, Qt::AlignCenter);
    col->addStretch();
    return box;
}

// The content should arrive without a parent and with its layout already installed, since
// setWidget() takes it over and sizes it from that layout.
QScrollArea* receivableScroll(QWidget* content, QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    return scroll;
}

QWidget* receivableInvoicesBlock(const std::vector<int>& invoiceIds, const SharedBalanceData& data, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* col = new QVBoxLayout(box);
    col->setContentsMargins(0, 8, 0, 0);
    auto* heads = new QHBoxLayout();
    heads->addWidget(ZizidTheme::label(QStringLiteral("Invoice"), ZizidTheme::bodyText(15, 600, Qt::black), box));
    heads->addStretch();
    heads->addWidget(ZizidTheme::label(QStringLiteral("Amount"), ZizidTheme::bodyText(15, 600, Qt::black), box));
    col->addLayout(heads);
    int shown = 0;
    // Null balance data is allowed and ends in the placeholder row below the headings.
    if (data)
        for (const auto& invoice : data->invoices) {
            // Order comes from the balance data, not from the ids: ids 9, 4 against invoices 4, 6,
            // 9 give rows 4 and 9. An id with no matching invoice is left out silently.
            if (!invoice || std::find(invoiceIds.begin(), invoiceIds.end(), invoice->id) == invoiceIds.end())
                continue;
            auto* row = new QPushButton(box);
            row->setObjectName(QStringLiteral("invoiceRow"));
            // A voided invoice keeps its row but shows the plain arrow, matching the click
            // handler, which ignores it.
            row->setCursor(invoice->voided ? Qt::ArrowCursor : Qt::PointingHandCursor);
            row->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { text-align: left; border: none; border-bottom: 1px solid $grey300; "
                                                                 "padding: 8px 0; font-size: 15px; }")));
            row->setText(QString::number(invoice->id) + QStringLiteral("   ") + currencyText(invoice->amount) + QStringLiteral("\nTax: ") +
                         currencyText(invoice->tax.value_or(0)) + QStringLiteral("   Sub-Total: ") + currencyText(invoice->subtotal));
            const int id = invoice->id;
            const bool voided = invoice->voided;
            // The row is also the connection's context, so the handler goes away with it when the
            // body is replaced.
            QObject::connect(row, &QPushButton::clicked, row, [row, id, voided]() {
                if (!voided)
                    openInvoiceDetails(row, id);
            });
            col->addWidget(row);
            ++shown;
        }
    if (shown == 0)
        col->addWidget(ZizidTheme::label(QStringLiteral("No Invoice Data"), ZizidTheme::bodyText(15, 400, QColor(ZizidTheme::kGrey)), box));
    return box;
}

} // namespace olp
