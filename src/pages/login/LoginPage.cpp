/*
 * Builds the sign-in form and ties it to the bloc in both directions. Edits go to the bloc as they
 * happen, and its streams come back as field errors, the sign-in error, the busy state and the
 * button's action. The Login button has something to do only while submitValid() last gave a
 * value, so the page does no validation itself. A failed sign-in shows the error line and shakes
 * the card, which sits in a ShakeHolder so that it can move without a new layout.
 */
#include "pages/login/LoginPage.h"

#include <cmath>
#include <numbers>

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include "blocs/shell/LoginBloc.h"
#include "pages/login/ShakeHolder.h"
#include "ui/Icons.h"
#include "ui/ShellIcons.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/RoundButton.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

constexpr QRgb kLabelGrey = 0xFF303030;

// A press on a field's label puts the typing into that field, so what follows (a password)
// never lands in the field that had the focus before.
class LoginLabelFocus : public QObject {
public:
    // The filter is a child of the label, which deletes it, so the caller need not keep it.
    LoginLabelFocus(QLabel* label, QWidget* field) : QObject(label), field_(field) { label->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress && field_)
            field_->setFocus(Qt::MouseFocusReason);
        // The press is passed on, so the label still handles it as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> field_;
};

QLabel* fieldLabel(const QString& text, QWidget* parent, QWidget* field)
{
    auto* label = new QLabel(text, parent);
    ZizidTheme::textStyle(12, QColor(kLabelGrey)).applyTo(label);
    // The name is derived from the field's, "emailField" giving "emailFieldLabel", so the field
    // must be named before its label is made.
    label->setObjectName(field->objectName() + QStringLiteral("Label"));
    new LoginLabelFocus(label, field);
    return label;
}

// The errors under the fields are the input theme's error texts: small, in red.
void showFieldError(QLabel* label, const QString& message)
{
    label->setText(message);
    // A hidden label takes no room in the form, so a field without an error leaves no gap.
    label->setVisible(!message.isEmpty());
}

} // namespace

// ---- LoginPage -------------------------------------------------------------------------

double LoginPage::shakeAt(double t)
{
    // Two and a half swings: at t = 0.1 the offset is 5, at 0.3 it is -5, and at 1 it is back at 0
    // apart from rounding.
    return 5.0 * std::sin(5.0 * std::numbers::pi * t);
}

