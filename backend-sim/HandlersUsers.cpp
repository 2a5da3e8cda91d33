// Sign-in, token refresh and the users of the account.
#include <algorithm>

#include "Handlers.h"

#include "accounts.pb.h"
#include "users.pb.h"

namespace olp::sim {

namespace {

grpc::Status unauthenticated(const std::string& message)
{
    return grpc::Status(grpc::StatusCode::UNAUTHENTICATED, message);
}

// Builds the claims from the user as stored now and signs them into a token. It has no failing
// path, which is why both callers ignore the returned status.
grpc::Status answerToken(Call& call, const users::User& user, std::string* token)
{
    Auth::Claims c;
    // The token names the user by the login, as a real backend's carries ids: a display name
    // of any length would make every call's metadata too large to be accepted.
    const auto cred = call.env.credentials.find(user.id());
    // A user with a known e-mail is named by it. User 12 without credentials, or with an empty
    // e-mail, becomes "user-12".
    c.userName = cred != call.env.credentials.end() && !cred->second.email.empty() ? cred->second.email
                                                                                     : "user-" + std::to_string(user.id());
    c.userId = user.id();
    c.accountId = call.env.accountId();
    c.roles.assign(user.roles().begin(), user.roles().end());
    // The expiry is a point in time, not a duration: at time 1000 with a lifetime of 3600 it is
    // 4600.
    c.expiresAt = call.now() + call.env.tokenLifetimeSeconds;
    *token = call.env.auth.issueToken(c);
    return grpc::Status::OK;
}

// The hash that a refused sign-in is checked against when the account, the user or the
// user's password is unknown: the same work as for a known user, so that the time of a
// refusal tells nothing about which e-mails exist.
const std::string& standInPasswordHash()
{
    // The static is computed once, on first use, and its initialisation is thread-safe. Later
    // refusals reuse the same hash.
    static const std::string hash = Auth::hashPassword("no such user");
    return hash;
}

// Runs in three steps: find the user and copy the hash under the store's lock, verify the password
// without the lock, then look everything up again before issuing tokens. Refusals after the
// empty-field check share one message, so the answer does not tell which part was wrong.
grpc::Status getAuthToken(Call& call, const users::GetAuthTokenRequest& req, users::GetAuthTokenResponse* out)
{
    if (req.account_code().empty() || req.email().empty() || req.password().empty())
        return invalid("Give the account code, the e-mail or user name, and the password");
    const std::string refused = "Unknown account, user or password";
    // Who signs in, read under the store's lock; the hash is checked without it.
    int userId = 0;
    // The hash is copied by value, because pointers into the store and the credentials must not be
    // carried across the stretch without the lock.
    std::string storedHash;
    {
        // The first row of the account table is the account. With an empty table the pointer stays
        // null and the sign-in ends in the common refusal.
        const auto* account = static_cast<const accounts::Account*>(
            call.store().table("account").all().empty() ? nullptr : call.store().table("account").all().front());
        const std::string who = lowerText(req.email());
        const users::User* found = nullptr;
        if (account && lowerText(account->code()) == lowerText(req.account_code())) {
            for (const Message* m : call.store().table("users").all()) {
                const auto& u = static_cast<const users::User&>(*m);
                auto cred = call.env.credentials.find(u.id());
                // The login may be the e-mail or the display name, both compared without regard to
                // case. The first user that matches either way is taken, and the search stops
                // there.
                const bool byEmail = cred != call.env.credentials.end() && !cred->second.email.empty()
                    && lowerText(cred->second.email) == who;
                if (byEmail || lowerText(u.name()) == who) {
                    found = &u;
                    break;
                }
            }
        }
        // A user whose active flag was never set counts as active; only an explicit false blocks
        // the sign-in.
        if (found && !(found->has_active() && !found->active())) {
            auto cred = call.env.credentials.find(found->id());
            if (cred != call.env.credentials.end() && Auth::isPasswordHash(cred->second.passwordHash)) {
                userId = found->id();
                storedHash = cred->second.passwordHash;
            }
        }
    }
    bool matches = false;
    call.outsideStoreLock([&] {
        matches = Auth::verifyPassword(req.password(), userId ? storedHash : standInPasswordHash());
    });
    if (!userId || !matches)
        return unauthenticated(refused);
    // The store may have changed meanwhile: the user must still be there, active, with the
    // password just checked.
    const auto* user = static_cast<const users::User*>(call.store().table("users").findId(userId));
    // The credentials are searched again, since the earlier iterator ended with its block and the
    // entry may have changed since. If the password was replaced during the check, the hashes
    // differ and the old password is refused.
    auto cred = call.env.credentials.find(userId);
    if (!user || (user->has_active() && !user->active()) || cred == call.env.credentials.end()
        || cred->second.passwordHash != storedHash)
        return unauthenticated(refused);
    const auto* account = static_cast<const accounts::Account*>(call.store().table("account").all().front());
    std::string token;
    answerToken(call, *user, &token);
    out->set_token(token);
    for (const auto& r : user->roles())
        out->add_roles(r);
    out->set_account_id(account->id());
    // A refresh token is issued here, at sign-in. refreshToken below answers with a new access
    // token only, so the client goes on using this one.
    out->set_refresh_token(call.env.auth.issueRefreshToken(user->id()));
    out->set_user_id(user->id());
    out->set_default_email(cred->second.email);
    return grpc::Status::OK;
}

// Exchanges a refresh token for a new access token. The user is read from the store each time, so
// changed roles reach the client with its next refresh, and a user archived meanwhile is turned
// away.
grpc::Status refreshToken(Call& call, const users::RefreshTokenRequest& req, users::RefreshTokenResponse* out)
{
    if (req.refresh_token().empty())
        return invalid("Give the refresh token");
    auto userId = call.env.auth.refreshTokenUser(req.refresh_token());
    if (!userId)
        return unauthenticated("Unknown refresh token");
    const auto* user = static_cast<const users::User*>(call.store().table("users").findId(*userId));
    if (!user || (user->has_active() && !user->active()))
        return unauthenticated("The user of this refresh token is no longer active");
    std::string token;
    answerToken(call, *user, &token);
    out->set_token(token);
    return grpc::Status::OK;
}

// Checks that no other active user has this name, ignoring case. Pass 0 as exceptId for a new
// user, or the user's own id on an update so that the user does not collide with itself. The name
// of an archived user may be taken again.
grpc::Status checkUserName(Call& call, const std::string& name, int exceptId)
{
    if (name.empty())
        return invalid("The user has no name");
    for (const Message* m : call.store().table("users").all()) {
        const auto& u = static_cast<const users::User&>(*m);
        if (u.id() != exceptId && u.active() && lowerText(u.name()) == lowerText(name))
            return grpc::Status(grpc::StatusCode::ALREADY_EXISTS, "A user named \"" + name.substr(0, 64) + "\" exists");
    }
    return grpc::Status::OK;
}

// The hash of a new password, made without holding the store (before any change).
std::string hashOutsideStoreLock(Call& call, const std::string& password)
{
    // The lambda fills this local by reference, and it is returned once outsideStoreLock is done.
    // Other calls may change the store in between, so callers must not hold row pointers across
    // this function.
    std::string hash;
    call.outsideStoreLock([&] { hash = Auth::hashPassword(password); });
    return hash;
}

// User writes are for administrators only.
bool mayManageUsers(const Call& call)
{
    // Role names are compared without regard to case, and a caller without roles gets false.
    return std::any_of(call.roles.begin(), call.roles.end(), [](const std::string& role) {
        const std::string r = lowerText(role);
        return r == "admin" || r == "superadmin";
    });
}

grpc::Status notAllowed()
{
    return grpc::Status(grpc::StatusCode::PERMISSION_DENIED, "Only an administrator may change users");
}

// Creates an active user along with the credentials. The order matters: the rights are checked
// before the costly hashing, and the name is checked after it, because the store is unlocked while
// hashing and another call could take the name meanwhile.
grpc::Status createUser(Call& call, const users::CreateUserRequest& req, users::User* out)
{
    if (!mayManageUsers(call))
        return notAllowed();
    if (req.has_password() && req.password().empty())
        return invalid("The password must not be empty");
    // An absent password is allowed and leaves the hash empty, whereas a password sent as an empty
    // string was refused above.
    const std::string hash = req.has_password() ? hashOutsideStoreLock(call, req.password()) : std::string();
    if (grpc::Status st = checkUserName(call, req.name(), 0); !st.ok())
        return st;
    auto user = std::make_unique<users::User>();
    user->set_name(req.name());
    for (const auto& r : req.roles())
        user->add_roles(r);
    if (req.route_id() > 0)
        user->set_route_id(req.route_id());
    user->set_notify_all_service_calls(req.notify_all_service_calls());
    user->set_active(true);
    const Message* stored = nullptr;
    if (grpc::Status st = storeRecord(call, call.store().table("users"), std::move(user), nullptr, &stored); !st.ok())
        return st;
    out->CopyFrom(*stored);
    // The credentials are keyed by the user's id, which is read from the stored record, so this
    // must follow storeRecord. The e-mail starts empty, so answerToken would name this user
    // "user-" plus the id.
    call.env.credentials[out->id()] = SeedUserRecord{"", hash};
    return grpc::Status::OK;
}

// Replaces the name, roles, route and notification flag as a whole, so a field left out is not
// kept: an empty role list removes all roles. The password is the exception and changes only when
// one is sent.
grpc::Status updateUser(Call& call, const users::UpdateUserRequest& req, users::User* out)
{
    if (!mayManageUsers(call))
        return notAllowed();
    if (req.has_password() && req.password().empty())
        return invalid("The password must not be empty");
    // Hash before fetching the row: the lock is released meanwhile, and a pointer from editId
    // taken earlier might no longer be valid.
    const std::string hash = req.has_password() ? hashOutsideStoreLock(call, req.password()) : std::string();
    Table& t = call.store().table("users");
    auto* user = static_cast<users::User*>(t.editId(req.id()));
    if (!user)
        return notFound("No user " + std::to_string(req.id()));
    // Only a new or changed name must be free: two users may already share one.
    if (lowerText(req.name()) != lowerText(user->name()) || req.name().empty())
        if (grpc::Status st = checkUserName(call, req.name(), req.id()); !st.ok())
            return st;
    user->set_name(req.name());
    user->clear_roles();
    for (const auto& r : req.roles())
        user->add_roles(r);
    // A route id of 0 or less takes the user off the route.
    if (req.route_id() > 0)
        user->set_route_id(req.route_id());
    else
        user->clear_route_id();
    user->set_notify_all_service_calls(req.notify_all_service_calls());
    user->mutable_updated_at()->set_seconds(call.now());
    // The index operator adds a credentials entry for a user who had none. For the others only the
    // hash changes and the e-mail stays.
    if (req.has_password())
        call.env.credentials[user->id()].passwordHash = hash;
    out->CopyFrom(*user);
    return grpc::Status::OK;
}

} // namespace

void registerUsersHandlers(Registry& r)
{
    const char* us = "users.UsersService";
    r[P(us, "GetAuthToken")] = typed<users::GetAuthTokenRequest, users::GetAuthTokenResponse>(getAuthToken);
    r[P(us, "RefreshToken")] = typed<users::RefreshTokenRequest, users::RefreshTokenResponse>(refreshToken);
    r[P(us, "CreateUser")] = typed<users::CreateUserRequest, users::User>(createUser);
    r[P(us, "UpdateUser")] = typed<users::UpdateUserRequest, users::User>(updateUser);
    // The shared archive operation does not know about roles, so it is wrapped in the
    // administrator check. It is captured by value because the registered handler outlives this
    // function.
    const Handler archive = archiveOp("users", "ids");
    r[P(us, "ArchiveUsers")] = [archive](Call& call, const Message& request, Message* response) {
        if (!mayManageUsers(call))
            return notAllowed();
        return archive(call, request, response);
    };
}

} // namespace olp::sim
