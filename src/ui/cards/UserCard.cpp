/*
 * Shows a user as a row of four labels whose widths come from fixed shares instead of their texts.
 * The constructor fills the labels and hands each to the column helper, which is public and static
 * so that other rows can line up with this one. A left release inside the row leads to the tap
 * method, which prefers the callback and otherwise opens the user's page.
 */
#include "ui/cards/UserCard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

#include "models/UIEnums.h"
#include "models/UIRoute.h"
#include "models/UIUser.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

UserCard::UserCard(std::shared_ptr<UIUser> user, std::function<void(const std::shared_ptr<UIUser>&)> onTap, bool isLast, QWidget* parent)
    : QWidget(parent), user_(std::move(user)), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("userCard"));
    // A plain QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    // The id selector keeps the border and background off the child labels, so it must match the
    // object name set above.
    setStyleSheet(QStringLiteral("#userCard { background: white; border-bottom: 1px solid #EEEEEE; %1 }")
                      .arg(isLast ? QStringLiteral("border-bottom-left-radius: 8px; border-bottom-right-radius: 8px;") : QString()));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 10, 12, 10);
    QStringList roles;
    if (user_)
        for (const auto role : user_->roles)
            roles << valueName(role);
    // The name shrinks to fit its column on one line; the route and the roles keep their
    // size and are cut with an ellipsis.
    auto* name = new ShrinkToFitLabel(user_ ? user_->name.value_or(QString()) : QString(), ZizidTheme::bodyText(14, 600, Qt::black), 1, this);
    name->setObjectName(QStringLiteral("userName"));
    auto* route = new ShrinkToFitLabel(user_ && user_->route ? user_->route->code : QStringLiteral("-"), ZizidTheme::bodyText(14, 400, Qt::black), 1, this);
    route->setObjectName(QStringLiteral("userRoute"));
    // The minimum equals the starting size, which rules out shrinking.
    route->setMinimumFontSize(14);
    auto* roleText = new ShrinkToFitLabel(roles.join(QStringLiteral(", ")), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey700)), 1, this);
    roleText->setObjectName(QStringLiteral("userRoles"));
    roleText->setMinimumFontSize(14);
    auto* arrow = ZizidTheme::label(QStringLiteral("›"), ZizidTheme::bodyText(16, 400, QColor(ZizidTheme::kGrey)), this);
    arrow->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    int column = 0;
    // The order must match kColumnShares, since the position in this list picks the share.
    for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(route), static_cast<QWidget*>(roleText), static_cast<QWidget*>(arrow)})
        addColumn(row, w, column++);
}

void UserCard::addColumn(QBoxLayout* row, QWidget* column, int index)
{
    // Ignored makes the layout disregard the text's preferred width, leaving only the shares to
    // decide. They add up to 12, so 240 pixels for the columns split into 60, 60, 100 and 20. The
    // index must be 0 to 3; at() throws for anything else.
    column->setSizePolicy(QSizePolicy::Ignored, column->sizePolicy().verticalPolicy());
    row->addWidget(column, kColumnShares.at(static_cast<std::size_t>(index)));
}

void UserCard::tap()
{
    if (onTap_) {
        // Calls a copy, so the function stays alive even if the callback deletes this card. The
        // user is passed on even when null, unlike in the opener branch below.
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
