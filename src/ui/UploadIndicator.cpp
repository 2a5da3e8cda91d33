/*
 * Turns each upload state into a target opacity and animates the icon toward it over 300 ms.
 */
#include "ui/UploadIndicator.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>

#include "ui/Icons.h"
#include "ui/SessionFeed.h"

namespace olp {

UploadIndicator::UploadIndicator(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("uploadIndicator"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 0);
    auto* icon = new QLabel(this);
    icon->setPixmap(icons::pixmap(QStringLiteral("cloud_upload"), 24));
    layout->addWidget(icon);
    // Hidden means opacity 0 only: the widget itself stays shown and keeps its space in the
    // layout.
    effect_ = new QGraphicsOpacityEffect(this);
    effect_->setOpacity(0.0);
    setGraphicsEffect(effect_);
    fade_ = new QPropertyAnimation(effect_, "opacity", this);
    fade_->setDuration(300);
    subscriptions_ += sessionFeed().isUploading.listen([this](bool uploading) { fadeTo(uploading ? 1.0 : 0.0); });
}

double UploadIndicator::opacity() const
{
    return effect_->opacity();
}

void UploadIndicator::fadeTo(double value)
{
    target_ = value;
    fade_->stop();
    // Starting from the present opacity avoids a jump when the state flips mid-fade: at 0.4,
    // fading out runs from 0.4 to 0.
    fade_->setStartValue(effect_->opacity());
    fade_->setEndValue(value);
    fade_->start();
}

} // namespace olp
