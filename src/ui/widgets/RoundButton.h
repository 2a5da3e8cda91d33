#pragma once

#include <functional>

#include <QPushButton>

namespace olp {

// A full-width button with rounded ends and a text label. It is enabled exactly while it
// has a press action; without one it is shown grey.
class RoundButton : public QPushButton {
    Q_OBJECT
public:
    explicit RoundButton(const QString& label, std::function<void()> action = {}, QWidget* parent = nullptr);

    void setAction(std::function<void()> action);
    bool hasAction() const { return static_cast<bool>(action_); }

private:
    std::function<void()> action_;
};

} // namespace olp
