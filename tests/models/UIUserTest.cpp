/*
 * Checks that role texts, users, date ranges and account image names keep their meaning when read,
 * written, searched or combined. User tests read a message with a list of known routes, then write
 * the user back to see which fields survive. Date range tests build local times with userLocal and
 * compare both the instant and whether it is held in UTC or local time, because a range treats
 * those as different. The expected UTC texts need Chicago as the local time zone.
 */
#include <gtest/gtest.h>

#include "models/UIAccountImage.h"
#include "models/UIDateRange.h"
#include "models/UIEnums.h"
#include "models/UIRoute.h"
#include "models/UIUser.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

std::shared_ptr<UIRoute> route(int id, const QString& code)
{
    auto r = std::make_shared<UIRoute>();
    r->id = id;
    r->code = code;
    return r;
}

// Without a time this is local midnight, so userLocal(2023, 3, 1) stands for the start of that
// day.
QDateTime userLocal(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::LocalTime);
}

} // namespace

// --- Roles ------------------------------------------------------------------------------

TEST(UserRoles, FromWireTexts)
{
    // The text must match exactly. A capital letter, an empty text or the display form with
    // "UserRoles." in front gives no role.
    EXPECT_EQ(UserRole::getRoleFromString("ai_operator"), UserRoles::ai_operator);
    EXPECT_EQ(UserRole::getRoleFromString("truck"), UserRoles::truck);
    EXPECT_EQ(UserRole::getRoleFromString("Driver"), std::nullopt);
    EXPECT_EQ(UserRole::getRoleFromString(""), std::nullopt);
    EXPECT_EQ(UserRole::getRoleFromString("UserRoles.driver"), std::nullopt);

    // Unknown texts are left out without failing the rest. Order and repeats are kept, so the two
    // "driver" entries stay two, while "pilot" and "Admin" vanish.
    EXPECT_EQ(UserRole::getRolesFromList({"driver", "pilot", "driver", "Admin", "admin"}),
              (std::vector<UserRoles>{UserRoles::driver, UserRoles::driver, UserRoles::admin}));

    EXPECT_EQ(toString(UserRoles::superadmin), "UserRoles.superadmin");
    // Pins the position of the role, so inserting another one before truck fails here.
    EXPECT_EQ(enumIndex(UserRoles::truck), 10);
    // Every role's wire text reads back to it.
    for (UserRoles r : allUserRoles())
        EXPECT_EQ(UserRole::getRoleFromString(UserRole::toWire(r)), r);
}

// --- UIUser -------------------------------------------------------------------------------

TEST(UIUser, RoundTripKeepsRolesRouteAndLeavesActiveUnset)
{
    users::User m;
    m.set_id(42);
    m.set_name("Ann Driver");
    m.add_roles("driver");
    m.add_roles("Manager"); // names no role
    m.add_roles("ai_operator");
    m.set_route_id(7);
    // Both flags are set to false, the value an absent field would also read as. Only the has_
    // checks on the written message can tell whether they were sent.
    m.set_active(false);
    m.set_notify_all_service_calls(false);

    // The wanted route is second in the list, so picking the first one, or using the id 7 as a
    // position, would fail.
    const std::vector<std::shared_ptr<UIRoute>> routes{route(3, "R3"), route(7, "R7")};
    const UIUser u = UIUser::fromGrpc(m, routes);
    EXPECT_EQ(u.id, 42);
    EXPECT_EQ(u.name, "Ann Driver");
    EXPECT_EQ(u.roles, (std::vector<UserRoles>{UserRoles::driver, UserRoles::ai_operator}));
    EXPECT_EQ(u.route, routes[1]); // the same object, not a copy
    EXPECT_FALSE(u.active);
    EXPECT_FALSE(u.isActive());
    EXPECT_FALSE(u.notifyAllServiceCalls);

    const users::User back = u.toGrpc();
    EXPECT_EQ(back.id(), 42);
    EXPECT_EQ(back.name(), "Ann Driver");
    // Two roles are written, not three: the text that named no role was dropped on reading and
    // does not come back.
    ASSERT_EQ(back.roles_size(), 2);
    EXPECT_EQ(back.roles(0), "driver");
    EXPECT_EQ(back.roles(1), "ai_operator");
    EXPECT_EQ(back.route_id(), 7);
    // The notify flag is written even when false, but active is left out although the user is
    // inactive.
    EXPECT_TRUE(back.has_notify_all_service_calls());
    EXPECT_FALSE(back.notify_all_service_calls());
    EXPECT_FALSE(back.has_active());
}