LoginPage::LoginPage(std::shared_ptr<LoginBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("loginPage"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::PlaceholderText, QColor(ZizidTheme::kGrey300));
    setPalette(pal);
    setStyleSheet(ZizidTheme::modalStyleSheet() + QStringLiteral("QLineEdit { lineedit-password-character: 8226; }"));

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("loginColumn"));
    column->setFixedWidth(500);
    outer->addStretch(1);
    outer->addWidget(column);
    outer->addStretch(1);

    auto* col = new QVBoxLayout(column);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    auto* logo = new QLabel(column);
    logo->setObjectName(QStringLiteral("loginLogo"));
    logo->setPixmap(icons::logo(240));
    logo->setAlignment(Qt::AlignCenter);
    logo->setFixedHeight(200);
    col->addWidget(logo);

    auto* card = new QWidget();
    auto* form = new QVBoxLayout(card);
    form->setContentsMargins(0, 0, 0, 0);
    form->setSpacing(6);

    // Each field is made before its label, which needs the field for its name and for passing on
    // the focus, though the label stands above it in the form.
    accountCode_ = makeField(card, QStringLiteral("accountCodeField"), QStringLiteral("account id"));
    form->addWidget(fieldLabel(QStringLiteral("ZIZID ACCOUNT ID"), card, accountCode_));
    form->addWidget(accountCode_);
    accountCodeError_ = makeFieldError(card, QStringLiteral("accountCodeError"));
    form->addWidget(accountCodeError_);
    form->addSpacing(20);

    email_ = makeField(card, QStringLiteral("emailField"), QStringLiteral("e-mail or username"));
    form->addWidget(fieldLabel(QStringLiteral("USERNAME"), card, email_));
    form->addWidget(email_);
    emailError_ = makeFieldError(card, QStringLiteral("emailError"));
    form->addWidget(emailError_);
    form->addSpacing(20);

    password_ = makeField(card, QStringLiteral("passwordField"), QStringLiteral("password"));
    form->addWidget(fieldLabel(QStringLiteral("PASSWORD"), card, password_));
    password_->setEchoMode(QLineEdit::Password);
    eye_ = password_->addAction(shellIcons::icon(QStringLiteral("visibility_off"), ZizidTheme::brand()), QLineEdit::TrailingPosition);
    eye_->setObjectName(QStringLiteral("showPassword"));
    connect(eye_, &QAction::triggered, this, &LoginPage::toggleShowPassword);
    form->addWidget(password_);
    passwordError_ = makeFieldError(card, QStringLiteral("passwordError"));
    form->addWidget(passwordError_);
    form->addSpacing(20);

    errorLine_ = new QLabel(card);
    errorLine_->setObjectName(QStringLiteral("loginErrorLine"));
    errorLine_->setAlignment(Qt::AlignCenter);
    ZizidTheme::textStyle(15).applyTo(errorLine_);
    // The line stays in the layout at height 0 and is opened to 30 by a sign-in error.
    errorLine_->setFixedHeight(0);
    form->addWidget(errorLine_);

    login_ = new RoundButton(QStringLiteral("Login"), {}, card);
    login_->setObjectName(QStringLiteral("loginButton"));
    form->addWidget(login_);

    auto* frame = ZizidCard::pageCard(card, QMargins(20, 20, 20, 20));
    frame->setObjectName(QStringLiteral("loginCard"));
    // The holder, not the card, goes into the column's layout; the holder then places the card
    // itself, shifted by the shake's offset.
    holder_ = new ShakeHolder(frame, column);
    holder_->setObjectName(QStringLiteral("loginShake"));
    col->addWidget(holder_);
    col->addStretch(1);

    shake_ = new QVariantAnimation(this);
    shake_->setDuration(kShakeMs);
    shake_->setStartValue(0.0);
    shake_->setEndValue(1.0);
    connect(shake_, &QVariantAnimation::valueChanged, this, [this](const QVariant& t) { holder_->setOffset(shakeAt(t.toDouble())); });
    // Puts the card exactly back in place, whatever the last step's rounding left.
    connect(shake_, &QVariantAnimation::finished, this, [this]() { holder_->setOffset(0.0); });

    setTabOrder(accountCode_, email_);
    setTabOrder(email_, password_);

    // The account-code field starts with the session's account code, the e-mail field
    // empty; neither start counts as a change.
    accountCode_->setText(bloc_->currentAccountCode().value_or(QString()));
    // Filled after a session the backend ended, so that only the password is left to type.
    email_->setText(bloc_->currentEmail());
    connect(accountCode_, &QLineEdit::textChanged, this, [this]() {
        // handleTab() runs first and may shorten the text, so the bloc is given the field's
        // current text and not the one the signal carried.
        handleTab(accountCode_, email_);
        bloc_->changeAccountCode(accountCode_->text());
    });
    connect(email_, &QLineEdit::textChanged, this, [this]() {
        handleTab(email_, password_);
        bloc_->changeEmail(email_->text());
    });
    connect(password_, &QLineEdit::textChanged, this, [this](const QString& text) { bloc_->changePassword(text); });

    // A value on a field's stream clears the message under it and an error shows one. The inner
    // handlers copy the label pointer because they outlive this local function.
    auto follow = [&](const rx::Stream<QString>& stream, QLabel* label) {
        stream.listen(this, [label](const QString&) { showFieldError(label, QString()); },
                      [label](const rx::Error& e) { showFieldError(label, rx::errorMessage(e)); });
    };
    follow(bloc_->accountCode(), accountCodeError_);
    follow(bloc_->email(), emailError_);
    follow(bloc_->password(), passwordError_);

    bloc_->token().listen(
        this,
        [this](const QString&) {
            // A token means the sign-in worked, so the old error is taken away and its height
            // given back.
            errorLine_->clear();
            errorLine_->setFixedHeight(0);
        },
        [this](const rx::Error& e) {
            errorLine_->setText(rx::errorMessage(e));
            errorLine_->setFixedHeight(30);
            shake();
        });

    // While the sign-in runs the button says so and takes no second press.
    bloc_->signingIn().listen(this, [this](bool busy) {
        login_->setText(busy ? QStringLiteral("Signing in…") : QStringLiteral("Login"));
        // When the sign-in ends the button comes back only if it still has an action, so a form
        // that is not valid stays disabled.
        login_->setEnabled(!busy && login_->hasAction());
    });

    // The listener and the button's action hold the bloc weakly, so neither keeps it alive; a
    // press after it is gone does nothing.
    std::weak_ptr<LoginBloc> weakBloc = bloc_;
    bloc_->submitValid().listen(
        this,
        [this, weakBloc](bool) {
            login_->setAction([weakBloc]() {
                if (auto b = weakBloc.lock())
                    b->submit();
            });
        },
        [this](const rx::Error&) { login_->setAction({}); });
}

