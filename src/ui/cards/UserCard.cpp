#include "ui/cards/UserCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include "models/UIEnums.h"
#include "models/UIRoute.h"
#include "models/UIUser.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

UserCard::UserCard(std::shared_ptr<UIUser> user, std::function<void(const std::shared_ptr<UIUser>&)> onTap, bool isLast, QWidget* parent)
    : QWidget(parent), user_(std::move(user)), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("userCard"));
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("#userCard { background: white; border-bottom: 1px solid #EEEEEE; %1 }")
                      .arg(isLast ? QStringLiteral("border-bottom-left-radius: 8px; border-bottom-right-radius: 8px;") : QString()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    QStringList roles;
    if (user_)
        for (const auto role : user_->roles)
            roles << valueName(role);
    auto* name = ZizidTheme::label(user_ ? user_->name.value_or(QString()) : QString(), ZizidTheme::bodyText(14, 600, Qt::black), this);
    auto* route = ZizidTheme::label(user_ && user_->route ? user_->route->code : QStringLiteral("-"), ZizidTheme::bodyText(14, 400, Qt::black), this);
    auto* roleText = ZizidTheme::label(roles.join(QStringLiteral(", ")), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey700)), this);
    roleText->setMinimumWidth(0);
    row->addWidget(name, 2);
    row->addWidget(route, 1);
    row->addWidget(roleText, 2);
    row->addWidget(ZizidTheme::label(QStringLiteral("›"), ZizidTheme::bodyText(16, 400, QColor(ZizidTheme::kGrey)), this));
}

void UserCard::tap()
{
    if (onTap_) {
        auto onTap = onTap_;
        onTap(user_);
        return;
    }
    if (const auto& open = pageOpeners().openUser; open && user_)
        open(this, user_->id);
}

void UserCard::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}

} // namespace olp
