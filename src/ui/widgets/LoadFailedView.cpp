/*
 * Builds a centred message with a retry button below it; a click runs the callback handed in, and
 * the view itself stays as it is.
 */
#include "ui/widgets/LoadFailedView.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/theme/ZizidTheme.h"

namespace olp {

LoadFailedView::LoadFailedView(const QString& what, std::function<void()> tryAgain, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("loadFailed"));
    auto* col = new QVBoxLayout(this);
    // One part of the free height goes above and two parts below: with 300 pixels to spare, the
    // message starts 100 down.
    col->addStretch(1);
    message_ = ZizidTheme::label(textFor(what), ZizidTheme::bodyText(16, 400, Qt::black), this);
    message_->setObjectName(QStringLiteral("loadFailedMessage"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    col->addWidget(message_);
    col->addSpacing(12);
    tryAgain_ = new QPushButton(QStringLiteral("Try Again"), this);
    tryAgain_->setObjectName(QStringLiteral("loadFailedTryAgain"));
    tryAgain_->setCursor(Qt::PointingHandCursor);
    tryAgain_->setStyleSheet(ZizidTheme::themed(QStringLiteral(
        "QPushButton { border: 1px solid $brand; border-radius: 6px; color: $brand; background: white; font-size: 15px; padding: 6px 16px; }")));
    // The button's connection keeps the callback. An empty one is allowed and makes the click do
    // nothing.
    connect(tryAgain_, &QPushButton::clicked, this, [tryAgain = std::move(tryAgain)]() {
        if (tryAgain)
            tryAgain();
    });
    col->addWidget(tryAgain_, 0, Qt::AlignHCenter);
    col->addStretch(2);
}

} // namespace olp
