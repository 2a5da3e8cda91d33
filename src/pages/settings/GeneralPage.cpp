#include "pages/settings/GeneralPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/shell/LoginBloc.h"
#include "blocs/shell/SignOut.h"
#include "pages/settings/SettingsFrame.h"
#include "ui/SessionFeed.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

QString GeneralPanel::userText(const QString& userName, const QString& accountCode)
{
    return accountCode.isEmpty() ? userName : userName + QStringLiteral("/") + accountCode;
}

GeneralPanel::GeneralPanel(std::shared_ptr<LoginBloc> login, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("generalPanel"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    auto* group = new QWidget();
    group->setObjectName(QStringLiteral("generalGroup"));
    group->setStyleSheet(QStringLiteral("#generalGroup { background: white; border-radius: 8px; }"));
    auto* rows = new QVBoxLayout(group);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);

    auto* userRow = new QWidget();
    auto* userLine = new QHBoxLayout(userRow);
    userLine->setContentsMargins(16, 14, 16, 14);
    auto* label = new QLabel(QStringLiteral("User"));
    label->setStyleSheet(QStringLiteral("font-size: 16px;"));
    userLine->addWidget(label);
    userLine->addStretch(1);
    const auto& session = sessionFeed();
    const QString name = session.userName ? session.userName() : QString();
    user_ = new QLabel(userText(name, login ? login->sessionAccountCode() : QString()));
    user_->setObjectName(QStringLiteral("generalUser"));
    user_->setStyleSheet(QStringLiteral("color: grey; font-size: 16px;"));
    userLine->addWidget(user_);
    rows->addWidget(userRow);

    auto* divider = new QWidget();
    divider->setFixedHeight(1);
    divider->setStyleSheet(QStringLiteral("background: #E0E0E0;"));
    rows->addWidget(divider);

    signOut_ = new QPushButton(QStringLiteral("Sign Out"));
    signOut_->setObjectName(QStringLiteral("generalSignOut"));
    signOut_->setCursor(Qt::PointingHandCursor);
    signOut_->setStyleSheet(QStringLiteral("QPushButton { border: none; text-align: left; padding: 14px 16px; font-size: 16px; color: black; }"));
    connect(signOut_, &QPushButton::clicked, this, [this]() { signOut(); });
    rows->addWidget(signOut_);
    col->addWidget(group);
    col->addStretch(1);
}

void GeneralPanel::signOut()
{
    signOut_->setEnabled(false); // one sign-out at a time
    // The navigator's top page is replaced: the hub in two panes, the pushed page on phones.
    QPointer<QWidget> from = this;
    signOutOfSession().then([from](const rx::Unit&) {
        // A failed sign-out still ends here: the home page follows the new session.
        if (const auto& open = pageOpeners().openHome; open && from)
            open(from);
    });
}

QWidget* makeGeneralPage(std::shared_ptr<LoginBloc> login)
{
    return settingsPage(QStringLiteral("General"), new GeneralPanel(std::move(login)));
}

} // namespace olp
