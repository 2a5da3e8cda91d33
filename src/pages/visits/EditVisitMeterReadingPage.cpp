/*
 * Keeps a meter field and two checkboxes in step with state_, which decides what each action
 * means. The handlers follow one pattern: pass the action to state_, write and report the
 * resulting value, then let refresh() redraw the boxes and the error.
 */
#include "pages/visits/EditVisitMeterReadingPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/inputs/AppTextField.h"

namespace olp {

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

    // clicked is not emitted by setChecked(), so refresh() can set both boxes without setting off
    // these handlers again.
    connect(flip_, &QCheckBox::clicked, this, [this]() {
        const int v = state_.flipToggled(meter_->text());
        meter_->setText(QString::number(v));
        if (onValue_)
            onValue_(v);
        refresh();
    });
    connect(reset_, &QCheckBox::clicked, this, [this]() {
        // Only a true answer empties the field and reports "no value"; otherwise the reading stays
        // as it was.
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
    // A click has already switched the box by itself, so both are overwritten with what state_
    // decided.
    reset_->setChecked(state_.reset);
    flip_->setChecked(state_.flip);
    meter_->setErrorText(state_.valueRequired ? std::optional<QString>(QStringLiteral("Provide Meter Value")) : std::nullopt);
}

} // namespace olp
