/*
 * Lets the user type the count and price of one pick-order line, with the bloc holding the edited
 * values. A pad key goes through pressKey() to the bloc, the bloc publishes the edited line, and
 * showLine() writes it into the card, the two fields and the log. The page itself keeps only which
 * field is selected and whether the log may be seen. Adding, cancelling, deleting and changing the
 * SKU are handed to the host through the callbacks in options_.
 */
#include "pages/visits/PickOrderProductSetupPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "blocs/warehouses/PickOrdersBloc.h"
#include "models/Money.h"
#include "models/UIProduct.h"
#include "pages/visits/PickOrderLineCard.h"
#include "ui/Alerts.h"
#include "ui/Icons.h"
#include "ui/SessionFeed.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NumberPad.h"
#include "ui/widgets/UnderlinedInput.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// A label that reports a press (the field labels select their field too).
class SetupFieldLabel : public QLabel {
public:
    SetupFieldLabel(const QString& text, std::function<void()> onTap, QWidget* parent)
        : QLabel(text, parent), onTap_(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // Only the left button selects, and the label's own handling still runs afterwards.
        if (event->button() == Qt::LeftButton && onTap_)
            onTap_();
        QLabel::mouseReleaseEvent(event);
    }

private:
    std::function<void()> onTap_;
};

QFrame* setupDivider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(ZizidTheme::themed(QStringLiteral("background: $grey300; border: none;")));
    return line;
}

} // namespace

// A missing amount shows as "-", which keeps it apart from a typed zero, shown as "0".
QString PickOrderProductSetupPage::countText(const std::optional<int>& amount)
{
    return amount ? QString::number(*amount) : QStringLiteral("-");
}

QString PickOrderProductSetupPage::priceText(int cents)
{
    return currencyTextFromCents(cents);
}

PickOrderProductSetupPage::PickOrderProductSetupPage(const UIPickOrderItem& item, std::shared_ptr<PickOrdersBloc> bloc,
                                                     Options options, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), options_(std::move(options))
{
    consolePrint(QStringLiteral("[Build] PickOrderProductSetupPage"));
    setObjectName(QStringLiteral("pickOrderProductSetupPage"));
    // A value given in the options wins over the session. The answer is taken once here, so a role
    // that changes later does not show or hide the log on an open page.
    admin_ = options_.isAdmin ? *options_.isAdmin : sessionFeed().hasRole(UserRoles::admin);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    // Only a new line gets this header with its own Cancel and Add.
    if (options_.isNewItem) {
        auto* header = new QWidget(this);
        header->setObjectName(QStringLiteral("setupHeader"));
        auto* bar = new QHBoxLayout(header);
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), header);
        cancel->setObjectName(QStringLiteral("setupCancel"));
        cancel->setFlat(true);
        ZizidTheme::appBarActionTextStyle().applyTo(cancel);
        // Reads options_ at the click and not now, so a callback given later through
        // setOptionsCancel() is the one that runs.
        connect(cancel, &QPushButton::clicked, this, [this] {
            if (options_.onCancel)
                options_.onCancel();
        });
        auto* title = new QLabel(QStringLiteral("Product Setup"), header);
        ZizidTheme::appText(18, Qt::black, 600).applyTo(title);
        auto* add = new QPushButton(QStringLiteral("Add"), header);
        add->setObjectName(QStringLiteral("setupAdd"));
        add->setFlat(true);
        ZizidTheme::appBarActionTextStyle().applyTo(add);
        connect(add, &QPushButton::clicked, this, [this] {
            if (options_.onAdd)
                options_.onAdd();
        });
        bar->addWidget(cancel);
        bar->addStretch(1);
        bar->addWidget(title);
        bar->addStretch(1);
        bar->addWidget(add);
        outer->addWidget(header);
    }

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* panel = new QWidget(scroll);
    auto* column = new QVBoxLayout(panel);
    column->addWidget(setupDivider(panel));

    auto* cardRow = new QHBoxLayout;
    card_ = new PickOrderLineCard(panel);
    cardRow->addWidget(card_, 1);
    // Only an existing line of a delivery gets these two buttons; a posType that is not set does
    // not equal delivery either. In the other cases swap_ and remove_ stay null, so users of
    // swapButton() and removeButton() must check for that.
    if (!options_.isNewItem && options_.posType == PosType::delivery) {
        swap_ = new QToolButton(panel);
        swap_->setObjectName(QStringLiteral("setupSwapSku"));
        swap_->setText(QStringLiteral("\u21C4"));
        swap_->setToolTip(QStringLiteral("Change SKU"));
        swap_->setAutoRaise(true);
        connect(swap_, &QToolButton::clicked, this, [this] {
            if (options_.onChangeSku)
                options_.onChangeSku();
        });
        remove_ = new QToolButton(panel);
        remove_->setObjectName(QStringLiteral("setupRemove"));
        remove_->setIcon(icons::icon(QStringLiteral("remove_circle_outline"), ZizidTheme::brand()));
        remove_->setToolTip(QStringLiteral("Delete"));
        remove_->setAutoRaise(true);
        // Goes through the question first; onDelete runs only after Confirm.
        connect(remove_, &QToolButton::clicked, this, [this] { confirmDelete(); });
        cardRow->addWidget(swap_);
        cardRow->addWidget(remove_);
    }
    column->addLayout(cardRow);
    column->addWidget(setupDivider(panel));

    // The numbers 0 and 1 tie each input to its field label and to pressKey(), so they must agree
    // in all three places. Keys go to the count until the price is selected, because
    // selectedCounter_ starts at 0.
    count_ = new UnderlinedInput(Qt::black, [this] { selectCounter(0); }, true, QString(), 60, panel);
    price_ = new UnderlinedInput(Qt::black, [this] { selectCounter(1); }, false, QString(), 60, panel);
    auto* fields = new QHBoxLayout;
    fields->addStretch(1);
    fields->addWidget(field(QStringLiteral("Count"), count_, 0));
    fields->addSpacing(40);
    fields->addWidget(field(QStringLiteral("Price"), price_, 1));
    fields->addStretch(1);
    column->addLayout(fields);

    // The pad knows nothing of the fields; pressKey() decides where a key goes.
    pad_ = new NumberPad([this](const QString& key) { pressKey(key); }, 200, 300, QMargins(30, 30, 30, 30), false, panel);
    column->addWidget(pad_, 0, Qt::AlignHCenter);

    log_ = new QWidget(panel);
    log_->setObjectName(QStringLiteral("setupLog"));
    auto* logColumn = new QVBoxLayout(log_);
    auto* rule = setupDivider(log_);
    rule->setFixedWidth(120);
    logColumn->addWidget(rule, 0, Qt::AlignHCenter);
    auto* logTitle = new QLabel(QStringLiteral("Pick Order Item Log:"), log_);
    logTitle->setAlignment(Qt::AlignCenter);
    ZizidTheme::appText(16, Qt::black, 600).applyTo(logTitle);
    logColumn->addWidget(logTitle);
    logText_ = new QLabel(log_);
    logText_->setObjectName(QStringLiteral("setupLogText"));
    logText_->setWordWrap(true);
    logText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    logColumn->addWidget(logText_);
    logColumn->addSpacing(40);
    // Hidden until showLine() finds both an administrator and a log text.
    log_->hide();
    column->addWidget(log_);
    column->addStretch(1);
    scroll->setWidget(panel);
    outer->addWidget(scroll, 1);

    // Comes after all widgets are made, since showLine() writes to them without checks. It fills
    // the page from the given item, so the page has content without a bloc too; values from the
    // bloc then replace it.
    showLine(editedPickOrderItemOf(item));
    if (bloc_) {
        QPointer<PickOrderProductSetupPage> self(this);
        bloc_->editingPickOrderItem().listen(this, [self](const EditedPickOrderItem& edited) {
            if (self)
                self->showLine(edited);
        });
    }
}

