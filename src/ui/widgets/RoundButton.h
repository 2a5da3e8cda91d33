#pragma once

#include <functional>

#include <QPushButton>

namespace olp {

// The wide filled button of the sign-in pages: corner radius 10, the label centred across
// the whole width. It is enabled exactly while it has a press action; without one it is
// grey and does not react.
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
