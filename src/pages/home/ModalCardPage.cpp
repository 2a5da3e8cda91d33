/*
 * Lays out a full-page notice: a logo above a card with a message and one main button, in a
 * centred column. Derived pages pass the texts, may set the main button's action afterwards, and
 * can append flat buttons below it through addTextButton().
 */
#include "pages/home/ModalCardPage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Icons.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/RoundButton.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

// The action may be empty: a derived page can pass {} and set one on button() in its own
// constructor body.
ModalCardPage::ModalCardPage(const QString& message, const QString& buttonLabel, std::function<void()> action, QWidget* parent)
    : QWidget(parent)
{
    // A plain child widget does not paint its own background; auto-fill paints it with the
    // palette's Window colour, set to white below.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setStyleSheet(ZizidTheme::modalStyleSheet());

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* column = new QWidget(this);
    // The fixed width and the equal stretches on both sides centre the column: a 900 pixel page
    // leaves 200 on each side.
    column->setFixedWidth(500);
    outer->addStretch(1);
    outer->addWidget(column);
    outer->addStretch(1);
    auto* col = new QVBoxLayout(column);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);

    auto* logo = new QLabel(column);
    logo->setPixmap(icons::logo(240));
    logo->setAlignment(Qt::AlignCenter);
    logo->setFixedHeight(200);
    col->addWidget(logo);

    auto* card = new QWidget();
    auto* body = new QVBoxLayout(card);
    // Kept so that addTextButton() can append to the card after construction.
    body_ = body;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    message_ = new QLabel(message, card);
    message_->setObjectName(QStringLiteral("modalMessage"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    ZizidTheme::textStyle(16, ZizidTheme::brand()).applyTo(message_);
    body->addWidget(message_);
    body->addSpacing(40);
    button_ = new RoundButton(buttonLabel, std::move(action), card);
    body->addWidget(button_);
    auto* frame = ZizidCard::pageCard(card, QMargins(20, 24, 20, 20), column);
    frame->setObjectName(QStringLiteral("modalCard"));
    col->addWidget(frame);
    // Takes the spare height, which holds the logo and card at the top.
    col->addStretch(1);
}

// Each call adds its button under the earlier ones, in call order and 8 pixels apart. The returned
// pointer is for naming or disabling the button; its parent widget owns it.
QPushButton* ModalCardPage::addTextButton(const QString& label, std::function<void()> action)
{
    // Shares the main button's parent, so it sits inside the same card.
    auto* button = new QPushButton(label, button_->parentWidget());
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; background: transparent; color: $brand; "
                                                            "font-size: 16px; padding: 10px; }")));
    connect(button, &QPushButton::clicked, this, [action = std::move(action)]() {
        // Calling an empty std::function throws, so a button without an action simply does
        // nothing.
        if (action)
            action();
    });
    body_->addSpacing(8);
    body_->addWidget(button, 0, Qt::AlignHCenter);
    return button;
}

} // namespace olp
