#pragma once

#include <functional>

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace olp {

class RoundButton;

// The look of the sign-in pages for a message: the logo, then a white card holding the
// message in the brand colour and one button, in a centred column 500 wide.
class ModalCardPage : public QWidget {
    Q_OBJECT
public:
    ModalCardPage(const QString& message, const QString& buttonLabel, std::function<void()> action, QWidget* parent = nullptr);

    QLabel* message() const { return message_; }
    RoundButton* button() const { return button_; }
    // A second, quieter way on under the button ("Sign Out" beside "Try Again").
    QPushButton* addTextButton(const QString& label, std::function<void()> action);

private:
    QVBoxLayout* body_ = nullptr;
    QLabel* message_ = nullptr;
    RoundButton* button_ = nullptr;
};

} // namespace olp
