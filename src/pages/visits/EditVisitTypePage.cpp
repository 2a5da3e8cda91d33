/*
 * Shows the choice between Service and Collect and, for Collect, a cash bag field, all driven by
 * the single object state_. A click or a typed character changes state_, tells the opener through
 * a callback and ends in refresh(), which copies state_ back into the widgets.
 */
#include "pages/visits/EditVisitTypePage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/inputs/AppTextField.h"

namespace olp {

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

    // The clicked signal comes from a user's click and not from setChecked(), so the checks that
    // refresh() sets do not run these handlers again.
    connect(service_, &QRadioButton::clicked, this, [this]() {
        state_.chooseService();
        if (onType_)
            onType_(state_.chosen);
        // The opener hears the type first and then an empty number, so a number typed under
        // Collect does not stay behind with Service.
        bag_->setText(QString());
        if (onCashBag_)
            onCashBag_(QString());
        refresh();
    });
    connect(collect_, &QRadioButton::clicked, this, [this]() {
        state_.chooseCollect();
        if (onType_)
            onType_(state_.chosen);
        refresh();
    });
    // Needs all three widgets to exist; it shows the starting choice that the initializer list put
    // into state_.
    refresh();
}

void EditVisitTypePage::refresh()
{
    service_->setChecked(!state_.isCollect());
    collect_->setChecked(state_.isCollect());
    bag_->setVisible(state_.isCollect());
    // An empty optional takes the error away once the number is valid.
    bag_->setErrorText(state_.bagValid ? std::nullopt : std::optional<QString>(QStringLiteral("Provide Cash Bag Number")));
}

} // namespace olp
