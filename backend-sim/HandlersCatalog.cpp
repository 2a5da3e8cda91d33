// Accounts, help, users and sign-in, the product catalogue with placements and
// stock, vendors and purchasing, reports and report runs.
#include <algorithm>
#include <set>

#include "Calendar.h"
#include "Handlers.h"

#include "accounts.pb.h"
#include "help.pb.h"
#include "locations.pb.h"
#include "products.pb.h"
#include "report_generator.pb.h"
#include "reports.pb.h"
#include "users.pb.h"
#include "vendors.pb.h"

namespace olp::sim {

namespace {

// Shared by getAuthToken and refreshToken, so a client meets one gRPC code, UNAUTHENTICATED,
// whether a password or a refresh token was turned down; the text alone tells the cases apart.
grpc::Status unauthenticated(const std::string& message)
{
    return grpc::Status(grpc::StatusCode::UNAUTHENTICATED, message);
}

// ---- Accounts ----

grpc::Status getAccount(Call& call, const accounts::Empty&, accounts::Account* out)
{
    auto rows = call.store().table("account").all();
    // The account table is used as a single-row table: this handler, upsertAccount and
    // getAuthToken all work on its first row and ignore the rest. Nothing here creates that row,
    // so an empty table is reported as not found.
    if (rows.empty())
        return notFound("The account has no record");
    out->CopyFrom(*rows.front());
    return grpc::Status::OK;
}

// Replaces the one account row with the message from the request. Apart from id, code, the two
// timestamps and the tags, the request's content is stored as it came, so a field the caller
// leaves out is lost rather than kept. Every check returns before put, which means a refused
// request leaves the stored row as it was.
grpc::Status upsertAccount(Call& call, const accounts::UpsertAccountRequest& req, accounts::Account* out)
{
    if (!req.has_account())
        return invalid("The request carries no account");
    Table& t = call.store().table("account");
    auto rows = t.all();
    if (rows.empty())
        return notFound("The account has no record");
    const auto& stored = static_cast<const accounts::Account&>(*rows.front());
    const accounts::Account& in = req.account();
    // An id is optional, but one that is sent must match the stored row; it serves as a check that
    // the caller is editing the account it believes it is.
    if (in.has_id() && in.id() != stored.id())
        return invalid("Account " + std::to_string(in.id()) + " is not the signed-in account");
    if (in.statement_email_body().size() > 1000)
        return invalid("The statement note has more than 1000 characters");
    // Work goes on in a copy because the tag loop below can still refuse the request halfway
    // through.
    auto next = std::make_unique<accounts::Account>(in);
    // The id and code belong to the stored row and override whatever the request holds. The code
    // matters beyond this handler: getAuthToken compares it with the account code typed at
    // sign-in.
    next->set_id(stored.id());
    next->set_code(stored.code());
    *next->mutable_created_at() = stored.created_at();
    next->mutable_updated_at()->set_seconds(call.now());
    // The tag list is rebuilt from the request, read through in, which this clear does not touch.
    // A stored tag disappears both when it is sent with do_delete and when it is simply not sent,
    // so callers must send every tag they want to keep.
    next->clear_tags();
    for (const auto& tag : in.tags()) {
        if (tag.do_delete())
            continue;
        if (tag.name().empty())
            return invalid("A tag has no name");
        auto* t2 = next->add_tags();
        *t2 = tag;
        // A tag without a positive id is new and draws one from the store's "accounts.Tag"
        // sequence; tags that come with an id keep it, so references to them stay valid.
        if (!tag.has_id() || tag.id() <= 0)
            t2->set_id(static_cast<int>(call.store().allocate("accounts.Tag")));
    }
    *out = *next;
    // The response is filled before this line because the move hands the message to the table and
    // leaves next empty.
    t.put(std::move(next));
    return grpc::Status::OK;
}

// Replaces the whole reason code table with the list sent. Codes missing from the request are gone
// afterwards, and an empty list empties the table. A code that survives keeps its first
// created_at, while updated_at becomes now for every row.
grpc::Status pushReasonCodes(Call& call, const accounts::PushReasonCodesRequest& req, accounts::Empty*)
{
    Table& t = call.store().table("reason_codes");
    // Blank and repeated codes are refused in a pass of their own, before the first erase, so a
    // bad list cannot leave the table half replaced. The code is the row's key in this table, and
    // a repeat would collide with the earlier entry.
    std::set<std::string> seen;
    for (const auto& rc : req.reason_codes()) {
        if (rc.code().empty())
            return invalid("A reason code has no code");
        if (!seen.insert(rc.code()).second)
            return invalid("The reason code \"" + rc.code().substr(0, 64) + "\" is given twice");
    }
    // Creation times by code, saved while the old rows are being erased, since the new rows are
    // built only after all old ones are gone. If A was created at 100 and the push at 500 sends A
    // and B, A is stored with 100 and B with 500.
    std::map<std::string, std::int64_t> created;
    for (const Message* m : t.all()) {
        // The time has to be read before the erase on the next line, after which m must not be
        // used.
        created[strOf(*m, "code")] = tsOf(*m, "created_at");
        t.erase(strOf(*m, "code"));
    }
    for (const auto& rc : req.reason_codes()) {
        auto next = std::make_unique<accounts::ReasonCode>(rc);
        auto it = created.find(rc.code());
        // Any created_at sent by the client is overwritten, with the saved time for a known code
        // and with now for a new one.
        next->mutable_created_at()->set_seconds(it != created.end() ? it->second : call.now());
        next->mutable_updated_at()->set_seconds(call.now());
        t.put(std::move(next));
    }
    return grpc::Status::OK;
}

// ---- Sign-in and users ----

grpc::Status answerToken(Call& call, const users::User& user, std::string* token)
{
    // The claims are a snapshot of the user at this moment. A later change of name or roles does
    // not alter a token already issued; it shows in the next token, which refreshToken builds from
    // the current record.
    Auth::Claims c;
    c.userName = user.name();
    c.userId = user.id();
    c.accountId = call.env.accountId();
    c.roles.assign(user.roles().begin(), user.roles().end());
    // The expiry is an absolute time in seconds, counted from the call's clock: at now 1000 with a
    // lifetime of 3600 the token carries 4600.
    c.expiresAt = call.now() + call.env.tokenLifetimeSeconds;
    *token = call.env.auth.issueToken(c);
    return grpc::Status::OK;
}

// The hash that a refused sign-in is checked against when the account, the user or the
// user's password is unknown: the same work as for a known user, so that the time of a
// refusal tells nothing about which e-mails exist.
const std::string& standInPasswordHash()
{
    // A function-local static is computed on first use and then shared; C++ guarantees that
    // concurrent first calls compute it once. The first use comes from inside outsideStoreLock in
    // getAuthToken, so even that hashing does not hold the store.
    static const std::string hash = Auth::hashPassword("no such user");
    return hash;
}

// Runs in three steps: find the user and copy the hash under the store lock, verify the password
// with the lock released, then look everything up again under the lock before issuing tokens.
// Pointers into the store must not be carried from the first step to the third. A userId of 0
// means that no candidate was found, and that case still goes through a full verification.
grpc::Status getAuthToken(Call& call, const users::GetAuthTokenRequest& req, users::GetAuthTokenResponse* out)
{
    if (req.account_code().empty() || req.email().empty() || req.password().empty())
        return invalid("Give the account code, the e-mail or user name, and the password");
    // One text serves every refusal below, so the answer does not reveal whether the account, the
    // user or the password was wrong.
    const std::string refused = "Unknown account, user or password";
    // Who signs in, read under the store's lock; the hash is checked without it.
    int userId = 0;
    // Held as a copy, not a reference, because the credentials entry may be changed or removed
    // while the lock is released.
    std::string storedHash;
    {
        const auto* account = static_cast<const accounts::Account*>(
            call.store().table("account").all().empty() ? nullptr : call.store().table("account").all().front());
        const std::string who = lowerText(req.email());
        const users::User* found = nullptr;
        if (account && lowerText(account->code()) == lowerText(req.account_code())) {
            for (const Message* m : call.store().table("users").all()) {
                const auto& u = static_cast<const users::User&>(*m);
                // E-mails and password hashes live in env.credentials, keyed by user id, and not
                // in the user record. A user may have no entry there; the name can still match,
                // but sign-in then fails for want of a hash.
                auto cred = call.env.credentials.find(u.id());
                const bool byEmail = cred != call.env.credentials.end() && !cred->second.email.empty()
                    && lowerText(cred->second.email) == who;
                // What was typed may be an e-mail or a user name, compared without regard to case.
                // The first match in table order wins.
                if (byEmail || lowerText(u.name()) == who) {
                    found = &u;
                    break;
                }
            }
        }
        // An active field that is not set counts as active; only an explicit false shuts the user
        // out. The same test is repeated after the lock is taken again and in refreshToken, and
        // the three must agree.
        if (found && !(found->has_active() && !found->active())) {
            auto cred = call.env.credentials.find(found->id());
            // An entry whose text is not a password hash leaves userId at 0, so it is refused by
            // the same path as an unknown user instead of being handed to verifyPassword.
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
    // The refresh token is tied to the user id only, not to roles or name; refreshToken looks up
    // the rest when it is used.
    out->set_refresh_token(call.env.auth.issueRefreshToken(user->id()));
    out->set_user_id(user->id());
    out->set_default_email(cred->second.email);
    return grpc::Status::OK;
}

// Trades a refresh token for a new access token. The user is read again from the table, so current
// roles go into the token and a deactivated or deleted user is refused even though the refresh
// token itself is still known. The response holds no new refresh token; the client goes on using
// the one it has.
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

// Names must be unique without regard to case, because getAuthToken matches them that way. Only
// users with active set to true block a name, so a deactivated user's name can be taken again.
// updateUser passes the user's own id as exceptId so that saving an unchanged name succeeds;
// createUser passes 0.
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
    std::string hash;
    call.outsideStoreLock([&] { hash = Auth::hashPassword(password); });
    return hash;
}

grpc::Status createUser(Call& call, const users::CreateUserRequest& req, users::User* out)
{
    if (req.has_password() && req.password().empty())
        return invalid("The password must not be empty");
    // Hashing comes before the name check on purpose. It releases the store lock, and if the check
    // came first another call could take the same name between the check and the insert.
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
    // The record moves into the store, so user is empty afterwards; stored points to the saved
    // version, which is where the response and the credentials key get the id.
    if (grpc::Status st = storeRecord(call, call.store().table("users"), std::move(user), nullptr, &stored); !st.ok())
        return st;
    out->CopyFrom(*stored);
    // Written last because the id is known only once the record is stored. When no password was
    // sent the hash is blank, and updateUser can fill it in later.
    call.env.credentials[out->id()] = SeedUserRecord{"", hash};
    return grpc::Status::OK;
}

grpc::Status updateUser(Call& call, const users::UpdateUserRequest& req, users::User* out)
{
    if (req.has_password() && req.password().empty())
        return invalid("The password must not be empty");
    // Done before editId for the same reason as in createUser, and also because a record pointer
    // taken earlier could be stale once the lock had been released and taken again.
    const std::string hash = req.has_password() ? hashOutsideStoreLock(call, req.password()) : std::string();
    Table& t = call.store().table("users");
    auto* user = static_cast<users::User*>(t.editId(req.id()));
    if (!user)
        return notFound("No user " + std::to_string(req.id()));
    if (grpc::Status st = checkUserName(call, req.name(), req.id()); !st.ok())
        return st;
    if (req.has_password() && req.password().empty())
        return invalid("The password must not be empty");
    user->set_name(req.name());
    // Roles are replaced as a whole, so the request must list every role the user is to keep.
    user->clear_roles();
    for (const auto& r : req.roles())
        user->add_roles(r);
    // A route id of 0 or less means no route and clears the stored one, whereas in createUser it
    // just leaves the field unset.
    if (req.route_id() > 0)
        user->set_route_id(req.route_id());
    else
        user->clear_route_id();
    user->set_notify_all_service_calls(req.notify_all_service_calls());
    user->mutable_updated_at()->set_seconds(call.now());
    // Without a password in the request the old hash stays in force. For a user who had no
    // credentials entry, the subscript creates one.
    if (req.has_password())
        call.env.credentials[user->id()].passwordHash = hash;
    out->CopyFrom(*user);
    return grpc::Status::OK;
}

// ---- Help ----

grpc::Status getEntry(Call& call, const help::GetEntryRequest& req, help::GetEntryResponse* out)
{
    if (req.key().empty())
        return invalid("Give the help key");
    // An unknown key is not an error: the answer is OK with entry unset, and the client has to
    // test for its presence.
    if (const Message* m = call.store().table("help_entries").find(req.key()))
        out->mutable_entry()->CopyFrom(*m);
    return grpc::Status::OK;
}

// ---- Products ----

const products::Product* productOf(const Store& store, std::int64_t id)
{
    return static_cast<const products::Product*>(store.table("products").findId(id));
}

// Flattens the inventories table into one entry per matching line, with the location's id written
// into each. A SKU that sits in two positions of one location gives two entries, so callers that
// want totals must add them up, as getProductStock does. An empty set selects nothing.
std::vector<products::InventoryProduct> inventoryLines(const Store& store, const std::set<int>& skus)
{
    std::vector<products::InventoryProduct> out;
    store.table("inventories").forEach([&](const Message& m) {
        const auto& loc = static_cast<const locations::LocationV3&>(m);
        for (const auto& line : loc.inventory()) {
            if (!skus.count(line.sku_id()))
                continue;
            products::InventoryProduct ip;
            ip.set_sku_id(line.sku_id());
            ip.set_sku_location_id(loc.sku_location_id());
            ip.set_current_amount(line.amount());
            ip.set_price(line.price());
            out.push_back(ip);
        }
    });
    return out;
}

// Tells customer-facing locations from the others, such as warehouses. The kind comes from the
// location record, not from the inventory record, and an unknown location counts as not being a
// point of sale.
bool isPointOfSale(const Store& store, std::int64_t skuLocationId)
{
    const Message* loc = locationOf(store, skuLocationId);
    return loc && lowerText(strOf(*loc, "kind")) == "pointofsale";
}

grpc::Status checkSku(const Store& store, int skuId)
{
    // The index over all products is built afresh on each call. That is fine for a single check;
    // code that tests many SKUs at once should build it once, as archiveProductSkus does.
    auto idx = skuIndex(store);
    if (!idx.count(skuId))
        return notFound("No SKU " + std::to_string(skuId));
    return grpc::Status::OK;
}

// Lists inventory lines at points of sale. Both filters are optional and an empty one lets
// everything through, which is the opposite of inventoryLines, where an empty SKU set yields
// nothing. Warehouse lines are left out even when their location is asked for by id.
grpc::Status placements(Call& call, const products::PlacementsRequest& req, products::PlacementsResponse* out)
{
    const std::set<int> skus(req.sku_ids().begin(), req.sku_ids().end());
    const std::set<int> places(req.sku_location_ids().begin(), req.sku_location_ids().end());
    call.store().table("inventories").forEach([&](const Message& m) {
        const auto& loc = static_cast<const locations::LocationV3&>(m);
        if (!places.empty() && !places.count(loc.sku_location_id()))
            return;
        if (!isPointOfSale(call.store(), loc.sku_location_id()))
            return;
        for (const auto& line : loc.inventory()) {
            if (!skus.empty() && !skus.count(line.sku_id()))
                continue;
            auto* p = out->add_placements();
            p->set_sku_id(line.sku_id());
            p->set_sku_location_id(loc.sku_location_id());
            p->set_price(line.price());
            p->set_par(line.par());
            p->set_capacity(line.capacity());
            p->set_ident(line.position());
            if (line.has_restock())
                p->set_restock(line.restock().value());
            // The line's own SKU is reported both as the placement's SKU and as the current one;
            // amounts and SKU ids here are wrapped values, so a client can tell a zero from an
            // absent value.
            p->mutable_current_sku_id()->set_value(line.sku_id());
            p->mutable_current_amount()->set_value(line.amount());
        }
    });
    return grpc::Status::OK;
}

grpc::Status inventoryProducts(Call& call, const products::InventoryProductsRequest& req,
    products::InventoryProductsResponse* out)
{
    for (auto& ip : inventoryLines(call.store(), std::set<int>(req.sku_ids().begin(), req.sku_ids().end())))
        *out->add_inventories() = ip;
    return grpc::Status::OK;
}

// Adds one inventory line per placement. All placements are checked before the first is added, so
// one bad entry refuses the whole request with nothing written. An existing line with the same SKU
// is not looked for; a second line is appended next to it.
grpc::Status globalProductAdd(Call& call, const products::GlobalProductAddRequest& req, products::Empty*)
{
    if (req.placements().empty())
        return invalid("Give the placements to add");
    for (const auto& p : req.placements()) {
        if (!locationOf(call.store(), p.sku_location_id()))
            return notFound("No location " + std::to_string(p.sku_location_id()));
        if (grpc::Status st = checkSku(call.store(), p.sku_id()); !st.ok())
            return st;
        if (p.price() < 0 || p.capacity() < 0 || p.restock() < 0)
            return invalid("Prices, capacities and restock levels must not be negative");
    }
    for (const auto& p : req.placements()) {
        auto* inv = static_cast<locations::LocationV3*>(editInventory(call.store(), p.sku_location_id()));
        auto* line = inv->add_inventory();
        line->set_sku_id(p.sku_id());
        line->set_price(p.price());
        // Par falls back to the capacity, meaning fill it up, and position to the SKU id. A
        // placement of SKU 42 with capacity 8 and neither par nor ident gets par 8 and position
        // "42".
        line->set_par(p.has_par() ? p.par() : p.capacity());
        line->set_capacity(p.capacity());
        line->set_position(p.ident().empty() ? std::to_string(p.sku_id()) : p.ident());
        // A new placement starts empty; stock has to arrive by another route, and until then
        // purchaseRecommendations sees the full par as missing.
        line->set_amount(0);
        if (p.has_restock())
            line->mutable_restock()->set_value(p.restock());
    }
    return grpc::Status::OK;
}

// Swaps one SKU for another on every matching line of the given locations. Price, par, capacity
// and the amount on hand stay on the line, so the old count now stands under the new SKU.
// Locations that do not hold the old SKU are left alone without an error.
grpc::Status globalProductChange(Call& call, const products::GlobalProductChangeRequest& req, products::Empty*)
{
    if (grpc::Status st = checkSku(call.store(), req.new_sku_id()); !st.ok())
        return st;
    for (int loc : req.sku_location_ids()) {
        if (!locationOf(call.store(), loc))
            return notFound("No location " + std::to_string(loc));
        auto* inv = static_cast<locations::LocationV3*>(editInventory(call.store(), loc));
        for (auto& line : *inv->mutable_inventory()) {
            if (line.sku_id() != req.old_sku_id())
                continue;
            // The order matters: the old id must be saved before the next line overwrites it.
            line.set_previous_sku_id(line.sku_id());
            line.set_sku_id(req.new_sku_id());
        }
    }
    return grpc::Status::OK;
}

// Sets the price on every line of the SKU in the listed locations, whatever its position;
// globalPlacementChange is the one that can single out a position. Zero is an accepted price.
grpc::Status productPriceChange(Call& call, const products::ProductPriceChangeRequest& req, products::Empty*)
{
    if (req.new_price() < 0)
        return invalid("The new price must not be negative");
    for (int loc : req.sku_location_ids()) {
        if (!locationOf(call.store(), loc))
            return notFound("No location " + std::to_string(loc));
        auto* inv = static_cast<locations::LocationV3*>(editInventory(call.store(), loc));
        for (auto& line : *inv->mutable_inventory())
            if (line.sku_id() == req.sku_id())
                line.set_price(req.new_price());
    }
    return grpc::Status::OK;
}

grpc::Status globalPlacementChange(Call& call, const products::GlobalProductPlacementChangeRequest& req, products::Empty*)
{
    for (const auto& p : req.placements()) {
        if (!locationOf(call.store(), p.sku_location_id()))
            return notFound("No location " + std::to_string(p.sku_location_id()));
        if (p.price() < 0)
            return invalid("Prices must not be negative");
        auto* inv = static_cast<locations::LocationV3*>(editInventory(call.store(), p.sku_location_id()));
        for (auto& line : *inv->mutable_inventory()) {
            // An ident narrows the change to one position; without it every line of that SKU in
            // the location changes. With SKU 42 in positions A1 and A2, ident "A2" touches one
            // line and an empty ident touches both.
            if (line.sku_id() != p.sku_id() || (!p.ident().empty() && line.position() != p.ident()))
                continue;
            // The price is written on every match, even when the request left it at 0, while par
            // and capacity change only if they were sent.
            line.set_price(p.price());
            if (p.has_par())
                line.set_par(p.par());
            if (p.has_capacity())
                line.set_capacity(p.capacity());
        }
    }
    return grpc::Status::OK;
}

grpc::Status getProduct(Call& call, const products::GetProductRequest& req, products::ProductWithImage* out)
{
    const auto* p = productOf(call.store(), req.id());
    if (!p)
        return notFound("No product " + std::to_string(req.id()));
    *out->mutable_product() = *p;
    // A product whose image id leads to no image is still returned, with product_image left unset.
    if (const Message* img = call.store().table("product_images").findId(p->product_image_id()))
        out->mutable_product_image()->CopyFrom(*img);
    return grpc::Status::OK;
}

grpc::Status archiveProductSkus(Call& call, const products::ArchiveProductSkusRequest& req, products::Empty*)
{
    if (req.sku_ids().empty())
        return invalid("Give the SKUs to archive");
    // Built once and used twice: first to refuse the whole request if any SKU is unknown, then to
    // get from each SKU to the product that holds it. Because of the first pass, the subscript in
    // the second cannot insert an empty entry.
    auto idx = skuIndex(call.store());
    for (int sku : req.sku_ids())
        if (!idx.count(sku))
            return notFound("No SKU " + std::to_string(sku));
    for (int sku : req.sku_ids()) {
        auto* p = static_cast<products::Product*>(call.store().table("products").editId(idx[sku].productId));
        for (auto& s : *p->mutable_skus()) {
            if (s.id() != sku)
                continue;
            // The SKU stays in its product, marked inactive with a time, so records that refer to
            // its id still resolve. The product's own active flag does not change, even when its
            // last SKU is archived.
            s.set_active(false);
            s.mutable_archived_at()->set_seconds(call.now());
        }
        p->mutable_updated_at()->set_seconds(call.now());
    }
    return grpc::Status::OK;
}

grpc::Status assignProductImage(Call& call, const products::AssignProductImageRequest& req, products::Empty*)
{
    auto* p = static_cast<products::Product*>(call.store().table("products").editId(req.id()));
    if (!p)
        return notFound("No product " + std::to_string(req.id()));
    // An image id of 0 is let through without a lookup and serves to detach the current image.
    if (req.product_image_id() != 0 && !call.store().table("product_images").findId(req.product_image_id()))
        return notFound("No product image " + std::to_string(req.product_image_id()));
    p->set_product_image_id(req.product_image_id());
    p->mutable_updated_at()->set_seconds(call.now());
    return grpc::Status::OK;
}

// Renames or clears a product's kind, which the error text calls the prekit zone, across the whole
// catalogue. The match is exact, including case. Leaving out new_kind clears the field, while
// sending it as an empty string stores an empty value. The ids of the changed products go back to
// the caller.
grpc::Status replaceProductKind(Call& call, const products::ReplaceProductKindRequest& req,
    products::ReplaceProductKindResponse* out)
{
    if (req.old_kind().empty())
        return invalid("Give the prekit zone to replace");
    Table& t = call.store().table("products");
    for (const Message* m : t.all()) {
        const auto& p = static_cast<const products::Product&>(*m);
        if (p.kind() != req.old_kind())
            continue;
        auto* e = static_cast<products::Product*>(t.editId(p.id()));
        if (req.has_new_kind())
            e->set_kind(req.new_kind());
        else
            e->clear_kind();
        e->mutable_updated_at()->set_seconds(call.now());
        out->add_changed_product_ids(p.id());
    }
    return grpc::Status::OK;
}

// Reduces a title to lower-case letters and digits so that spacing and punctuation do not hide a
// duplicate: "Trail Mix, 2 oz" and "trail-mix 2oz" both become "trailmix2oz". A title with no such
// characters gives an empty key, which mergeCandidates skips.
std::string normalTitle(const std::string& title)
{
    std::string out;
    // The loop variable is unsigned char because std::isalnum and std::tolower have undefined
    // behaviour for negative values, which a plain char may hold for non-ASCII bytes.
    for (unsigned char c : title)
        if (std::isalnum(c))
            out.push_back(static_cast<char>(std::tolower(c)));
    return out;
}

// Groups active products by normalTitle and proposes each group of two or more for merging. It
// changes nothing; the ids it returns have the form that mergeProducts takes.
grpc::Status mergeCandidates(Call& call, const products::Empty&, products::MergeCandidatesResponse* out)
{
    std::map<std::string, std::vector<int>> byTitle;
    // Keys in order of first appearance, kept next to the map so that the candidates come out in
    // table order and not sorted by title.
    std::vector<std::string> order;
    call.store().table("products").forEach([&](const Message& m) {
        const auto& p = static_cast<const products::Product&>(m);
        if (p.has_active() && !p.active())
            return;
        const std::string key = normalTitle(p.title());
        if (key.empty())
            return;
        if (!byTitle.count(key))
            order.push_back(key);
        byTitle[key].push_back(p.id());
    });
    for (const auto& key : order) {
        const auto& ids = byTitle[key];
        if (ids.size() < 2)
            continue;
        auto* c = out->add_candidates();
        // The lowest id is proposed as the one to keep. A group with ids 7, 3 and 9 gives product
        // 3 with duplicates 7 and 9.
        c->set_product_id(*std::min_element(ids.begin(), ids.end()));
        for (int id : ids)
            if (id != c->product_id())
                c->add_duplicate_ids(id);
    }
    return grpc::Status::OK;
}

// Folds the duplicates into one product. Their SKUs move over with their ids unchanged, so
// inventory lines, receipts and orders that refer to a SKU need no update; vendor products refer
// to the product id and are redirected at the end. The duplicates remain in the table as inactive,
// archived products without SKUs.
grpc::Status mergeProducts(Call& call, const products::MergeProductsRequest& req, products::MergeProductsResponse*)
{
    Table& t = call.store().table("products");
    if (!t.findId(req.product_id()))
        return notFound("No product " + std::to_string(req.product_id()));
    if (req.duplicate_ids().empty())
        return invalid("Give the duplicates to merge");
    // All ids are checked before the first edit. Merging a product into itself must be refused,
    // because the loop below would append to the list it is reading and then clear it.
    for (int id : req.duplicate_ids()) {
        if (id == req.product_id())
            return invalid("A product cannot be merged into itself");
        if (!t.findId(id))
            return notFound("No product " + std::to_string(id));
    }
    auto* keep = static_cast<products::Product*>(t.editId(req.product_id()));
    for (int id : req.duplicate_ids()) {
        auto* dup = static_cast<products::Product*>(t.editId(id));
        for (const auto& sku : dup->skus()) {
            auto* moved = keep->add_skus();
            *moved = sku;
            // The moved SKUs give up all default flags, so the kept product's own defaults are not
            // joined by rivals. A flag that only a duplicate's SKU carried is therefore not passed
            // on.
            moved->set_default_for_vending(false);
            moved->set_default_for_delivery(false);
            moved->set_default_for_micromarket(false);
            moved->set_default_for_ordering(false);
            moved->set_default_for_food(false);
            moved->set_default_for_storage(false);
            moved->set_default_for_picking(false);
        }
        // Emptying the list keeps each SKU in exactly one product. It also makes an id that is
        // listed twice harmless, since the second pass finds nothing to move.
        dup->clear_skus();
        dup->set_active(false);
        dup->mutable_archived_at()->set_seconds(call.now());
        dup->mutable_updated_at()->set_seconds(call.now());
    }
    keep->mutable_updated_at()->set_seconds(call.now());
    Table& vp = call.store().table("vendor_products");
    for (const Message* m : vp.all()) {
        const auto& v = static_cast<const vendors::Product&>(*m);
        if (v.has_product_id()
            && std::find(req.duplicate_ids().begin(), req.duplicate_ids().end(), v.product_id().value()) != req.duplicate_ids().end())
            static_cast<vendors::Product*>(vp.editId(v.id()))->mutable_product_id()->set_value(req.product_id());
    }
    return grpc::Status::OK;
}

// Encodes an amount in cents as an unscaled integer plus a scale of 2, the integer as bytes with
// the most significant first. 300 cents is 0x012C, so the bytes are 01 2C and the value reads
// 3.00. Zero gives an empty byte string, and negative amounts are treated as zero.
products::BigDecimal centsDecimal(std::int64_t cents)
{
    products::BigDecimal d;
    d.set_scale(2);
    std::string bytes;
    std::uint64_t v = static_cast<std::uint64_t>(cents < 0 ? 0 : cents);
    while (v) {
        // The lowest byte is taken off first, so each further one goes in at the front to end up
        // in big-endian order.
        bytes.insert(bytes.begin(), static_cast<char>(v & 0xff));
        v >>= 8;
    }
    d.mutable_int_val()->set_value(bytes);
    return d;
}

// Builds the stock picture of one product over all its SKUs. A first pass over the inventory
// gathers prices and facings at points of sale and amounts per location; then every warehouse gets
// an item with its own receipts, purchase orders and transfers, cut down to this product's lines.
// Documents without such a line are dropped. The three tables are scanned once per warehouse.
grpc::Status getProductStock(Call& call, const products::GetProductStockRequest& req, products::GetProductStockResponse* out)
{
    const auto* p = productOf(call.store(), req.product_id());
    if (!p)
        return notFound("No product " + std::to_string(req.product_id()));
    std::set<int> skus;
    for (const auto& s : p->skus())
        skus.insert(s.id());
    auto* stock = out->mutable_product_stock();
    stock->set_default_price(p->price());
    int minPrice = 0, maxPrice = 0, facings = 0;
    std::map<int, int> amountByLocation;
    for (const auto& ip : inventoryLines(call.store(), skus)) {
        // Added up before the point-of-sale test, because the warehouse items further down need
        // the amounts of locations that this test skips.
        amountByLocation[ip.sku_location_id()] += static_cast<int>(ip.current_amount());
        if (!isPointOfSale(call.store(), ip.sku_location_id()))
            continue;
        ++facings;
        // Zero stands for no price yet, so the first facing sets the minimum instead of losing to
        // the initial 0. With no facings both prices stay 0.
        minPrice = minPrice == 0 ? ip.price() : std::min(minPrice, ip.price());
        maxPrice = std::max(maxPrice, ip.price());
    }
    stock->set_min_price(minPrice);
    stock->set_max_price(maxPrice);
    stock->set_facings(facings);
    call.store().table("locations").forEach([&](const Message& m) {
        const auto& loc = static_cast<const locations::Location&>(m);
        if (lowerText(loc.kind()) != "warehouse")
            return;
        auto* item = stock->add_warehouse_stock_items();
        item->set_warehouse_id(loc.warehouse().id());
        // The subscript yields 0 for a warehouse that holds none of the product, so such a
        // warehouse is still listed, with an amount of 0.
        item->set_amount(amountByLocation[loc.sku_location_id()]);
        if (p->has_cost())
            *item->mutable_cost() = p->cost();
        item->set_active(loc.warehouse().active());
        // Half the amount on hand, but at least 10: 40 in stock gives 20, and 12 gives 10.
        item->set_auto_par(std::max(10, item->amount() / 2));
        item->set_average_daily_sold_items(static_cast<float>(facings) * 0.8f);
        // Sales are estimated at 0.8 a day per facing, not taken from transactions. With 10
        // facings and 40 in stock that is 8 a day and 5 days of stock. Without facings the result
        // is set to 0, which avoids a division by zero.
        item->set_days_of_stock(facings > 0 ? static_cast<int>(item->amount() / (facings * 0.8)) : 0);
        item->set_purchase_order_shortage_rate(95);
        call.store().table("receipts").forEach([&](const Message& rm) {
            const auto& r = static_cast<const vendors::Receipt&>(rm);
            if (r.sku_location_id() != loc.sku_location_id())
                return;
            products::ProductStockReceipt sr;
            sr.set_receipt_id(r.id());
            sr.set_vendor_id(r.vendor_id());
            sr.set_date(r.effective_date());
            sr.set_status(r.status());
            for (const auto& ri : r.items()) {
                if (!skus.count(ri.sku_id()))
                    continue;
                auto* line = sr.add_items();
                line->set_sku_id(ri.sku_id());
                line->set_amount(ri.qty());
                *line->mutable_cost() = centsDecimal(ri.cost());
            }
            if (sr.items().empty())
                return;
            *item->add_receipts() = sr;
            // The latest date wins, and on equal dates the receipt that comes later in the table.
            // Dates are compared as text, so they must be written with the year first and with
            // fixed widths for this to follow the calendar.
            if (!item->has_last_receipt() || item->last_receipt().date() <= sr.date())
                *item->mutable_last_receipt() = sr;
        });
        call.store().table("purchase_orders").forEach([&](const Message& pm) {
            const auto& po = static_cast<const vendors::PurchaseOrder&>(pm);
            if (po.sku_location_id() != loc.sku_location_id())
                return;
            products::ProductStockPurchaseOrder sp;
            sp.set_purchase_order_id(po.id());
            sp.set_vendor_id(po.vendor_id());
            sp.set_order_date(po.order_date());
            sp.set_status(po.status());
            for (const auto& pi : po.items()) {
                if (!skus.count(pi.sku_id()))
                    continue;
                auto* line = sp.add_items();
                line->set_sku_id(pi.sku_id());
                line->set_amount(pi.qty());
                *line->mutable_cost() = centsDecimal(pi.price());
            }
            if (sp.items().empty())
                return;
            *item->add_purchase_orders() = sp;
            // Each open order overwrites the one before, so next_purchase ends up as the last
            // order in table order that is not completed, whatever its date.
            if (lowerText(po.status()) != "completed")
                *item->mutable_next_purchase() = sp;
        });
        call.store().table("inventory_transfers").forEach([&](const Message& tm) {
            const auto& tr = static_cast<const locations::InventoryTransfer&>(tm);
            // Direction is seen from this warehouse and decides both the peer and the sign: moving
            // 6 pieces from warehouse A to B shows as -6 with peer B under A, and as 6 with peer A
            // under B.
            const bool out_ = tr.src_sku_location_id() == loc.sku_location_id();
            if (!out_ && tr.dst_sku_location_id() != loc.sku_location_id())
                return;
            products::ProductStockTransfer st;
            st.set_inventory_transfer_id(tr.id());
            st.set_peer_sku_location_id(out_ ? tr.dst_sku_location_id() : tr.src_sku_location_id());
            st.set_date(dayText(dayValueAt(tr.created_at().seconds())));
            for (const auto& ti : tr.items()) {
                if (!skus.count(ti.sku_id()))
                    continue;
                auto* line = st.add_items();
                line->set_sku_id(ti.sku_id());
                line->set_amount(out_ ? -ti.amount() : ti.amount());
                *line->mutable_cost() = centsDecimal(static_cast<std::int64_t>(ti.cost().value() * 100 + 0.5));
            }
            if (!st.items().empty())
                *item->add_transfers() = st;
        });
    });
    return grpc::Status::OK;
}

// ---- Vendors and purchasing ----

grpc::Status preparePurchaseOrder(Call& call, const Message&, Message* rec, const Message*)
{
    auto* po = static_cast<vendors::PurchaseOrder*>(rec);
    if (po->vendor_id() != 0 && !call.store().table("vendors").findId(po->vendor_id()))
        return notFound("No vendor " + std::to_string(po->vendor_id()));
    if (po->status().empty())
        po->set_status("Draft");
    if (po->owner_id() == 0)
        po->set_owner_id(call.userId);
    if (!po->has_active())
        po->set_active(true);
    // The total is always worked out from the lines, and a total sent by the client is
    // overwritten. Three at 250 and two at 100 make 950. prepareReceipt copies this figure to
    // receipts of the order.
    int total = 0;
    for (const auto& i : po->items()) {
        if (i.qty() < 0)
            return invalid("Order quantities must not be negative");
        total += i.qty() * i.price();
    }
    po->set_total_price(total);
    return grpc::Status::OK;
}

// Hook for saving receipts. Besides totals and defaults it books the goods: when a receipt first
// becomes completed, its quantities are added to the inventory of its location and the linked
// purchase order is closed. The before argument, the record as it was, is what keeps a later save
// from booking again.
grpc::Status prepareReceipt(Call& call, const Message&, Message* rec, const Message* before)
{
    auto* r = static_cast<vendors::Receipt*>(rec);
    if (r->status().empty())
        r->set_status("Draft");
    int total = 0;
    for (const auto& i : r->items())
        total += i.qty() * i.cost();
    r->set_total_cost(total);
    if (r->purchase_order_id() != 0) {
        // The order is looked up on every save, ahead of any stock change, so a wrong order id is
        // refused before goods are booked. The completion step below relies on this when it edits
        // the same order.
        const auto* po = static_cast<const vendors::PurchaseOrder*>(call.store().table("purchase_orders").findId(r->purchase_order_id()));
        if (!po)
            return notFound("No purchase order " + std::to_string(r->purchase_order_id()));
        r->mutable_purchase_order_total_price()->set_value(po->total_price());
    } else {
        // Clears a figure left over from an order the receipt no longer refers to.
        r->clear_purchase_order_total_price();
    }
    const bool wasCompleted = before && lowerText(static_cast<const vendors::Receipt*>(before)->status()) == "completed";
    // Only the change to completed books stock. Saving a completed receipt again, even with other
    // quantities, leaves the inventory as it is; a receipt that is created as completed has no
    // before and is booked at once.
    if (lowerText(r->status()) == "completed" && !wasCompleted) {
        if (r->sku_location_id() == 0 || !locationOf(call.store(), r->sku_location_id()))
            return invalid("A receipt is completed into a warehouse");
        r->mutable_completed_at()->set_seconds(call.now());
        auto* inv = static_cast<locations::LocationV3*>(editInventory(call.store(), r->sku_location_id()));
        for (const auto& item : r->items()) {
            // A line without a SKU cannot be put into stock, but it still counts in the total cost
            // above.
            if (item.sku_id() == 0)
                continue;
            bool found = false;
            for (auto& line : *inv->mutable_inventory()) {
                if (line.sku_id() == item.sku_id()) {
                    // The quantity goes to the first line with that SKU and the search stops
                    // there, so a SKU held in two positions is not booked twice. With 5 on hand, a
                    // receipt of 12 gives 17.
                    line.set_amount(line.amount() + item.qty());
                    // Receipt costs are whole cents and inventory costs are currency units, so 125
                    // becomes 1.25. The latest receipt replaces the old cost; no average is
                    // formed.
                    line.set_cost(item.cost() / 100.0);
                    found = true;
                    break;
                }
            }
            if (!found) {
                // The first delivery of a SKU opens a line for it, with the SKU id as its
                // position, as globalProductAdd does by default. Par and price are not set here.
                auto* line = inv->add_inventory();
                line->set_sku_id(item.sku_id());
                line->set_amount(item.qty());
                line->set_position(std::to_string(item.sku_id()));
                line->set_cost(item.cost() / 100.0);
            }
        }
        if (r->purchase_order_id() != 0) {
            auto* po = static_cast<vendors::PurchaseOrder*>(call.store().table("purchase_orders").editId(r->purchase_order_id()));
            // Any completed receipt closes its order in full; received quantities are not compared
            // with the ordered ones. getProductStock then no longer shows the order as the next
            // purchase.
            po->set_status("Completed");
            po->mutable_updated_at()->set_seconds(call.now());
        }
    }
    return grpc::Status::OK;
}

grpc::Status purchaseRecommendations(Call& call, const vendors::ListPurchaseRecommendationsRequest& req,
    vendors::ListPurchaseRecommendationsResponse* out)
{
    if (!locationOf(call.store(), req.sku_location_id()))
        return notFound("No location " + std::to_string(req.sku_location_id()));
    const auto* inv = static_cast<const locations::LocationV3*>(call.store().table("inventories").findId(req.sku_location_id()));
    // A known location without an inventory record is not an error; there is just nothing to
    // recommend.
    if (!inv)
        return grpc::Status::OK;
    for (const auto& line : inv->inventory()) {
        // Only lines below par are recommended, with the gap as quantity: par 10 and amount 4 give
        // 6, and a negative amount of -2 gives 12. Each line is judged by itself, so a SKU in two
        // positions can appear twice.
        if (line.amount() >= line.par())
            continue;
        auto* item = out->add_purchase_recommendation_items();
        item->set_sku_id(line.sku_id());
        item->set_qty(line.par() - line.amount());
    }
    return grpc::Status::OK;
}

grpc::Status lastReceiptCosts(Call& call, const vendors::ListLastReceiptCostsRequest& req,
    vendors::ListLastReceiptCostsResponse* out)
{
    // Receipts carry a SKU location id while the request names a warehouse, so the id is
    // translated first. 0 is the answer for an unknown warehouse.
    const std::int64_t loc = skuLocationOfRecord(call.store(), "warehouse", req.warehouse_id());
    if (loc == 0)
        return notFound("No warehouse " + std::to_string(req.warehouse_id()));
    // For each SKU, the date and cost of the newest receipt line so far. As std::map is ordered,
    // the response comes out by ascending SKU id.
    std::map<int, std::pair<std::string, int>> last;
    call.store().table("receipts").forEach([&](const Message& m) {
        const auto& r = static_cast<const vendors::Receipt&>(m);
        if (r.sku_location_id() != loc)
            return;
        for (const auto& i : r.items()) {
            if (i.sku_id() == 0)
                continue;
            auto it = last.find(i.sku_id());
            // On equal dates the later receipt in the table replaces the earlier one, the same tie
            // rule as for last_receipt in getProductStock. The dates are compared as text here
            // too.
            if (it == last.end() || it->second.first <= r.effective_date())
                last[i.sku_id()] = {r.effective_date(), i.cost()};
        }
    });
    for (const auto& [sku, v] : last) {
        auto* c = out->add_last_receipt_costs();
        c->set_sku_id(sku);
        c->set_cost(v.second);
    }
    return grpc::Status::OK;
}

// ---- Reports ----

grpc::Status saveReportSnapshot(Call& call, const reports::SaveReportSnapshotRequest& req, reports::Empty*)
{
    if (!call.store().table("report_presets").findId(req.preset_id()))
        return notFound("No report preset " + std::to_string(req.preset_id()));
    auto s = std::make_unique<reports::ReportSnapshot>();
    s->set_preset_id(req.preset_id());
    s->set_description(req.description());
    s->set_data(req.data());
    // The owner is the calling user and cannot be chosen by the request. The preset is checked
    // first so that a snapshot cannot be stored for a preset that does not exist.
    s->set_owner_id(call.userId);
    return storeRecord(call, call.store().table("report_snapshots"), std::move(s), nullptr, nullptr);
}

grpc::Status generate(Call& call, const report_generator::GenerateRequest& req, report_generator::GenerateResponse* out)
{
    return call.env.reports.generate(call.store(), call.now(), req, out);
}

} // namespace

// Declared outside the unnamed namespace because it is defined in another source file; inside it,
// the name would be local to this one and the link would fail. It already takes plain messages, so
// it is registered without typed.
grpc::Status listProductTransactionsImpl(Call& call, const Message& req, Message* out);

// Fills the registry with one handler per service method. Functions with concrete message types go
// through typed, whose template arguments must match the function's request and response. Plain
// listings and saves use listOp and upsertOp with a table name and a small hook, so only the
// filter or the check is written here.
void registerCatalogHandlers(Registry& r)
{
    const char* acc = "accounts.AccountsService";
    r[P(acc, "GetAccount")] = typed<accounts::Empty, accounts::Account>(getAccount);
    r[P(acc, "UpsertAccount")] = typed<accounts::UpsertAccountRequest, accounts::Account>(upsertAccount);
    r[P(acc, "PushReasonCodes")] = typed<accounts::PushReasonCodesRequest, accounts::Empty>(pushReasonCodes);
    r[P(acc, "ListAuditLog")] = listOp("audit_logs", {"created_at", [](Call&, const Message& q, const Message& row) {
        const auto& req = static_cast<const accounts::ListAuditLogRequest&>(q);
        const auto& log = static_cast<const accounts::AuditLog&>(row);
        // Both ends of the time range are included and compared in whole seconds; an end that is
        // not set leaves that side open.
        if (req.has_timestamp_from() && log.created_at().seconds() < req.timestamp_from().seconds())
            return false;
        if (req.has_timestamp_to() && log.created_at().seconds() > req.timestamp_to().seconds())
            return false;
        // The value ALL has the same effect as sending no event at all.
        if (req.has_event() && req.event() != accounts::ALL && log.event() != req.event())
            return false;
        return true;
    }});

    r[P("help.HelpService", "GetEntry")] = typed<help::GetEntryRequest, help::GetEntryResponse>(getEntry);

    const char* us = "users.UsersService";
    r[P(us, "GetAuthToken")] = typed<users::GetAuthTokenRequest, users::GetAuthTokenResponse>(getAuthToken);
    r[P(us, "RefreshToken")] = typed<users::RefreshTokenRequest, users::RefreshTokenResponse>(refreshToken);
    r[P(us, "CreateUser")] = typed<users::CreateUserRequest, users::User>(createUser);
    r[P(us, "UpdateUser")] = typed<users::UpdateUserRequest, users::User>(updateUser);

    const char* pr = "products.ProductsService";
    r[P(pr, "ListProducts")] = listOp("products", {"", [](Call&, const Message& q, const Message& row) {
        const auto& req = static_cast<const products::ListProductsRequest&>(q);
        if (req.name().empty())
            return true;
        const auto& p = static_cast<const products::Product&>(row);
        const std::string want = lowerText(req.name());
        // The text may appear anywhere in the title or the code, in any case, so "mix" finds
        // "Trail Mix".
        return lowerText(p.title()).find(want) != std::string::npos || lowerText(p.code()).find(want) != std::string::npos;
    }});
    r[P(pr, "GetProduct")] = typed<products::GetProductRequest, products::ProductWithImage>(getProduct);
    r[P(pr, "UpsertProducts")] = upsertOp("products", {[](Call&, const Message&, Message* rec, const Message*) {
        auto* p = static_cast<products::Product*>(rec);
        if (p->title().empty())
            return invalid("A product has no title");
        if (p->price() < 0)
            return invalid("A product's price must not be negative");
        // Stock, orders and placements all refer to SKUs, so a product saved without one gets a
        // single "Each" unit, the default for vending, delivery, micromarket and ordering.
        if (p->skus().empty()) {
            auto* s = p->add_skus();
            s->set_unit_of_measure("Each");
            s->set_conversion_factor(1);
            s->set_default_for_vending(true);
            s->set_default_for_delivery(true);
            s->set_default_for_micromarket(true);
            s->set_default_for_ordering(true);
        }
        // Runs after the default SKU was added, so that one is made active here too. An active
        // flag already set to false is respected, which keeps archived SKUs archived, and a
        // missing or negative conversion factor becomes 1.
        for (auto& s : *p->mutable_skus()) {
            if (!s.has_active())
                s.set_active(true);
            if (s.conversion_factor() <= 0)
                s.set_conversion_factor(1);
        }
        return grpc::Status::OK;
    }});
    r[P(pr, "ArchiveProductSkus")] = typed<products::ArchiveProductSkusRequest, products::Empty>(archiveProductSkus);
    r[P(pr, "AssignProductImage")] = typed<products::AssignProductImageRequest, products::Empty>(assignProductImage);
    r[P(pr, "ReplaceProductKind")] = typed<products::ReplaceProductKindRequest, products::ReplaceProductKindResponse>(replaceProductKind);
    r[P(pr, "MergeCandidates")] = typed<products::Empty, products::MergeCandidatesResponse>(mergeCandidates);
    r[P(pr, "MergeProducts")] = typed<products::MergeProductsRequest, products::MergeProductsResponse>(mergeProducts);
    r[P(pr, "Placements")] = typed<products::PlacementsRequest, products::PlacementsResponse>(placements);
    r[P(pr, "InventoryProducts")] = typed<products::InventoryProductsRequest, products::InventoryProductsResponse>(inventoryProducts);
    r[P(pr, "GlobalProductAdd")] = typed<products::GlobalProductAddRequest, products::Empty>(globalProductAdd);
    r[P(pr, "GlobalProductChange")] = typed<products::GlobalProductChangeRequest, products::Empty>(globalProductChange);
    r[P(pr, "ProductPriceChange")] = typed<products::ProductPriceChangeRequest, products::Empty>(productPriceChange);
    r[P(pr, "GlobalProductPlacementChange")] =
        typed<products::GlobalProductPlacementChangeRequest, products::Empty>(globalPlacementChange);
    r[P(pr, "GetProductStock")] = typed<products::GetProductStockRequest, products::GetProductStockResponse>(getProductStock);
    r[P(pr, "ListProductTransactions")] = listProductTransactionsImpl;

    const char* ve = "vendors.VendorsService";
    r[P(ve, "UpsertPurchaseOrder")] = upsertOp("purchase_orders", {preparePurchaseOrder});
    r[P(ve, "UpsertReceipt")] = upsertOp("receipts", {prepareReceipt});
    r[P(ve, "ListPurchaseRecommendations")] =
        typed<vendors::ListPurchaseRecommendationsRequest, vendors::ListPurchaseRecommendationsResponse>(purchaseRecommendations);
    r[P(ve, "ListLastReceiptCosts")] =
        typed<vendors::ListLastReceiptCostsRequest, vendors::ListLastReceiptCostsResponse>(lastReceiptCosts);

    const char* rp = "reports.ReportsService";
    r[P(rp, "ListPresets")] = listOp("report_presets", {"", [](Call&, const Message& q, const Message& row) {
        // Special presets appear only when the request asks for them; the others are listed either
        // way.
        return static_cast<const reports::ListPresetsRequest&>(q).include_special()
            || !static_cast<const reports::FilterPreset&>(row).special();
    }});
    r[P(rp, "ListReportSnapshots")] = listOp("report_snapshots", {"", [](Call&, const Message& q, const Message& row) {
        // The preset id is a required filter in effect: there is no value that lists the snapshots
        // of all presets.
        return static_cast<const reports::ReportSnapshot&>(row).preset_id()
            == static_cast<const reports::ListReportSnapshotsRequest&>(q).filter_preset_id();
    }});
    r[P(rp, "SaveReportSnapshot")] = typed<reports::SaveReportSnapshotRequest, reports::Empty>(saveReportSnapshot);
    r[P("report_generator.ReportGeneratorService", "Generate")] =
        typed<report_generator::GenerateRequest, report_generator::GenerateResponse>(generate);
}

} // namespace olp::sim
