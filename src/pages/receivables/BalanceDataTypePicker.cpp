/*
 * Builds a column of seven tappable rows, one per balance type, and marks the type that was
 * selected at construction. A tap passes the row's type to the callback and changes nothing in the
 * picker itself, so showing another choice takes a new picker.
 */
#include "pages/receivables/BalanceDataTypePicker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/receivables/BalanceTableRules.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

BalanceDataTypePicker::BalanceDataTypePicker(BalanceDataType selected, std::function<void(BalanceDataType)> onSelect, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("balanceDataTypePicker"));
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(ZizidTheme::themed(QStringLiteral("#balanceDataTypePicker { background: $grey200; }")));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(0);
    // This order is both the order on screen and the order of rows_.
    const BalanceDataType all[] = {BalanceDataType::all,    BalanceDataType::invoice, BalanceDataType::payment, BalanceDataType::appliedCredit,
                                   BalanceDataType::voided, BalanceDataType::unpaid,  BalanceDataType::paid};
    bool first = true;
    for (const BalanceDataType type : all) {
        // A plain row: the type's text at the left and, for the chosen type, a check mark
        // at the right end.
        auto* row = new QPushButton(this);
        row->setObjectName(QStringLiteral("balanceTypeRow"));
        // Inside a dialog, Enter would otherwise be able to trigger an auto-default button.
        row->setAutoDefault(false);
        row->setFocusPolicy(Qt::NoFocus);
        row->setCursor(Qt::PointingHandCursor);
        row->setMinimumHeight(48);
        // The border rule is inserted before themed() runs, so the $grey300 in it is resolved as
        // well. The first row gets no line above it.
        row->setStyleSheet(ZizidTheme::themed(QStringLiteral("#balanceTypeRow { background: white; border: none; %1 }")
                                                  .arg(first ? QString() : QStringLiteral("border-top: 1px solid $grey300;"))));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(12, 0, 12, 0);
        auto* text = ZizidTheme::label(balancetable::typeDisplayText(type), ZizidTheme::bodyText(16, 400, Qt::black), row);
        text->setObjectName(QStringLiteral("balanceTypeText"));
        // The label lies on top of the button; letting mouse events through means a click on the
        // text still clicks the row.
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        line->addWidget(text);
        line->addStretch();
        if (type == selected) {
            auto* check = ZizidTheme::label(QStringLiteral("\u2714"), ZizidTheme::bodyText(16, 400, Qt::black), row);
            check->setObjectName(QStringLiteral("balanceTypeCheck"));
            check->setAttribute(Qt::WA_TransparentForMouseEvents);
            line->addWidget(check);
        }
        // Callback and type are captured by value, so each row keeps its own type after the loop
        // ends. An empty callback makes the tap do nothing.
        connect(row, &QPushButton::clicked, this, [onSelect, type]() {
            if (onSelect)
                onSelect(type);
        });
        col->addWidget(row);
        rows_ << row;
        first = false;
    }
    col->addStretch();
}

} // namespace olp