QLineEdit* LoginPage::makeField(QWidget* parent, const QString& objectName, const QString& hint)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setPlaceholderText(hint);
    field->setFont(ZizidTheme::font(16, 400));
    field->setMinimumHeight(44);
    QPalette p = field->palette();
    p.setColor(QPalette::PlaceholderText, QColor(ZizidTheme::kGrey300));
    field->setPalette(p);
    return field;
}

QLabel* LoginPage::makeFieldError(QWidget* parent, const QString& objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    ZizidTheme::appText(12, QColor(0xFFD32F2F), 400).applyTo(label);
    label->setContentsMargins(12, 0, 0, 0);
    label->hide();
    return label;
}

QString LoginPage::accountCodeError() const
{
    return accountCodeError_->text();
}

QString LoginPage::emailError() const
{
    return emailError_->text();
}

QString LoginPage::passwordError() const
{
    return passwordError_->text();
}

// Treats a tab at the end of the text as a wish to go on: "shop1" followed by a tab becomes
// "shop1" and the focus moves to the next field. Text without a final tab is left alone.
void LoginPage::handleTab(QLineEdit* field, QWidget* next)
{
    const QString text = field->text();
    if (text.isEmpty() || text.back() != QLatin1Char('\t'))
        return;
    {
        // Without the blocker setText() would emit textChanged and run the change handler a second
        // time inside the first.
        const QSignalBlocker block(field);
        field->setText(text.chopped(1));
    }
    next->setFocus(Qt::TabFocusReason);
    rebuild();
}

void LoginPage::rebuild()
{
    // The error line is drawn again, and so is its shake while the error is the latest event.
    if (bloc_->token().hasError())
        shake();
}

void LoginPage::shake()
{
    // An error during a running shake starts it over. stop() does not emit finished, so the offset
    // is reset by hand.
    shake_->stop();
    holder_->setOffset(0.0);
    shake_->start();
}

bool LoginPage::isShaking() const
{
    return shake_->state() == QAbstractAnimation::Running;
}

double LoginPage::shakeOffset() const
{
    return holder_->offset();
}

// The icon shows the present state, not what a press would do. If the sign-in error still stands,
// rebuild() also repeats the shake.
void LoginPage::toggleShowPassword()
{
    showPassword_ = !showPassword_;
    password_->setEchoMode(showPassword_ ? QLineEdit::Normal : QLineEdit::Password);
    eye_->setIcon(shellIcons::icon(showPassword_ ? QStringLiteral("visibility") : QStringLiteral("visibility_off"), ZizidTheme::brand()));
    rebuild();
}

void LoginPage::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Show events come again whenever the page reappears; the flag keeps a later one from moving
    // the focus away from where the user was typing.
    if (!focused_) {
        focused_ = true;
        QLineEdit* first = accountCode_;
        // The password comes first only when both other fields are filled; with an account code
        // but no user name the focus still starts at the account code.
        if (!accountCode_->text().isEmpty() && !email_->text().isEmpty())
            first = password_;
        first->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace olp
