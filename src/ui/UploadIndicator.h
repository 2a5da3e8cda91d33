#pragma once

#include <QWidget>

#include "core/rx/Subscription.h"

class QGraphicsOpacityEffect;
class QPropertyAnimation;

namespace olp {

// A cloud icon that fades in while the backend client uploads and out when it is done.
// It follows only the upload states that come after it was made.
class UploadIndicator : public QWidget {
    Q_OBJECT
public:
    explicit UploadIndicator(QWidget* parent = nullptr);

    // 0 when hidden, 1 when fully shown; in between while fading.
    double opacity() const;
    double targetOpacity() const { return target_; }

private:
    void fadeTo(double value);

    QGraphicsOpacityEffect* effect_ = nullptr;
    QPropertyAnimation* fade_ = nullptr;
    double target_ = 0.0;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
