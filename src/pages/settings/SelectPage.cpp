/*
 * Offers two options of which one is checked, for either the limits or the barcode type. A click
 * does not move the check mark itself: it sends the choice to the bloc, and the mark follows when
 * the bloc's check value comes back. A busy indicator covers the options until an account is
 * there, and clicks, incoming values and saving are all held back until then. The choice lives in
 * the bloc, which is why saveSelect() needs neither the widget nor the type.
 */
#include "pages/settings/SelectPage.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "pages/settings/SettingsFrame.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

QString optionStyle()
{
    return QStringLiteral("QPushButton { border: none; border-bottom: 1px solid #E0E0E0; background: white; text-align: left; padding: 14px 16px; font-size: 16px; color: black; }");
}

QWidget* busyIndicator()
{
    auto* box = new QWidget();
    auto* col = new QVBoxLayout(box);
    auto* bar = new QProgressBar();
    bar->setObjectName(QStringLiteral("settingsLoading"));
    // Equal minimum and maximum put the bar in its busy state, with no progress value to show.
    bar->setRange(0, 0);
    bar->setMaximumWidth(160);
    bar->setTextVisible(false);
    col->addStretch(1);
    col->addWidget(bar, 0, Qt::AlignCenter);
    col->addStretch(1);
    return box;
}

} // namespace

std::pair<QString, QString> SelectedChoice::labels(SelectType type)
{
    // Any type other than limits gets the barcode texts, here and in title().
    if (type == SelectType::limits)
        return {QStringLiteral("Limit to Par"), QStringLiteral("Limit to Cap")};
    return {QStringLiteral("POS"), QStringLiteral("Equipment")};
}

QString SelectedChoice::title(SelectType type)
{
    return type == SelectType::limits ? QStringLiteral("Limits") : QStringLiteral("Barcode Type");
}

SelectedChoice::SelectedChoice(std::shared_ptr<SettingsBloc> bloc, SelectType type, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("selectedChoice"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 16, 0, 0);
    stack_ = new QStackedWidget();
    // The indicator is page 0 of the stack and the options are page 1; the account listener tells
    // by that index whether the options are already showing.
    stack_->addWidget(busyIndicator());
    auto* options = new QWidget();
    auto* rows = new QVBoxLayout(options);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    const auto [a, b] = labels(type);
    first_ = new QPushButton(a);
    second_ = new QPushButton(b);
    for (auto* button : {first_, second_}) {
        button->setStyleSheet(optionStyle());
        button->setCursor(Qt::PointingHandCursor);
        // A layout inside the button places the mark at its right edge, while the button draws its
        // own text at the left.
        auto* inRow = new QHBoxLayout(button);
        inRow->setContentsMargins(0, 0, 16, 0);
        inRow->addStretch(1);
        auto* mark = new QLabel(QStringLiteral("\u2713"));
        mark->setObjectName(QStringLiteral("checkMark"));
        mark->setStyleSheet(ZizidTheme::themed(QStringLiteral("color: $brand; font-size: 18px; background: transparent;")));
        // Lets a click on the mark reach the button beneath it.
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        mark->hide();
        inRow->addWidget(mark);
        rows->addWidget(button);
    }
    rows->addStretch(1);
    stack_->addWidget(options);
    col->addWidget(stack_, 1);

    connect(first_, &QPushButton::clicked, this, [this]() {
        // The first option stands for true and the second for false. A click on the option already
        // checked sends nothing; while checked_ is -1 either option can be sent.
        if (checked_ != 0 && bloc_->accountEditor().hasAccount())
            bloc_->limitsAndBarcode().setCheck(true);
    });
    connect(second_, &QPushButton::clicked, this, [this]() {
        if (checked_ != 1 && bloc_->accountEditor().hasAccount())
            bloc_->limitsAndBarcode().setCheck(false);
    });

    // Every new page starts from the stored value.
    bloc_->limitsAndBarcode().selectType(type);
    // Only the step from the indicator to the options matters here. Later account updates return
    // early, so this listener does not ask for the stored value again while the user is choosing.
    bloc_->accountEditor().account().listen(this, [this](const Shared<accounts::Account>& account) {
        if (!account || stack_->currentIndex() == 1)
            return;
        stack_->setCurrentIndex(1);
        bloc_->limitsAndBarcode().isSelectValue();
    });
    // A value that comes before the account is ignored, which leaves checked_ at -1 and both marks
    // hidden.
    bloc_->limitsAndBarcode().check().listen(this, [this](bool value) {
        if (bloc_->accountEditor().hasAccount())
            showChoice(value);
    });
    // Covers an account that is already present when the page is built, whether or not listen()
    // delivers it at once.
    if (bloc_->accountEditor().hasAccount()) {
        stack_->setCurrentIndex(1);
        bloc_->limitsAndBarcode().isSelectValue();
    }
}

// Keeps checked_ and the two marks in step. The object name must match the one set in the
// constructor, since the found labels are used without a null test.
void SelectedChoice::showChoice(bool first)
{
    checked_ = first ? 0 : 1;
    first_->findChild<QLabel*>(QStringLiteral("checkMark"))->setVisible(first);
    second_->findChild<QLabel*>(QStringLiteral("checkMark"))->setVisible(!first);
}

void saveSelect(const std::shared_ptr<SettingsBloc>& bloc)
{
    // Does nothing for an empty pointer or before the account is there, so the button may be
    // pressed at any time.
    if (bloc && bloc->accountEditor().hasAccount())
        bloc->limitsAndBarcode().updateSelect();
}

QWidget* makeSelectPage(std::shared_ptr<SettingsBloc> bloc, SelectType type)
{
    auto* save = settingsBarAction(QStringLiteral("Save"), [bloc]() { saveSelect(bloc); });
    return settingsPage(SelectedChoice::title(type), new SelectedChoice(bloc, type), save);
}

} // namespace olp