// Puts a label above an input and moves the input into the new box. Pressing the label selects the
// same index as pressing the input, which makes the target larger.
QWidget* PickOrderProductSetupPage::field(const QString& label, UnderlinedInput* input, int index)
{
    auto* box = new QWidget(this);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* title = new SetupFieldLabel(label, [this, index] { selectCounter(index); }, box);
    title->setAlignment(Qt::AlignCenter);
    ZizidTheme::appText(18, Qt::black, 600).applyTo(title);
    column->addWidget(title);
    input->setParent(box);
    column->addWidget(input, 0, Qt::AlignHCenter);
    return box;
}

// The one place that writes the line into the widgets, used for the first item and for each value
// the bloc publishes.
void PickOrderProductSetupPage::showLine(const EditedPickOrderItem& edited)
{
    card_->setLine(edited.line);
    count_->setValue(countText(edited.amount));
    price_->setValue(priceText(edited.priceCents));
    // A line without a log counts as one with an empty log, and both hide the log area, even for
    // an administrator.
    const QString log = edited.line.readableLog.value_or(QString());
    logText_->setText(log);
    log_->setVisible(admin_ && !log.isEmpty());
}

// The index must be 0 or 1. Another value would mark neither field, while pressKey() sends the
// keys to the price for everything but 0.
void PickOrderProductSetupPage::selectCounter(int index)
{
    selectedCounter_ = index;
    count_->setSelected(index == 0);
    price_->setSelected(index == 1);
}

// Changes no text itself: with the price selected, "5" goes to addStringToPickOrderItemPrice(),
// and the field follows when the bloc publishes the line. Without a bloc the keys have no effect.
void PickOrderProductSetupPage::pressKey(const QString& key)
{
    if (!bloc_)
        return;
    const bool back = key == NumberPad::kBackspace;
    if (selectedCounter_ == 0) {
        if (back)
            bloc_->removeStringToPickOrderItemAmount();
        else
            bloc_->addStringToPickOrderItemAmount(key);
    } else {
        if (back)
            bloc_->removeStringToPickOrderItemPrice();
        else
            bloc_->addStringToPickOrderItemPrice(key);
    }
}

void PickOrderProductSetupPage::confirmDelete()
{
    auto* alert = new CupertinoAlert(this);
    alert->setObjectName(QStringLiteral("deletePickOrderItemAlert"));
    alert->setMessage(QStringLiteral("Delete Pick Order Item"));
    alert->addAction(QStringLiteral("Cancel"));
    // The alert's action may run when the page is already gone, so it checks this pointer before
    // it touches options_.
    QPointer<PickOrderProductSetupPage> self(this);
    alert->addAction(
        QStringLiteral("Confirm"),
        [self] {
            if (self && self->options_.onDelete)
                self->options_.onDelete();
        },
        ZizidTheme::brand());
    alert->present();
}

} // namespace olp
