// What outlives a session: a bloc kept by a page after the sign-out, through the real
// channel to the stand-in backend. Once the session ends it follows none of the next
// account's caches and asks for none of its visits; listeners of the next session do.
#include "blocs/visits/VisitsBloc.h"
#include "clients/StorageClient.h"
#include "integration/support/ClientFixture.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

const std::string kSessionListVisits = "/visits.VisitsService/ListVisits";

bool loadEverything()
{
    bool loaded = false;
    Ridozudo::instance().loadData().then([&loaded](const rx::Unit&) { loaded = true; });
    return waitUntil([&loaded] { return loaded; });
}

} // namespace

class SessionEndTest : public ClientFixture {};

TEST_F(SessionEndTest, ABlocKeptPastItsSessionNeitherFollowsNorDownloadsForTheNextOne)
{
    ASSERT_NO_FATAL_FAILURE(signIn("admin"));
    ASSERT_TRUE(loadEverything());
    auto old = std::make_unique<VisitsBloc>(VisitsBackend::ridozudo(), std::make_shared<StorageClient>());
    ASSERT_TRUE(waitUntil([&] { return old->caches().defaultVisits().valueOr(nullptr) && !old->days().loading().value(); }));
    ASSERT_FALSE(old->caches().users().value()->empty());
    auto& r = Ridozudo::instance();
    EXPECT_TRUE(r.cachesForTests().users.hasListener());

    r.signOut();
    VevazizArar::instance().signOut();
    // The emptied caches reached the bloc before it stopped listening.
    EXPECT_TRUE(old->caches().users().value()->empty());
    EXPECT_TRUE(old->caches().routes().value()->empty());
    EXPECT_FALSE(r.cachesForTests().users.hasListener());
    EXPECT_FALSE(r.cachesForTests().routes.hasListener());
    EXPECT_FALSE(r.cachesForTests().visitsRefresh.hasListener());

    server().clearCalls();
    ASSERT_NO_FATAL_FAILURE(signIn("admin"));
    ASSERT_TRUE(loadEverything());
    r.cachesForTests().visitsRefresh.add(true);
    settle();
    EXPECT_TRUE(callsOf(kSessionListVisits).empty()) << "no listener of the ended session asks for visits";
    EXPECT_FALSE(r.users.value()->empty());
    EXPECT_TRUE(old->caches().users().value()->empty()) << "the old bloc does not follow the next account";

    // A bloc of the new session listens as usual.
    VisitsBloc fresh(VisitsBackend::ridozudo(), std::make_shared<StorageClient>());
    ASSERT_TRUE(waitUntil([&] { return fresh.caches().defaultVisits().valueOr(nullptr) && !fresh.days().loading().value(); }));
    EXPECT_FALSE(fresh.caches().users().value()->empty());
    EXPECT_FALSE(callsOf(kSessionListVisits).empty());
}

} // namespace OLP_TEST_FILE