TEST(UIUser, WithoutRouteOrRolesSendsNoRouteAndEmptyRoles)
{
    users::User m;
    m.set_id(5);
    m.add_roles("pilot");
    // A route id that is not in the list gives a user without a route, so the 99 is not written
    // back either.
    m.set_route_id(99); // no such route
    const UIUser u = UIUser::fromGrpc(m, {route(1, "R1")});
    EXPECT_EQ(u.route, nullptr);
    EXPECT_TRUE(u.roles.empty());
    const users::User back = u.toGrpc();
    EXPECT_FALSE(back.has_route_id());
    EXPECT_EQ(back.roles_size(), 0);

    // A user being created starts from the defaults.
    const UIUser fresh;
    EXPECT_EQ(fresh.id, 0);
    EXPECT_TRUE(fresh.active);
    EXPECT_TRUE(fresh.notifyAllServiceCalls);
    EXPECT_EQ(fresh.name, std::nullopt);
    // An absent name stays absent in the message instead of being sent as an empty text.
    EXPECT_FALSE(fresh.toGrpc().has_name());
}

TEST(UIUser, PasswordIsHeldUntilTakenAndNeverShown)
{
    UIUser u;
    u.name = QStringLiteral("Bob");
    u.roles = {UserRoles::admin};
    u.route = route(2, "North");
    u.password = QStringLiteral("s3cret-Pw");

    const QString text = u.toString();
    EXPECT_FALSE(text.contains("s3cret")) << text.toStdString();
    // The route is shown by its code alone, and the password has no place in the text, not even as
    // a hidden entry.
    EXPECT_EQ(text, "UIUser(id: 0, name: Bob, roles: [UserRoles.admin], route: North, active: true, notifyAllServiceCalls: true)");
    EXPECT_FALSE(QString::fromStdString(u.toGrpc().DebugString()).contains("s3cret"));

    // Taking the password also clears it, so a second call returns nothing and the same password
    // cannot be sent twice.
    EXPECT_EQ(u.takePassword(), "s3cret-Pw");
    EXPECT_EQ(u.password, std::nullopt);
    EXPECT_EQ(u.takePassword(), std::nullopt);

    u.password = QString(); // an empty password is not sent
    EXPECT_EQ(u.takePassword(), std::nullopt);
}

