/*
 * Shows one tax rule for editing and writes every input straight to the bloc's selected tax item,
 * keeping no draft of its own. The radios and the rate field call the item edit part of the bloc,
 * and its selected item stream comes back to set the label, suffix and radios. A second stream
 * turns validation errors into the field's message. An item must already be selected in the bloc
 * when the user types or presses "Done", which closes the page if the save succeeds.
 */
#include "pages/taxes/EditTaxItemPage.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "blocs/taxes/TaxesBloc.h"
#include "pages/taxes/TaxPanelHeader.h"
#include "ui/Icons.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// These are the values the item's taxType carries, not the texts on screen: the radios read "Rate"
// and "Amount". The selected item listener compares against kFixed, so the spelling must match
// what the bloc stores.
const QString kPercentage = QStringLiteral("Percentage");
const QString kFixed = QStringLiteral("Fixed");

} // namespace

EditTaxItemPage::EditTaxItemPage(std::shared_ptr<TaxesBloc> bloc, const QString& title, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("editTaxItemPage"));
    setAutoFillBackground(true);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 16);
    col->addWidget(taxPanelHeader(this, title));

    auto* body = new QVBoxLayout();
    body->setContentsMargins(16, 8, 16, 0);
    body->setSpacing(12);
    auto* radios = new QHBoxLayout();
    percentage_ = new QRadioButton(QStringLiteral("Rate"));
    percentage_->setObjectName(QStringLiteral("taxRateRadio"));
    fixed_ = new QRadioButton(QStringLiteral("Amount"));
    fixed_->setObjectName(QStringLiteral("taxAmountRadio"));
    radios->addWidget(percentage_);
    radios->addWidget(fixed_);
    radios->addStretch();
    body->addLayout(radios);
    std::weak_ptr<TaxesBloc> weak = bloc_;
    connect(percentage_, &QRadioButton::toggled, this, [weak](bool on) {
        // Switching radios fires toggled twice, off for one and on for the other. Testing for on
        // sends a single type change per switch.
        if (auto b = weak.lock(); b && on)
            b->itemEdit().changeSelectedTaxItemRuleType(kPercentage);
    });
    connect(fixed_, &QRadioButton::toggled, this, [weak](bool on) {
        if (auto b = weak.lock(); b && on)
            b->itemEdit().changeSelectedTaxItemRuleType(kFixed);
    });

    AppTextFieldOptions options;
    options.labelText = QStringLiteral("Tax rate");
    options.suffixText = QStringLiteral("%");
    options.keyboardType = AppKeyboardType::number;
    options.onChanged = [weak](const QString& text) {
        if (auto b = weak.lock())
            b->itemEdit().changeSelectedTaxItemRate(text);
    };
    rate_ = new AppTextField(options);
    rate_->setObjectName(QStringLiteral("taxRateField"));
    body->addWidget(rate_);

    auto* done = new QPushButton(icons::icon(QStringLiteral("check"), Qt::white), QStringLiteral("Done"));
    done->setObjectName(QStringLiteral("taxItemDone"));
    done->setMinimumHeight(44);
    done->setCursor(Qt::PointingHandCursor);
    done->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { background: $brand; color: white; border: none; border-radius: 6px; font-size: 16px; }")));
    connect(done, &QPushButton::clicked, this, &EditTaxItemPage::done);
    body->addWidget(done);
    body->addStretch(1);
    col->addLayout(body, 1);

    // The field takes the rule's text once; the label, suffix and radios follow its type.
    bool first = true;
    bloc_->itemEdit().selectedUITaxItem().listen(this, [this, first](const UITaxItemPtr& item) mutable {
        if (!item)
            return;
        // Typing changes the item this listener watches, so writing the text on each pass could
        // move the cursor under the user.
        if (first) {
            first = false;
            rate_->setText(item->rate);
            if (rate_->lineEdit())
                rate_->lineEdit()->setCursorPosition(static_cast<int>(item->rate.size()));
        }
        // A type other than kFixed is shown as a rate. With "Fixed" the label becomes "Tax amount"
        // and the suffix "$".
        const bool fixed = item->taxType == kFixed;
        if (shownType_ != item->taxType) {
            shownType_ = item->taxType;
            // Without the blockers, setChecked would fire toggled and send the type back to the
            // bloc from inside its own listener.
            QSignalBlocker a(percentage_), b(fixed_);
            percentage_->setChecked(!fixed);
            fixed_->setChecked(fixed);
        }
        rate_->setLabelText(fixed ? QStringLiteral("Tax amount") : QStringLiteral("Tax rate"));
        rate_->setSuffixText(fixed ? QStringLiteral("$") : QStringLiteral("%"));
    });
    bloc_->itemEdit().taxItemErrors().listen(this, [this](const std::optional<TaxItemErrorList>& errors) {
        // One error code covers both rate and amount, hence the shared message. A missing list, or
        // one without this code, clears it.
        const bool wrong = errors && std::find(errors->begin(), errors->end(), TaxItemErrors::wrongTaxRate) != errors->end();
        rate_->setErrorText(wrong ? std::optional<QString>(QStringLiteral("Wrong tax rate or amount")) : std::nullopt);
    });
}

void EditTaxItemPage::done()
{
    // A refused save leaves the page open with the input kept.
    if (!bloc_->itemEdit().saveTaxItem())
        return;
    if (auto* nav = Navigator::of(this))
        nav->pop();
}

} // namespace olp
