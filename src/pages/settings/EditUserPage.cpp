/*
 * Shows the form of a user in a dialog and uploads the user on Done. The widgets send each change
 * to the bloc, and showUser paints the roles, the notify switch and the route from the user the
 * bloc publishes, so the bloc holds the state and the page mirrors it. The name and password
 * fields are not repainted that way. On Done the password goes to the bloc first, then the user is
 * validated, and only a valid one is uploaded. The bloc must have its user to edit before the page
 * is built.
 */
#include "pages/settings/EditUserPage.h"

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

// Either of the two roles is enough; the answer is read from the session at each call.
bool canManageUsers()
{
    const auto& session = sessionFeed();
    return session.hasRole(UserRoles::admin) || session.hasRole(UserRoles::superadmin);
}

// The list sets both the rows and their order. The superadmin role is not among them, so a user
// who holds it gets no row and no mark for it.
const std::vector<UserRoles>& EditUserPage::offeredRoles()
{
    static const std::vector<UserRoles> roles{UserRoles::driver, UserRoles::service, UserRoles::warehouse,
                                              UserRoles::admin,  UserRoles::manager, UserRoles::sales};
    return roles;
}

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
    // The typed text is hidden only if the field has a line edit to hide it in.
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
        // The row is a button with a layout inside it, which puts the check mark at the right edge
        // over the button's own text.
        auto* inRow = new QHBoxLayout(row);
        inRow->setContentsMargins(0, 0, 12, 0);
        inRow->addStretch(1);
        auto* mark = new QLabel(u"\u2713"_s);
        mark->setObjectName(u"checkMark"_s);
        mark->setStyleSheet(ZizidTheme::themed(u"color: $brand; font-size: 18px; background: transparent;"_s));
        // Lets a click on the check mark through to the button below, so the whole row reacts.
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        inRow->addWidget(mark);
        // A click does not touch the mark; it changes when the bloc publishes the user and
        // showUser runs.
        connect(row, &QPushButton::clicked, this, [target, role]() { target->setRole(role); });
        roleRows->addWidget(row);
        roles_.push_back({role, row});
    }
    col->addWidget(rolesBox);
    // The text is fixed here, and the errors listener only shows or hides it.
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
    connect(routeAdd_, &QPushButton::clicked, this, [this, target]() {
        if (Navigator* nav = Navigator::of(this)) {
            // The picker may report after the navigator has gone, so the pointer is guarded. The
            // route goes to the bloc, not to the page, and is set even when there is nothing left
            // to pop.
            QPointer<Navigator> at = nav;
            nav->push(RoutesPicker::single(
                [at, target](const std::shared_ptr<UIRoute>& route) {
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

    // Both listeners come after the last widget is made, because a value delivered at once goes
    // through all the rows, the switch and the route labels.
    bloc_->editUser().listen(this, [this](const UIUser& user) { showUser(user); });
    bloc_->editUserErrors().listen(this, [this](const std::vector<EditUserError>& errors) {
        auto has = [&errors](EditUserError e) { return std::find(errors.begin(), errors.end(), e) != errors.end(); };
        // Each delivery sets or clears every error, so an error that no longer applies disappears
        // from its field.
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

// Gives null for a role that is not offered, such as superadmin.
QPushButton* EditUserPage::roleRow(UserRoles role) const
{
    for (const auto& [r, row] : roles_)
        if (r == role)
            return row;
    return nullptr;
}

// Leaves the name field alone, so a published change does not overwrite the text or move the
// cursor while the user is typing.
void EditUserPage::showUser(const UIUser& user)
{
    for (const auto& [role, row] : roles_)
        row->findChild<QLabel*>(u"checkMark"_s)->setVisible(std::find(user.roles.begin(), user.roles.end(), role) != user.roles.end());
    // The notify switch is offered only to users with the service role. Its value is set below
    // even while the row is hidden, so it is right when the role is added.
    const bool service = std::find(user.roles.begin(), user.roles.end(), UserRoles::service) != user.roles.end();
    notifyRow_->setVisible(service);
    // setChecked would otherwise emit toggled and send the value back to the bloc that has just
    // published it.
    const QSignalBlocker blocker(notify_);
    notify_->setChecked(user.notifyAllServiceCalls);
    route_->setText(user.route ? user.route->code : QString());
    // The code and its remove button appear only with a route, the add button only without one.
    route_->setVisible(static_cast<bool>(user.route));
    routeClear_->setVisible(static_cast<bool>(user.route));
    routeAdd_->setVisible(!user.route);
}

void openUserEditor(QWidget* from, const std::shared_ptr<UsersBloc>& bloc, const QString& title)
{
    // The handle is shared because Done is written before the dialog exists; the last statement
    // fills it in.
    auto editor = std::make_shared<EditDialogHandle>();
    auto busy = std::make_shared<bool>(false);
    auto* page = new EditUserPage(bloc);
    QPointer<EditUserPage> content = page;
    EditDialogOptions options;
    options.width = 400;
    options.titleText = title;
    options.onDone = [bloc, editor, busy, content]() {
        // Ignores a click while an upload is running, or after the page has been destroyed, when
        // there is no field left to read.
        if (*busy || !content)
            return;
        // A refused attempt makes the bloc forget the password while the field still shows it.
        // Done pressed with no name fails; after the name is typed, the next Done has to hand the
        // password over again. An empty field leaves the bloc's password as it is.
        if (const QString typed = content->passwordField()->text(); !typed.isEmpty())
            bloc->setPassword(typed);
        if (!bloc->validateUser()) {
            bloc->forgetPassword();
            return;
        }
        *busy = true;
        // Both outcomes release busy. Only a successful upload closes the dialog, so after a
        // failure the entered data stays and Done works again.
        bloc->uploadUser().then([editor, busy](bool ok) {
            *busy = false;
            if (ok)
                editor->close();
        });
    };
    *editor = showEditDialog(page, from, std::move(options));
}

void openCreateUser(QWidget* from, const std::shared_ptr<UsersBloc>& bloc)
{
    if (!canManageUsers())
        return;
    // Comes before the editor is opened, since the page's constructor fills the name field from
    // the bloc's current user.
    bloc->startNewUser();
    openUserEditor(from, bloc, u"Create User"_s);
}

} // namespace olp
