/*
 * Shows one user's name, route and roles under an app bar, with edit and archive actions for those
 * who may manage users. The opener selects the user in the bloc before pushing the page, and the
 * page then follows the bloc's selected user. The bar and the audit notice are built once, while
 * the body is redrawn with each selection.
 */
#include "pages/settings/UserDetailsPage.h"

#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include "models/UIEnums.h"
#include "models/UIRoute.h"
#include "pages/settings/EditUserPage.h"
#include "pages/settings/SettingsFrame.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/AuditLogWidget.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

using namespace Qt::StringLiterals;

UserDetailsPage::UserDetailsPage(std::shared_ptr<UsersBloc> bloc, std::shared_ptr<UIUser> user, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), user_(std::move(user))
{
    setObjectName(u"userDetailsPage"_s);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    const QString name = user_ ? user_->name.value_or(QString()) : QString();
    QList<QWidget*> actions;
    // Both actions need a user as well as the right to manage, because their handlers use the
    // user's data.
    if (canManageUsers() && user_) {
        edit_ = settingsBarAction(u"Edit"_s, [this]() {
            // The editor starts from a copy, so this page's shared user isn't handed over for
            // editing. startEdit() comes before the editor opens, so the edit is already set up in
            // the bloc.
            UIUser copy = *user_;
            bloc_->startEdit(copy);
            openUserEditor(this, bloc_, QString());
        });
        ArchiveButton::Inputs inputs;
        inputs.title = u"user "_s + name;
        // The id and the bloc are captured by value, so confirming the archive doesn't reach back
        // into this page.
        const int id = user_->id;
        auto target = bloc_;
        inputs.onConfirm = [target, id]() { target->archiveUser(id); };
        archive_ = new ArchiveButton(inputs);
        actions << edit_ << archive_;
    }
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.showPinsDashboard = false;
    bar.backgroundColor = Qt::white;
    auto* title = new QLabel(u"User "_s + name);
    ZizidTheme::appText(18, Qt::black, 500).applyTo(title);
    bar.title = title;
    bar.notCombinedActions = actions;
    column_->addWidget(new ZizidAppBar(bar, this));
    if (user_ && user_->auditLog) {
        notice_ = AuditLogWidget::notice(user_->auditLog, this);
        column_->addWidget(notice_);
    }
    body_ = new QLabel();
    body_->setObjectName(u"userDetailsBody"_s);
    body_->setTextFormat(Qt::RichText);
    body_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    body_->setContentsMargins(16, 16, 16, 16);
    column_->addWidget(body_, 1);
    // Serves both the first drawing and the later selections. A null user empties the body.
    auto render = [this](const std::shared_ptr<UIUser>& u) {
        if (!u) {
            body_->clear();
            return;
        }
        QStringList roles;
        for (const auto r : u->roles)
            roles << valueName(r).toHtmlEscaped();
        const QString grey = u"<span style='color: grey'>%1</span>"_s;
        // Only the fixed labels go through arg(). The user's values are appended afterwards, so a
        // "%1" in a name stays as typed. Without a route a dash is shown.
        body_->setText(grey.arg(u"Name: "_s) + u->name.value_or(QString()).toHtmlEscaped() + u"<br><br>"_s + grey.arg(u"Route: "_s) +
                       (u->route ? u->route->code.toHtmlEscaped() : u"-"_s) + u"<br><br>"_s + grey.arg(u"Roles: "_s) + u"<br>"_s +
                       roles.join(u"<br>"_s));
    };
    render(user_);
    bloc_->selectedUser().listen(this, render);
}

QString UserDetailsPage::shownText() const
{
    // The label holds HTML, so a text document turns it into the plain text a reader sees, with
    // tags dropped and escapes resolved.
    QTextDocument doc;
    doc.setHtml(body_->text());
    return doc.toPlainText();
}

void openUserDetails(QWidget* from, const std::shared_ptr<UsersBloc>& bloc, const std::shared_ptr<UIUser>& user)
{
    if (!user)
        return;
    // The selection changes even if no navigator is found and no page opens.
    bloc->selectUserId(user->id);
    if (Navigator* nav = Navigator::of(from))
        nav->push(new UserDetailsPage(bloc, user));
}

} // namespace olp
