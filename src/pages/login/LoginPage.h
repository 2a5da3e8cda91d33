#pragma once

#include <memory>

#include <QWidget>

class QLabel;
class QLineEdit;
class QAction;
class QVariantAnimation;

namespace olp {

class LoginBloc;
class RoundButton;
class ShakeHolder;

// The sign-in form: account code, user name or e-mail and password, the sign-in error
// and the Login button.
class LoginPage : public QWidget {
    Q_OBJECT
public:
    explicit LoginPage(std::shared_ptr<LoginBloc> bloc, QWidget* parent = nullptr);

    QLineEdit* accountCodeField() const { return accountCode_; }
    QLineEdit* emailField() const { return email_; }
    QLineEdit* passwordField() const { return password_; }
    // The message under a field ("" when it has none).
    QString accountCodeError() const;
    QString emailError() const;
    QString passwordError() const;
    QLabel* errorLine() const { return errorLine_; }
    RoundButton* loginButton() const { return login_; }
    QAction* showPasswordAction() const { return eye_; }
    bool isPasswordShown() const { return showPassword_; }

    bool isShaking() const;
    double shakeOffset() const;
    // The shake's duration and sideways movement at t in [0, 1]: 5 × sin(5π × t).
    static constexpr int kShakeMs = 300;
    static double shakeAt(double t);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* makeField(QWidget* parent, const QString& objectName, const QString& hint);
    QLabel* makeFieldError(QWidget* parent, const QString& objectName);
    void handleTab(QLineEdit* field, QWidget* next);
    void rebuild();
    void shake();
    void toggleShowPassword();

    std::shared_ptr<LoginBloc> bloc_;
    QLineEdit* accountCode_ = nullptr;
    QLineEdit* email_ = nullptr;
    QLineEdit* password_ = nullptr;
    QLabel* accountCodeError_ = nullptr;
    QLabel* emailError_ = nullptr;
    QLabel* passwordError_ = nullptr;
    QLabel* errorLine_ = nullptr;
    RoundButton* login_ = nullptr;
    QAction* eye_ = nullptr;
    ShakeHolder* holder_ = nullptr;
    QVariantAnimation* shake_ = nullptr;
    bool showPassword_ = false;
    bool focused_ = false;
};

} // namespace olp
