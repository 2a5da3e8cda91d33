#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "models/CategorySearchable.h"
#include "models/UIEnums.h"
#include "users.pb.h"

namespace olp {

class UIAuditLog;
class UIRoute;

// A user of the account, as the users pages show and edit it.
class UIUser : public CategorySearchable {
public:
    int id = 0; // 0 for a user being created
    std::optional<QString> name;
    std::vector<UserRoles> roles;
    std::shared_ptr<UIRoute> route;
    // A new password typed in the editor. It is held only until it is sent (the backend
    // client takes it with takePassword()) and never appears in any text of the user.
    std::optional<QString> password;
    bool active = true;
    std::shared_ptr<UIAuditLog> auditLog;
    bool notifyAllServiceCalls = true;

    // id, active, name and notifyAllServiceCalls from the message; roles from its role
    // texts (texts that name no role are left out); route = the route of the message's
    // routeId among the given ones, none when there is none.
    static UIUser fromGrpc(const users::User& user, const std::vector<std::shared_ptr<UIRoute>>& routes = {});

    // name (when present), roles, id, routeId (only with a route) and
    // notifyAllServiceCalls; active and the password are not written.
    users::User toGrpc() const;

    // The password to send, if one was typed and is not empty; the user no longer holds it.
    std::optional<QString> takePassword();

    // "User name", "Route" (the route's code), "Roles" (any role's wire text), by isContain.
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    // The "Archived" chip.
    std::vector<DefaultCategory> defaultCategories() const override;
    bool isActive() const override { return active; }

    // "UIUser(id: .., name: .., roles: [..], route: <route code>, active: .., notifyAllServiceCalls: ..)";
    // never the password.
    QString toString() const;
};

} // namespace olp