TEST(UIUser, SearchCategoriesAndArchivedChip)
{
    UIUser u;
    // The name holds curly quotes around Mac, and a plain "mac" must still find it.
    u.name = QString::fromUtf8("\u201CMac\u201D Smith");
    u.roles = {UserRoles::driver, UserRoles::warehouse};
    u.route = route(1, "Downtown");

    struct Case {
        const char* text;
        QStringList expected;
    };
    // One chip stands for a field however many hits it has. "o" is found in Downtown and in
    // warehouse but not in the name; "t" is found in Smith and Downtown but in neither role.
    const Case cases[] = {
        {"", {}},
        {"mac", {"User name"}},
        {"down", {"Route"}},
        {"house", {"Roles"}},
        {"r", {"Roles"}}, // "driver" and "warehouse": one hit
        {"o", {"Route", "Roles"}},
        {"t", {"User name", "Route"}},
        {"zzz", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(u.returnCategories(c.text, false), c.expected) << c.text;

    // The text occurs in the user's name, and a missing route must neither match nor cause a
    // failure.
    UIUser noRoute;
    noRoute.name = QStringLiteral("Route Manager");
    EXPECT_EQ(noRoute.returnCategories("route", true), QStringList{"User name"});

    const auto chips = u.defaultCategories();
    ASSERT_EQ(chips.size(), 1u);
    EXPECT_EQ(chips[0].name, "Archived");
    EXPECT_TRUE(chips[0].showHidden);
    UIUser archived;
    archived.active = false;
    // The chip selects inactive users: it keeps the archived one and turns away the active one.
    EXPECT_TRUE(chips[0].keeps(archived));
    EXPECT_FALSE(chips[0].keeps(u));
}

// --- UIDateRange ----------------------------------------------------------------------------

TEST(UIDateRange, JsonRoundTripWithAndWithoutEnd)
{
    UIDateRange r;
    r.start = userLocal(2023, 3, 1, 8, 30);
    r.end = userLocal(2023, 3, 5, 17);
    const Json json = r.toJson();
    // Times are written as milliseconds since the epoch, which do not record a time zone. Reading
    // them back gives local time, so the equality below holds because the range started out in
    // local time.
    EXPECT_EQ(json.dump(), QStringLiteral("{\"start\":%1,\"end\":%2}")
                               .arg(r.start.toMSecsSinceEpoch())
                               .arg(r.end->toMSecsSinceEpoch()));
    const auto back = UIDateRange::fromJson(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, r);
    EXPECT_EQ(back->start.timeSpec(), Qt::LocalTime);

    UIDateRange open;
    open.start = r.start;
    // An absent end is written as null instead of being left out; reading null gives an absent end
    // again.
    EXPECT_EQ(open.toJson().dump(), QStringLiteral("{\"start\":%1,\"end\":null}").arg(r.start.toMSecsSinceEpoch()));
    const auto openBack = UIDateRange::fromJson(open.toJson());
    ASSERT_TRUE(openBack);
    EXPECT_EQ(openBack->end, std::nullopt);
    EXPECT_EQ(*openBack, open);
    EXPECT_EQ(openBack->hash(), open.hash());
}

TEST(UIDateRange, MalformedJsonGivesNoRange)
{
    // Each text is valid JSON, so parsing succeeds and it is fromJson that must refuse it. A
    // fraction or a text is not accepted as a time, and a bad end rejects the whole range even
    // when the start is good.
    const char* texts[] = {
        "{}", "{\"start\":\"2023-03-01\"}", "{\"start\":1.5}", "{\"start\":1000,\"end\":\"x\"}", "[1,2]", "null",
    };
    for (const char* t : texts) {
        const auto json = Json::parse(QString::fromUtf8(t));
        ASSERT_TRUE(json) << t;
        EXPECT_EQ(UIDateRange::fromJson(*json), std::nullopt) << t;
    }
    // A missing end is allowed, unlike a missing start, and means the same as null.
    const auto missingEnd = UIDateRange::fromJson(*Json::parse(QStringLiteral("{\"start\":1000}")));
    ASSERT_TRUE(missingEnd);
    EXPECT_EQ(missingEnd->end, std::nullopt);
}

TEST(UIDateRange, FromPickedDaysSpansWholeLocalDaysHeldInUtc)
{
    // One day, with absent entries around it.
    const auto single = UIDateRange::fromListDateTime({std::nullopt, userLocal(2023, 3, 7, 15, 20), std::nullopt});
    ASSERT_TRUE(single);
    // QDateTime compares instants and ignores how they are held, so the UTC form needs its own
    // check.
    EXPECT_EQ(single->start.timeSpec(), Qt::UTC);
    EXPECT_EQ(single->start, userLocal(2023, 3, 7, 0, 0, 0));
    EXPECT_EQ(single->end, userLocal(2023, 3, 7, 23, 59, 59));
    EXPECT_EQ(single->start.toString(Qt::ISODate), "2023-03-07T06:00:00Z");

    // Across the change to daylight saving time (2023-03-12 in Chicago).
    const auto span = UIDateRange::fromListDateTime({userLocal(2023, 3, 10, 9), userLocal(2023, 3, 11), userLocal(2023, 3, 13, 22)});
    ASSERT_TRUE(span);
    // The offset changes inside the span. The first day starts at 06:00 UTC, six hours behind, but
    // the last ends at 04:59:59 UTC on the 14th, five hours behind. Using one offset for both ends
    // would be an hour off.
    EXPECT_EQ(span->start.toString(Qt::ISODate), "2023-03-10T06:00:00Z");
    EXPECT_EQ(span->end->toString(Qt::ISODate), "2023-03-14T04:59:59Z");
    EXPECT_EQ(span->toListDateTime(), (std::vector<std::optional<QDateTime>>{span->start, span->end}));

    // Without a single picked day there is no range.
    EXPECT_EQ(UIDateRange::fromListDateTime({}), std::nullopt);
    EXPECT_EQ(UIDateRange::fromListDateTime({std::nullopt}), std::nullopt);

    // The same instants held in local time are a different range.
    UIDateRange asLocal;
    asLocal.start = single->start.toLocalTime();
    asLocal.end = single->end->toLocalTime();
    EXPECT_FALSE(asLocal == *single);
}

TEST(UIDateRange, ExpandOnTakesEarlierStartAndLaterEnd)
{
    const auto range = [](QDateTime s, std::optional<QDateTime> e) {
        UIDateRange r;
        r.start = s;
        r.end = e;
        return r;
    };
    const UIDateRange a = range(userLocal(2023, 3, 1), userLocal(2023, 3, 10));
    const UIDateRange b = range(userLocal(2023, 3, 5), userLocal(2023, 3, 20));
    // The starts are 1 and 5 March and the ends 10 and 20 March, so the result runs from the 1st
    // to the 20th whichever range is asked.
    EXPECT_EQ(a.expandOn(b), range(userLocal(2023, 3, 1), userLocal(2023, 3, 20)));
    EXPECT_EQ(b.expandOn(a), range(userLocal(2023, 3, 1), userLocal(2023, 3, 20)));

    // Equal starts: the other range's (told apart here by its UTC kind).
    const UIDateRange utcTwin = range(userLocal(2023, 3, 1).toUTC(), userLocal(2023, 3, 2));
    const UIDateRange expanded = a.expandOn(utcTwin);
    EXPECT_EQ(expanded.start.timeSpec(), Qt::UTC);
    // The end is chosen apart from the start: the start came from the other range, but the 10th is
    // later than its 2nd, so this range's own end stays.
    EXPECT_EQ(expanded.end, userLocal(2023, 3, 10));

    // A range without an end is open: so is the result.
    const UIDateRange open = range(userLocal(2023, 3, 3), std::nullopt);
    EXPECT_EQ(a.expandOn(open).end, std::nullopt);
    EXPECT_EQ(open.expandOn(a).end, std::nullopt);
    EXPECT_EQ(open.expandOn(a).start, userLocal(2023, 3, 1));
}

// --- UIAccountImage ----------------------------------------------------------------------------

TEST(UIAccountImage, NewUploadAndAddress)
{
    test::TestPlatformScope platform;
    const UIAccountImage a = UIAccountImage::newUpload();
    const UIAccountImage b = UIAccountImage::newUpload();
    // A new name is a UUID in text form without braces: 32 hex digits and 4 hyphens make 36
    // characters.
    EXPECT_EQ(a.name.size(), 36);
    EXPECT_NE(a.name, b.name);
    EXPECT_EQ(a.file, std::nullopt);

    UIAccountImage img;
    img.name = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    // The base address may end with a slash or not; either way a single slash stands before
    // "static".
    EXPECT_EQ(img.urlS3("https://images.example.com/"),
              "https://images.example.com/static/0f8fad5b-d9cb-469f-a165-70867728950e.jpeg");
    EXPECT_EQ(img.urlS3("https://images.example.com"),
              "https://images.example.com/static/0f8fad5b-d9cb-469f-a165-70867728950e.jpeg");
}

} // namespace OLP_TEST_FILE
