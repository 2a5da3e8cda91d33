/*
 * Holds the screens of the user administration: the list, a user's page and the editor, all
 * working on one UsersBloc. The widgets write input to the bloc and redraw from its streams, so a
 * click on a role or a route changes the bloc first and the screen when the bloc answers. An edit
 * starts with startNewUser or startEdit, because the editor reads its starting values from the
 * bloc when it is built. Done then validates and uploads through the same bloc. The subscriptions
 * sit in a bag in each widget, since their callbacks use the widget's members.
 */
#include "pages/settings/UsersPages.h"

#include <algorithm>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTextDocument>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "models/UIEnums.h"
#include "models/UIRoute.h"
#include "pages/settings/SettingsFrame.h"
#include "ui/EditDialog.h"
#include "ui/SessionFeed.h"
#include "ui/ZizidAppBar.h"
#include "ui/Navigator.h"
#include "ui/cards/UserCard.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/AuditLogWidget.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

using namespace Qt::StringLiterals;

// Either role is enough. The session is asked on each call, but the pages call this while they are
// being built, so a button that was left out does not appear later on an open page.
bool canManageUsers()
{
    const auto& session = sessionFeed();
    return session.hasRole(UserRoles::admin) || session.hasRole(UserRoles::superadmin);
}

// ---- list -------------------------------------------------------------------------------

UIUserList UsersGrid::filtered(const UIUserList& users, const QString& text, bool archived)
{
    UIUserList out;
    for (const auto& u : users) {
        // Null entries are dropped. The switch selects one group and does not add to the other:
        // off keeps active users, on keeps the inactive ones.
        if (!u || u->active == archived)
            continue;
        // A text of spaces counts as no search. Otherwise a user stays when returnCategories finds
        // at least one match for the trimmed text.
        if (!text.trimmed().isEmpty() && u->returnCategories(text.trimmed()).isEmpty())
            continue;
        out.push_back(u);
    }
    // A missing name compares as empty text and comes first. The sort is stable, so users whose
    // names differ only in case, such as "Anna" and "anna", keep the order of the incoming list.
    std::stable_sort(out.begin(), out.end(), [](const std::shared_ptr<UIUser>& a, const std::shared_ptr<UIUser>& b) {
        return a->name.value_or(QString()).toLower() < b->name.value_or(QString()).toLower();
    });
    return out;
}

UsersGrid::UsersGrid(std::shared_ptr<UsersBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(u"usersGrid"_s);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 12, 16, 12);
    col->setSpacing(8);
    auto* bar = new QHBoxLayout();
    search_ = new QLineEdit();
    search_->setObjectName(u"usersSearch"_s);
    search_->setPlaceholderText(u"Search"_s);
    search_->setClearButtonEnabled(true);
    bar->addWidget(search_, 1);
    archived_ = new QCheckBox(u"Archived"_s);
    bar->addWidget(archived_);
    col->addLayout(bar);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget();
    rows_ = new QVBoxLayout(list);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
    // Keeps the cards at the top of the scroll area. rebuild() inserts before this stretch and
    // never removes it.
    rows_->addStretch(1);
    scroll->setWidget(list);
    col->addWidget(scroll, 1);
    connect(search_, &QLineEdit::textChanged, this, [this]() { rebuild(); });
    connect(archived_, &QCheckBox::toggled, this, [this]() { rebuild(); });
    // The whole list is kept, so a later change of the search or the switch can filter again
    // without asking the bloc.
    subscriptions_ += bloc_->uiUsers().listen([this](const UIUserList& users) {
        all_ = users;
        rebuild();
    });
}

