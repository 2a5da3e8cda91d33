#include "ui/widgets/RoundButton.h"

#include "ui/theme/ZizidTheme.h"

namespace olp {

RoundButton::RoundButton(const QString& label, std::function<void()> action, QWidget* parent) : QPushButton(label, parent)
{
    setObjectName(QStringLiteral("roundButton"));
    setAutoDefault(false);
    setDefault(false);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(48);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFont(ZizidTheme::font(18, 600));
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 24px; padding: 0 24px; }"
                                 "QPushButton:disabled { background: #BDBDBD; color: white; }"
                                 "QPushButton:pressed { background: %2; }")
                      .arg(ZizidTheme::brand().name(), ZizidTheme::swatch(900).name()));
    connect(this, &QPushButton::clicked, this, [this]() {
        if (action_)
            action_();
    });
    setAction(std::move(action));
}

void RoundButton::setAction(std::function<void()> action)
{
    action_ = std::move(action);
    setEnabled(static_cast<bool>(action_));
}

} // namespace olp
