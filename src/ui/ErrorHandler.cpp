/*
 * Shows an upload error in an alert that gives the short message at once and keeps the full text
 * behind a button. Pressing the button swaps it for a card with the text and a hint; releasing the
 * mouse on that card copies the text and changes the hint. The collapsed flag orders these steps,
 * since copying works only after expanding.
 */
#include "ui/ErrorHandler.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/Alerts.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"
#include "utils/platform/Platform.h"

namespace olp {

CollapsedMessage::CollapsedMessage(const QString& fullText, QWidget* parent, const QString& buttonText)
    : QWidget(parent), fullText_(fullText)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    infoButton_ = new QPushButton(buttonText, this);
    infoButton_->setFlat(true);
    infoButton_->setCursor(Qt::PointingHandCursor);
    infoButton_->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; %1 }")
                                   .arg(ZizidTheme::appText(14, ZizidTheme::brand(), 500).css()));
    connect(infoButton_, &QPushButton::clicked, this, &CollapsedMessage::expand);
    layout->addWidget(infoButton_, 0, Qt::AlignHCenter);

    auto* text = new QLabel(fullText_);
    text->setWordWrap(true);
    ZizidTheme::appText(14, Qt::black, 400).applyTo(text);
    card_ = ZizidCard::messageCard(text, this);
    card_->setCursor(Qt::PointingHandCursor);
    // The label covers part of the card and gets the mouse events there itself, so both are
    // filtered and a release on either one copies.
    card_->installEventFilter(this);
    text->installEventFilter(this);
    card_->hide();
    layout->addWidget(card_);

    hint_ = new QLabel(QStringLiteral("Press on message to copy it to clipboard"), this);
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setWordWrap(true);
    ZizidTheme::appText(12, QColor(ZizidTheme::kGrey), 400).applyTo(hint_);
    hint_->hide();
    layout->addWidget(hint_);
}

QWidget* CollapsedMessage::textCard() const
{
    return card_;
}

void CollapsedMessage::expand()
{
    // Expanding runs once: a second call returns before touching the layout or the window size.
    if (!collapsed_)
        return;
    collapsed_ = false;
    infoButton_->hide();
    card_->show();
    hint_->show();
    // The window was sized with the card and hint hidden, so it is fitted again to make room for
    // them.
    if (auto* w = window())
        w->adjustSize();
}

void CollapsedMessage::copy()
{
    platform().clipboard().setText(fullText_);
    copied_ = true;
    hint_->setText(QStringLiteral("Copied!"));
}

bool CollapsedMessage::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true consumes the release, so one click on the label does not go on to the card
    // and copy twice.
    if (event->type() == QEvent::MouseButtonRelease && !collapsed_) {
        copy();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ErrorHandler::showCollapsedError(const GrpcError& error)
{
    auto* alert = new CupertinoAlert(context_, QStringLiteral("Uploading Error"));
    alert->setObjectName(QStringLiteral("uploadingErrorDialog"));
    alert->setMessage(error.message(), 14);
    auto* spacer = new QWidget();
    spacer->setFixedHeight(8);
    alert->addContent(spacer);
    // The alert's own message is error.message(), while the longer toString() form is what gets
    // expanded and copied.
    alert->addContent(new CollapsedMessage(error.toString()));
    alert->addAction(QStringLiteral("OK"));
    alert->present();
}

} // namespace olp
