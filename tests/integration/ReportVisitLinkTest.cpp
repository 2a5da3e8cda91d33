// A visit cell of a report opens its visit: the full visit loads by id from the stand-in
// backend as a view model; an unknown id or a failed load gives none.
#include "blocs/visits/VisitsBloc.h"
#include "clients/StorageClient.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/UIVisit.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

class ReportVisitLinkTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        visits = std::make_unique<VisitsBloc>(VisitsBackend::ridozudo(), std::make_shared<StorageClient>());
    }
    void TearDown() override
    {
        visits.reset();
        FieldCallsFixture::TearDown();
    }
    std::unique_ptr<VisitsBloc> visits;
};

TEST_F(ReportVisitLinkTest, TheVisitOfACellLoadsByItsId)
{
    const auto found = await(visits->opening().uiVisitById(1));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->id, 1);

    EXPECT_EQ(await(visits->opening().uiVisitById(987654)), nullptr);

    server().failMethod("/visits.VisitsService/GetVisit", grpc::StatusCode::UNAVAILABLE, "visits are down");
    EXPECT_EQ(await(visits->opening().uiVisitById(1)), nullptr);
}

} // namespace OLP_TEST_FILE
