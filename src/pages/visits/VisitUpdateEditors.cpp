/*
 * Builds three small editing pages that pass each change to the opener's callbacks as it happens.
 * In the type and meter pages a user action first changes a plain state struct, and refresh then
 * sets the buttons, boxes and error texts from it, so the state and not the widgets decides what
 * is shown. The amounts page keeps no state: its fields are parsed when their text changes and
 * again when isValid is asked. Callbacks may be empty and are tested before the call.
 */
#include "pages/visits/VisitUpdateEditors.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "blocs/visits/VisitItemEditing.h"
#include "models/Money.h"
#include "ui/inputs/AppTextField.h"

namespace olp {

namespace {

constexpr int kMeterRollOver = 10'000'000;

} // namespace

VisitTypeEditorState VisitTypeEditorState::start(const QString& typeOfWork, const std::optional<QString>& cashBagNumber)
{
    VisitTypeEditorState s;
    // The comparison ignores case, and a type other than collect is treated as service.
    s.chosen = typeOfWork.toLower() == QLatin1String("collect") ? QStringLiteral("collect") : QStringLiteral("service");
    // No bag number at all is accepted, but one that is present and blank is not: nullopt gives
    // true, "  " false and "12" true.
    s.bagValid = !cashBagNumber || !cashBagNumber->trimmed().isEmpty();
    return s;
}

void VisitTypeEditorState::bagTyped(const QString& text)
{
    // Ignored for service, which needs no bag number, so its bagValid stays as it was.
    if (isCollect())
        bagValid = !text.trimmed().isEmpty();
}

std::optional<int> VisitMeterEditorState::typed(const QString& text)
{
    // Typed text replaces what the boxes did to the value, so neither may stay ticked.
    reset = false;
    flip = false;
    valueRequired = text.trimmed().isEmpty();
    return parseWholeNumber(text);
}

// Ticking adds the roll-over and unticking takes it off again: 500 becomes 10,000,500 and then
// 500. A text without a number counts as 0, so ticking gives 10,000,000.
int VisitMeterEditorState::flipToggled(const QString& text)
{
    flip = !flip;
    const long long base = parseWholeNumber(text).value_or(0);
    const long long value = flip ? base + kMeterRollOver : base - kMeterRollOver;
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool VisitMeterEditorState::resetToggled()
{
    reset = !reset;
    // Ticking empties the field through the caller, so a value is required from then on. Unticking
    // leaves the mark until typed looks at the text again.
    if (reset)
        valueRequired = true;
    return reset;
}

EditVisitTypePage::EditVisitTypePage(const QString& typeOfWork, const std::optional<QString>& cashBagNumber,
                                     std::function<void(const QString&)> onType, std::function<void(const QString&)> onCashBag,
                                     QWidget* parent)
    : QWidget(parent), state_(VisitTypeEditorState::start(typeOfWork, cashBagNumber)), onType_(std::move(onType)),
      onCashBag_(std::move(onCashBag))
{
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Type of Work"), this));
    auto* choices = new QVBoxLayout;
    service_ = new QRadioButton(QStringLiteral("Service"), this);
    collect_ = new QRadioButton(QStringLiteral("Collect"), this);
    choices->addWidget(service_);
    choices->addWidget(collect_);
    row->addLayout(choices);
    row->addStretch();
    layout->addLayout(row);

    AppTextFieldOptions bag;
    bag.labelText = QStringLiteral("Cash Bag #");
    bag.keyboardType = AppKeyboardType::number;
    bag.textInputAction = AppTextInputAction::done;
    bag.onChanged = [this](const QString& text) {
        if (onCashBag_)
            onCashBag_(text);
        state_.bagTyped(text);
        refresh();
    };
    bag_ = new AppTextField(bag, this);
    if (cashBagNumber)
        bag_->setText(*cashBagNumber);
    layout->addWidget(bag_);
    layout->addStretch();

    connect(service_, &QRadioButton::clicked, this, [this]() {
        state_.chooseService();
        if (onType_)
            onType_(state_.chosen);
        // Service has no bag number, so the field is emptied and an empty number reported, after
        // the type itself.
        bag_->setText(QString());
        if (onCashBag_)
            onCashBag_(QString());
        refresh();
    });
    connect(collect_, &QRadioButton::clicked, this, [this]() {
        // Marks the bag number as missing, so the error shows until a text that is not blank is
        // typed.
        state_.chooseCollect();
        if (onType_)
            onType_(state_.chosen);
        refresh();
    });
    refresh();
}

// setChecked does not emit clicked, so setting the buttons here does not run their handlers again.
void EditVisitTypePage::refresh()
{
    service_->setChecked(!state_.isCollect());
    collect_->setChecked(state_.isCollect());
    bag_->setVisible(state_.isCollect());
    bag_->setErrorText(state_.bagValid ? std::nullopt : std::optional<QString>(QStringLiteral("Provide Cash Bag Number")));
}

EditVisitMeterReadingPage::EditVisitMeterReadingPage(std::optional<int> value, std::function<void(std::optional<int>)> onValue,
                                                     QWidget* parent)
    : QWidget(parent), onValue_(std::move(onValue))
{
    auto* layout = new QVBoxLayout(this);
    AppTextFieldOptions meter;
    meter.labelText = QStringLiteral("Meter Override");
    meter.keyboardType = AppKeyboardType::number;
    meter.onChanged = [this](const QString& text) {
        const auto v = state_.typed(text);
        if (onValue_)
            onValue_(v);
        refresh();
    };
    meter_ = new AppTextField(meter, this);
    if (value)
        meter_->setText(QString::number(*value));
    layout->addWidget(meter_);
    reset_ = new QCheckBox(QStringLiteral("Reset Meter Reading"), this);
    flip_ = new QCheckBox(QStringLiteral("Flip Meter Reading"), this);
    layout->addWidget(reset_);
    layout->addWidget(flip_);
    layout->addStretch();

    connect(flip_, &QCheckBox::clicked, this, [this]() {
        // The field's text is read before it is replaced, since the shift starts from the number
        // now shown.
        const int v = state_.flipToggled(meter_->text());
        meter_->setText(QString::number(v));
        if (onValue_)
            onValue_(v);
        refresh();
    });
    connect(reset_, &QCheckBox::clicked, this, [this]() {
        // Only ticking empties the field and reports no value; unticking reports nothing and just
        // redraws.
        if (state_.resetToggled()) {
            meter_->setText(QString());
            if (onValue_)
                onValue_(std::nullopt);
        }
        refresh();
    });
    refresh();
}

void EditVisitMeterReadingPage::refresh()
{
    reset_->setChecked(state_.reset);
    flip_->setChecked(state_.flip);
    meter_->setErrorText(state_.valueRequired ? std::optional<QString>(QStringLiteral("Provide Meter Value")) : std::nullopt);
}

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

// Makes one amount field. The start value is a double in currency units, while report is given
// whole cents.
AppTextField* EditVisitChangeRefundCashlessPage::amountField(const QString& label, std::optional<double> value,
                                                             std::function<void(int)> report)
{
    AppTextFieldOptions options;
    options.labelText = label;
    options.keyboardType = AppKeyboardType::number;
    auto* field = new AppTextField(options, this);
    // Set before the signal is connected, so filling in the start value is not reported as a
    // change by the user.
    if (value)
        field->setText(fixedText(*value, 2));
    connect(field, &AppTextField::textChanged, this, [field, report](const QString& text) {
        const AmountFieldValue amount = parseAmountField(text);
        field->setErrorText(amount.valid ? std::nullopt : std::optional<QString>(QStringLiteral("Enter an amount")));
        // A text that is no amount is marked but not reported, so the last amount reported is
        // still the last valid one.
        if (amount.valid && report)
            report(amount.cents);
    });
    return field;
}

bool EditVisitChangeRefundCashlessPage::isValid() const
{
    // Reads the fields' present texts, not the error marks, so the answer also holds for a field
    // that was never edited.
    for (const auto* field : {refunds_, change_, cashless_})
        if (!parseAmountField(field->text()).valid)
            return false;
    return true;
}

} // namespace olp