// Throws away the header and all cards and builds them again from all_; no row is reused, so
// pointers to cards must not be kept across a call.
void UsersGrid::rebuild()
{
    shown_ = filtered(all_, search_->text(), archived_->isChecked());
    // Takes from the front until one item, the stretch, is left.
    while (rows_->count() > 1) {
        QLayoutItem* item = rows_->takeAt(0);
        // deleteLater puts off the deletion until the event loop runs, so a card is not destroyed
        // in the middle of its own event handling.
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    // An empty result leaves just the stretch, without a header. The old rows must be gone by this
    // point, or they would stay on screen.
    if (shown_.empty())
        return;
    auto* header = new QWidget();
    header->setObjectName(u"usersHeader"_s);
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(u"#usersHeader { background: white; border-top-left-radius: 8px; border-top-right-radius: 8px; border-bottom: 1px solid #EEEEEE; }"_s);
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(12, 10, 12, 10);
    // The numbers are stretch factors: with 2, 1 and 2 the route column gets about a fifth of the
    // free width and the other two about two fifths each.
    for (const auto& [title, share] : {std::pair{u"Name"_s, 2}, std::pair{u"Route"_s, 1}, std::pair{u"Roles"_s, 2}}) {
        auto* l = new QLabel(title);
        l->setStyleSheet(u"color: grey; font-size: 14px;"_s);
        line->addWidget(l, share);
    }
    line->addSpacing(16);
    int at = 0;
    rows_->insertWidget(at++, header);
    // The flag is true for the last card when there are at least two; a lone card gets false. The
    // index at starts at 1 here because the header took 0.
    for (std::size_t i = 0; i < shown_.size(); ++i)
        rows_->insertWidget(at++, new UserCard(shown_[i], {}, i + 1 == shown_.size() && i > 0));
}

// ---- editor -----------------------------------------------------------------------------

const std::vector<UserRoles>& EditUserPage::offeredRoles()
{
    // Built once on the first call and shared by every editor. The order here is the order of the
    // rows, and superadmin is not among them, so this editor has no row for it.
    static const std::vector<UserRoles> roles{UserRoles::driver, UserRoles::service, UserRoles::warehouse,
                                              UserRoles::admin,  UserRoles::manager, UserRoles::sales};
    return roles;
}

// Builds the form from the user the bloc holds for editing, so startNewUser or startEdit has to
// run before it. The handlers capture the bloc and not the page where they can, which keeps the
// bloc alive as long as they exist.
EditUserPage::EditUserPage(std::shared_ptr<UsersBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(u"editUserPage"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget();
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(16, 8, 16, 8);
    col->setSpacing(12);

    // Without a value in the bloc the form starts from a default UIUser. Just the name is read
    // from it; roles, route and the notify box are filled by showUser.
    const UIUser start = bloc_->editUser().valueOr(UIUser());
    AppTextFieldOptions nameOptions;
    nameOptions.labelText = u"User name"_s;
    auto target = bloc_;
    nameOptions.onChanged = [target](const QString& text) { target->changeUserName(text); };
    name_ = new AppTextField(nameOptions);
    name_->setText(start.name.value_or(QString()));
    col->addWidget(name_);

    AppTextFieldOptions passwordOptions;
    passwordOptions.labelText = u"Password"_s;
    passwordOptions.onChanged = [target](const QString& text) { target->setPassword(text); };
    password_ = new AppTextField(passwordOptions);
    // The password field starts empty even for an existing user, and what is typed is masked.
    if (auto* edit = password_->lineEdit())
        edit->setEchoMode(QLineEdit::Password);
    col->addWidget(password_);

    auto* rolesBox = new QWidget();
    rolesBox->setObjectName(u"userRoles"_s);
    rolesBox->setStyleSheet(u"#userRoles { background: white; border-radius: 8px; }"_s);
    auto* roleRows = new QVBoxLayout(rolesBox);
    roleRows->setContentsMargins(0, 0, 0, 0);
    roleRows->setSpacing(0);
    for (const UserRoles role : offeredRoles()) {
        auto* row = new QPushButton(valueName(role));
        row->setCursor(Qt::PointingHandCursor);
        row->setStyleSheet(u"QPushButton { border: none; border-bottom: 1px solid #EEEEEE; text-align: left; padding: 10px 12px; font-size: 15px; color: black; background: transparent; }"_s);
        auto* inRow = new QHBoxLayout(row);
        inRow->setContentsMargins(0, 0, 12, 0);
        inRow->addStretch(1);
        auto* mark = new QLabel(u"\u2713"_s);
        mark->setObjectName(u"checkMark"_s);
        mark->setStyleSheet(ZizidTheme::themed(u"color: $brand; font-size: 18px; background: transparent;"_s));
        // The mark lies on top of the button, so it must let the mouse through; otherwise a click
        // on it would not reach the row.
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        inRow->addWidget(mark);
        // The row does not touch its own mark. setRole changes the user in the bloc, and showUser
        // redraws the marks from the roles it receives.
        connect(row, &QPushButton::clicked, this, [target, role]() { target->setRole(role); });
        roleRows->addWidget(row);
        roles_.push_back({role, row});
    }
    col->addWidget(rolesBox);
    // The text is set once; later the label is merely shown or hidden with the emptyRole error.
    roleError_ = new QLabel(UsersBloc::errorText(EditUserError::emptyRole));
    roleError_->setObjectName(u"userRoleError"_s);
    roleError_->setStyleSheet(ZizidTheme::themed(u"color: $brand; font-size: 13px;"_s));
    roleError_->hide();
    col->addWidget(roleError_);

    notifyRow_ = new QWidget();
    auto* notifyLine = new QHBoxLayout(notifyRow_);
    notifyLine->setContentsMargins(12, 4, 12, 4);
    notifyLine->addWidget(new QLabel(u"Notify All Service Calls"_s), 1);
    notify_ = new QCheckBox();
    notifyLine->addWidget(notify_);
    connect(notify_, &QCheckBox::toggled, this, [target](bool on) { target->setNotifyAllServiceCalls(on); });
    col->addWidget(notifyRow_);

    auto* routeRow = new QHBoxLayout();
    routeRow->addWidget(new QLabel(u"Route: "_s));
    route_ = new QLabel();
    route_->setObjectName(u"userRoute"_s);
    routeRow->addWidget(route_);
    routeClear_ = new QPushButton(u"\u2715"_s);
    routeClear_->setToolTip(u"Remove the route"_s);
    routeClear_->setFlat(true);
    connect(routeClear_, &QPushButton::clicked, this, [target]() { target->clearRoute(); });
    routeRow->addWidget(routeClear_);
    routeAdd_ = new QPushButton(u"+ Add"_s);
    routeAdd_->setFlat(true);
    // The picker goes on the navigator around this page; without one the click does nothing.
    connect(routeAdd_, &QPushButton::clicked, this, [this, target]() {
        if (Navigator* nav = Navigator::of(this)) {
            // The picker may answer after the navigator is gone, so the callback holds a guarded
            // pointer and checks it.
            QPointer<Navigator> at = nav;
            nav->push(RoutesPicker::single(
                [at, target](const std::shared_ptr<UIRoute>& route) {
                    // The picker is closed first and the route set after. The callback uses
                    // nothing of the page, so the route reaches the bloc even if the editor has
                    // gone.
                    if (at)
                        at->pop();
                    target->setRoute(route);
                },
                true));
        }
    });
    routeRow->addWidget(routeAdd_);
    routeRow->addStretch(1);
    col->addLayout(routeRow);
    col->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll);

    // Starts after all the widgets exist, because showUser uses the role rows, the notify row and
    // the route widgets without null checks.
    subscriptions_ += bloc_->editUser().listen([this](const UIUser& user) { showUser(user); });
    // Each report replaces the previous one: an error that is no longer in the list is cleared
    // from its field, so an empty list clears the whole form.
    subscriptions_ += bloc_->editUserErrors().listen([this](const std::vector<EditUserError>& errors) {
        auto has = [&errors](EditUserError e) { return std::find(errors.begin(), errors.end(), e) != errors.end(); };
        name_->setErrorText(has(EditUserError::emptyName) ? std::optional<QString>(UsersBloc::errorText(EditUserError::emptyName)) : std::nullopt);
        password_->setErrorText(has(EditUserError::emptyPassword) ? std::optional<QString>(UsersBloc::errorText(EditUserError::emptyPassword))
                                                                  : std::nullopt);
        roleError_->setVisible(has(EditUserError::emptyRole));
    });
}

EditUserPage::~EditUserPage()
{
    // The typed password does not outlive the editor.
    bloc_->forgetPassword();
}

// Returns null for a role that is not offered, such as superadmin.
QPushButton* EditUserPage::roleRow(UserRoles role) const
{
    for (const auto& [r, row] : roles_)
        if (r == role)
            return row;
    return nullptr;
}

// Redraws roles, notify row and route from the edited user. It leaves the name and password fields
// alone, so a change of role does not overwrite text being typed.
void EditUserPage::showUser(const UIUser& user)
{
    // The lookup goes by the object name given in the constructor, and its result is used
    // unchecked; the two names must stay the same.
    for (const auto& [role, row] : roles_)
        row->findChild<QLabel*>(u"checkMark"_s)->setVisible(std::find(user.roles.begin(), user.roles.end(), role) != user.roles.end());
    const bool service = std::find(user.roles.begin(), user.roles.end(), UserRoles::service) != user.roles.end();
    notifyRow_->setVisible(service);
    // Without the blocker, setChecked would emit toggled and send the value just received back to
    // the bloc as if the user had clicked.
    const QSignalBlocker blocker(notify_);
    notify_->setChecked(user.notifyAllServiceCalls);
    route_->setText(user.route ? user.route->code : QString());
    // Exactly one side is visible: the route's code with its remove button, or "+ Add". A second
    // route cannot be added before the first is removed.
    route_->setVisible(static_cast<bool>(user.route));
    routeClear_->setVisible(static_cast<bool>(user.route));
    routeAdd_->setVisible(!user.route);
}

namespace {

// Done: the password as typed goes in again (it left the user after a failed write), then
// the checks, then the write; the editor closes only when the write succeeded.
void openUserEditor(QWidget* from, const QString& title)
{
    auto bloc = blocProvider().users();
    // The handle is filled by showEditDialog at the end, yet onDone needs it to close the dialog.
    // Sharing the pointer lets the callback see the value assigned later.
    auto editor = std::make_shared<EditDialogHandle>();
    // Shared between onDone and the answer to the upload, which arrives after onDone has returned.
    auto busy = std::make_shared<bool>(false);
    auto* page = new EditUserPage(bloc);
    QPointer<EditUserPage> content = page;
    EditDialogOptions options;
    options.width = 400;
    options.titleText = title;
    options.onDone = [bloc, editor, busy, content]() {
        // A second Done during a running upload is ignored, so one edit is not written twice. It
        // also stops when the form is already destroyed.
        if (*busy || !content)
            return;
        // An empty field is not passed on, so Done by itself never sets an empty password.
        if (const QString typed = content->passwordField()->text(); !typed.isEmpty())
            bloc->setPassword(typed);
        // When the checks fail the password is taken out of the bloc again, while the field keeps
        // its text, so the next Done can put it back.
        if (!bloc->validateUser()) {
            bloc->forgetPassword();
            return;
        }
        *busy = true;
        // The flag is lowered on success and on failure alike; otherwise a failed write would
        // block every later Done.
        bloc->uploadUser().then([editor, busy](bool ok) {
            *busy = false;
            if (ok)
                editor->close();
        });
    };
    *editor = showEditDialog(page, from, std::move(options));
}

} // namespace

// Checks the right again itself, so a caller without it gets no editor even if its button was
// shown.
void openCreateUser(QWidget* from)
{
    if (!canManageUsers())
        return;
    // Has to come before the editor is built, which reads the user's name from the bloc in its
    // constructor.
    blocProvider().users()->startNewUser();
    openUserEditor(from, u"Create User"_s);
}

// ---- details ----------------------------------------------------------------------------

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
    // Without the right, or without a user, both buttons stay null and the bar gets no actions;
    // callers of editButton() and archiveButton() must expect that.
    if (canManageUsers() && user_) {
        edit_ = settingsBarAction(u"Edit"_s, [this]() {
            // The bloc is given a copy, so the page does not hand over the object it shares with
            // the list.
            UIUser copy = *user_;
            bloc_->startEdit(copy);
            openUserEditor(this, QString());
        });
        ArchiveButton::Inputs inputs;
        inputs.title = u"user "_s + name;
        // The confirmation captures the id and the bloc instead of the page, so it does not depend
        // on the page still being there.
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
    // The notice appears only if the user carries an audit log entry; otherwise notice_ stays
    // null.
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
    // One function serves the first drawing and every later selection. A null user empties the
    // body, while the title in the bar keeps the name from construction.
    auto render = [this](const std::shared_ptr<UIUser>& u) {
        if (!u) {
            body_->clear();
            return;
        }
        QStringList roles;
        // The body is rich text, so names, route codes and roles are escaped; a name like "A<b>"
        // would otherwise be read as markup.
        for (const auto r : u->roles)
            roles << valueName(r).toHtmlEscaped();
        const QString grey = u"<span style='color: grey'>%1</span>"_s;
        // Each label goes through arg() on its own and the values are joined with +, so a "%1"
        // inside a user's name is not taken for a placeholder. A user without a route shows "-".
        body_->setText(grey.arg(u"Name: "_s) + u->name.value_or(QString()).toHtmlEscaped() + u"<br><br>"_s + grey.arg(u"Route: "_s) +
                       (u->route ? u->route->code.toHtmlEscaped() : u"-"_s) + u"<br><br>"_s + grey.arg(u"Roles: "_s) + u"<br>"_s +
                       roles.join(u"<br>"_s));
    };
    // Draws the given user at once, so the body does not depend on when the stream first delivers.
    render(user_);
    subscriptions_ += bloc_->selectedUser().listen(render);
}

QString UserDetailsPage::shownText() const
{
    // The label holds HTML; a temporary document turns it into plain text, with tags dropped and
    // line breaks kept.
    QTextDocument doc;
    doc.setHtml(body_->text());
    return doc.toPlainText();
}

void openUserDetails(QWidget* from, const std::shared_ptr<UIUser>& user)
{
    if (!user)
        return;
    auto bloc = blocProvider().users();
    // The page listens to selectedUser, so the selection is made before it is built. Without a
    // navigator the user is selected but no page opens.
    bloc->selectUserId(user->id);
    if (Navigator* nav = Navigator::of(from))
        nav->push(new UserDetailsPage(bloc, user));
}

QWidget* makeUsersPage()
{
    auto* add = canManageUsers() ? settingsBarAction(u"Add"_s, {}) : nullptr;
    auto* page = settingsPage(u"Users"_s, new UsersGrid(blocProvider().users()), add);
    // The page is both the context of the connection and the widget the editor is opened from, so
    // the connection ends when the page is destroyed.
    if (add)
        QObject::connect(add, &QPushButton::clicked, page, [page]() { openCreateUser(page); });
    return page;
}

} // namespace olp
