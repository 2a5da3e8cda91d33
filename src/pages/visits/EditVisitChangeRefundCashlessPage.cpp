/*
 * Shows three amount fields and reports each valid edit at once, in cents, through that field's
 * callback. amountField() builds and wires a field, and isValid() parses the current texts afresh,
 * so no separate validity flag has to be kept in step.
 */
#include "pages/visits/EditVisitChangeRefundCashlessPage.h"

#include <QLabel>
#include <QVBoxLayout>

#include "blocs/visits/VisitUpdateRules.h"
#include "models/Money.h"
#include "models/Uuids.h"
#include "ui/inputs/AppTextField.h"

namespace olp {

EditVisitChangeRefundCashlessPage::EditVisitChangeRefundCashlessPage(std::optional<double> refunds, std::optional<double> change,
                                                                     double cashless, Callbacks callbacks, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    refunds_ = amountField(QStringLiteral("Refunds"), refunds, callbacks.refunds);
    change_ = amountField(QStringLiteral("Change"), change, callbacks.change);
    cashless_ = amountField(QStringLiteral("Cashless"), cashless, callbacks.cashless);
    layout->addWidget(refunds_);
    layout->addWidget(change_);
    layout->addWidget(cashless_);
    layout->addStretch();
}

AppTextField* EditVisitChangeRefundCashlessPage::amountField(const QString& label, std::optional<double> value,
                                                             std::function<void(int)> report)
{
    AppTextFieldOptions options;
    options.labelText = label;
    options.keyboardType = AppKeyboardType::number;
    auto* field = new AppTextField(options, this);
    // Filled before the signal is connected, so the starting value is not reported as an edit. A
    // missing value leaves the field blank.
    if (value)
        field->setText(fixedText(*value, 2));
    connect(field, &AppTextField::textChanged, this, [field, report](const QString& text) {
        const AmountFieldValue amount = parseAmountField(text);
        // A valid text clears the mark. An invalid one reports nothing, so the receiver still
        // holds the last valid cents; that is why isValid() has to be asked before the values are
        // used.
        field->setErrorText(amount.valid ? std::nullopt : std::optional<QString>(QStringLiteral("Enter an amount")));
        if (amount.valid && report)
            report(amount.cents);
    });
    return field;
}

bool EditVisitChangeRefundCashlessPage::isValid() const
{
    for (const auto* field : {refunds_, change_, cashless_})
        if (!parseAmountField(field->text()).valid)
            return false;
    return true;
}

} // namespace olp
