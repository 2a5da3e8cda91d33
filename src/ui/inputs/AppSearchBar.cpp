/*
 * Keeps a search field's width in step with its focus and text. Focus changes caught by the event
 * filter and text changes from the line edit both end in updateState, which shows or hides the
 * clear action and moves the bar towards a target width. The target is remembered, so a trigger
 * that does not alter it leaves a running animation alone.
 */
#include "ui/inputs/AppSearchBar.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVariantAnimation>

#include "ui/Icons.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

int appSearchBarWidth(bool focused, const QString& text)
{
    return focused || !text.isEmpty() ? AppSearchBar::kWideWidth : AppSearchBar::kNarrowWidth;
}

bool appSearchBarShowsClear(const QString& text)
{
    return text.size() >= 2;
}

AppSearchBar::AppSearchBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("appSearchBar"));
    setFixedSize(kNarrowWidth, kHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("appSearchBarEdit"));
    edit_->setPlaceholderText(QStringLiteral("Search"));
    edit_->setFixedHeight(kHeight);
    edit_->setStyleSheet(QStringLiteral("QLineEdit { background: #F0F0F0; border: none; border-radius: 10px; padding: 0 8px; %1 }")
                             .arg(ZizidTheme::textStyle(14, Qt::black).css()));
    edit_->addAction(icons::icon(QStringLiteral("search"), QColor(0xFFBEBEBE)), QLineEdit::LeadingPosition);
    clear_ = edit_->addAction(icons::icon(QStringLiteral("remove_circle_outline"), QColor(0xFF757575)), QLineEdit::TrailingPosition);
    clear_->setObjectName(QStringLiteral("appSearchBarClear"));
    clear_->setVisible(false);
    connect(clear_, &QAction::triggered, this, &AppSearchBar::clear);
    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::textChanged, this, [this]() { updateState(true); });
    layout->addWidget(edit_);

    widthAnimation_ = new QVariantAnimation(this);
    widthAnimation_->setDuration(100);
    connect(widthAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setFixedWidth(v.toInt()); });
}

bool AppSearchBar::isClearShown() const
{
    return clear_->isVisible();
}

void AppSearchBar::clear()
{
    // Emptying the text already runs updateState, while focused_ may still be true and hold the
    // bar wide. Dropping the focus and the flag then lets the last call pick the narrow width.
    edit_->clear();
    edit_->clearFocus();
    focused_ = false;
    updateState(true);
}

void AppSearchBar::setConstantWidth(int width)
{
    // Zero or less switches the constant width off, and the bar goes back to following focus and
    // text.
    constantWidth_ = width;
    updateState(false);
}

bool AppSearchBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        focused_ = event->type() == QEvent::FocusIn;
        updateState(true);
    }
    return QWidget::eventFilter(watched, event);
}

void AppSearchBar::updateState(bool animate)
{
    clear_->setVisible(appSearchBarShowsClear(edit_->text()));
    const int target = constantWidth_ > 0 ? constantWidth_ : appSearchBarWidth(focused_, edit_->text());
    if (target == target_)
        return;
    target_ = target;
    // The new run starts from the present width, so a bar reversed halfway turns back from there
    // without a jump. A hidden bar takes its width at once.
    widthAnimation_->stop();
    if (animate && isVisible()) {
        widthAnimation_->setStartValue(width());
        widthAnimation_->setEndValue(target);
        widthAnimation_->start();
    } else {
        setFixedWidth(target);
    }
}

} // namespace olp
