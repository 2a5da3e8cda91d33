/*
 * Converts a user between the backend message and the editable model, matches it against search
 * texts and describes it as text. The message holds only a route id, so reading needs the list of
 * routes to find the route object. A typed password travels apart from the message and is handed
 * out once by takePassword.
 */
#include "models/UIUser.h"

#include "models/ModelText.h"
#include "models/ProtoStrings.h"
#include "models/UIRoute.h"

namespace olp {

UIUser UIUser::fromGrpc(const users::User& user, const std::vector<std::shared_ptr<UIRoute>>& routes)
{
    UIUser u;
    u.id = user.id();
    u.active = user.active();
    u.name = qs(user.name());
    u.notifyAllServiceCalls = user.notify_all_service_calls();
    u.roles = UserRole::getRolesFromList(toStringList(user.roles()));
    // The first route with the id wins; null routes and routes without an id are skipped. A user
    // read without the list has no route, and toGrpc then sends no route id.
    for (const auto& r : routes)
        if (r && r->id && *r->id == user.route_id()) {
            u.route = r;
            break;
        }
    return u;
}

users::User UIUser::toGrpc() const
{
    users::User m;
    if (name)
        m.set_name(ss(*name));
    for (UserRoles r : roles)
        m.add_roles(ss(UserRole::toWire(r)));
    m.set_id(id);
    if (route)
        m.set_route_id(route->id.value_or(0));
    m.set_notify_all_service_calls(notifyAllServiceCalls);
    return m;
}

std::optional<QString> UIUser::takePassword()
{
    std::optional<QString> out;
    if (password && !password->isEmpty())
        out = *password;
    // Cleared even when the text was empty, so a second call returns none.
    password.reset();
    return out;
}

QStringList UIUser::returnCategories(const QString& text, bool) const
{
    QStringList out;
    if (text.isEmpty())
        return out;
    if (isContain(name, text))
        out << QStringLiteral("User name");
    if (route && isContain(route->code, text))
        out << QStringLiteral("Route");
    for (UserRoles r : roles)
        if (isContain(UserRole::toWire(r), text)) {
            out << QStringLiteral("Roles");
            // One matching role is enough; the label must appear once.
            break;
        }
    return out;
}

std::vector<DefaultCategory> UIUser::defaultCategories() const
{
    return {DefaultCategory::archived()};
}

QString UIUser::toString() const
{
    return ModelText(QStringLiteral("UIUser"))
        .add("id", id)
        .add("name", name)
        .add("roles", roles)
        .add("route", route ? std::optional<QString>(route->code) : std::nullopt)
        .add("active", active)
        .add("notifyAllServiceCalls", notifyAllServiceCalls)
        .str();
}

} // namespace olp
