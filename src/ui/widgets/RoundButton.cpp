/*
 * Styles a push button and ties its enabled state to its action. Clicks go through one connection
 * that looks up the current action, so setAction() can swap it at any time without reconnecting.
 */
#include "ui/widgets/RoundButton.h"

#include "ui/theme/ZizidTheme.h"

namespace olp {

RoundButton::RoundButton(const QString& label, std::function<void()> action, QWidget* parent) : QPushButton(label, parent)
{
    setObjectName(QStringLiteral("roundButton"));
    // Keeps Enter in a dialog from pressing this button by default.
    setAutoDefault(false);
    setDefault(false);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const TextStyle text = ZizidTheme::textStyle(15, Qt::white);
    setFont(text.font);
    // The label is white in both states; the disabled button is grey.
    setStyleSheet(QStringLiteral("QPushButton { background: ") + ZizidTheme::brand().name() +
                  QStringLiteral("; color: white; border: none; border-radius: 10px; padding: 20px; }"
                                 "QPushButton:disabled { background: #9E9E9E; color: white; }"
                                 "QPushButton:pressed { background: ") +
                  ZizidTheme::swatch(900).name() + QStringLiteral("; }"));
    connect(this, &QPushButton::clicked, this, [this]() {
        if (action_)
            action_();
    });
    // Goes through setAction() rather than an initialiser, so that the enabled state is set by the
    // same rule from the start.
    setAction(std::move(action));
}

void RoundButton::setAction(std::function<void()> action)
{
    action_ = std::move(action);
    setEnabled(static_cast<bool>(action_));
}

} // namespace olp
