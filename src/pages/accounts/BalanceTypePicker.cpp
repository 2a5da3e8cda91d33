/*
 * Builds one button per balance type and hands the tapped type to the callback. The mark is placed
 * at construction from the selected value, so a tap reports the choice but does not move the mark.
 */
#include "pages/accounts/BalanceTypePicker.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace olp {

BalanceTypePicker::BalanceTypePicker(BalanceType selected, std::function<void(BalanceType)> onPicked, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("balanceTypePicker"));
    // A plain QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#balanceTypePicker { background: #EEEEEE; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(12, 12, 12, 12);
    col->setSpacing(6);
    for (BalanceType type : {BalanceType::credit, BalanceType::owes, BalanceType::all}) {
        auto* row = new QPushButton(balanceTypeLabel(type) + (type == selected ? QStringLiteral("   \u2714") : QString()), this);
        row->setCursor(Qt::PointingHandCursor);
        row->setStyleSheet(QStringLiteral("QPushButton { background: white; border: none; border-radius: 8px; padding: 12px; "
                                          "text-align: left; font-size: 16px; color: %1; }")
                               .arg(type == selected ? QStringLiteral("#DB2800") : QStringLiteral("black")));
        // The callback and the type are captured by value because both end with the constructor or
        // the loop turn, long before a tap.
        connect(row, &QPushButton::clicked, this, [onPicked, type]() {
            if (onPicked)
                onPicked(type);
        });
        col->addWidget(row);
        rows_ << row;
    }
    col->addStretch();
}

} // namespace olp
