// The pay-to half of the commissions bloc against the stand-in backend: the debounced list
// of the default period, a statement opened, saved for the first time (it takes the stored
// id), adjusted and saved again, and found in the history with its adjustment.
#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "integration/support/FieldCallsSupport.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {

// Both paths must match the service exactly: the first is used to count list loads, the second to
// make a save fail.
const std::string kPayTos = "/commissions_subsidies.CommissionsSubsidiesService/ListPayTos";
const std::string kDetails = "/commissions_subsidies.CommissionsSubsidiesService/PayToDetails";

// The debounce fires when the test says so.
struct HeldTimer : BlocTimer {
    // Points at the fixture's callback, which the timer does not own. Timers made for the same
    // fixture share this one slot.
    std::function<void()>* slot;
    explicit HeldTimer(std::function<void()>* s) : slot(s) {}
    // The delay is ignored, and a new start overwrites the waiting callback. A burst of starts
    // thus leaves one callback to fire, as a debounce would.
    void start(qint64, bool, std::function<void()> fired) override { *slot = std::move(fired); }
    void stop() override { *slot = nullptr; }
    bool isActive() const override { return static_cast<bool>(*slot); }
};

} // namespace

class PayToRoadsTest : public FieldCallsFixture {
protected:
    void SetUp() override
    {
        // An ASSERT in the base SetUp() leaves just that function. The wrapper stops this one too,
        // before it uses a fixture that is half ready.
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        auto& r = Ridozudo::instance();
        await(r.loadCommssionsSubsidies());
        await(r.loadProductsFamilies());
        await(r.loadSkuLocations());
        auto backend = CommissionSubsidyBackend::ridozudo();
        // The factory has to be replaced before the bloc is built from this backend, or the bloc
        // would start with real timers.
        backend.timers.makeTimer = [this]() -> std::unique_ptr<BlocTimer> { return std::make_unique<HeldTimer>(&fire); };
        bloc = std::make_unique<CommissionSubsidyBloc>(backend);
        // The products, poses and customers are fed as empty values, and the wait below shows that
        // the subsidies arrive all the same.
        bloc->inProductsById(std::make_shared<const OrderedMap<int, std::shared_ptr<UIProduct>>>());
        bloc->inPoses({});
        bloc->inCustomers({});
        ASSERT_TRUE(waitUntil([this] { return bloc->uiCommissionsSubsidies().hasValue(); }));
    }

    // Its ASSERTs leave just this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE. A timer
    // must be waiting when it is called.
    void loadList()
    {
        ASSERT_TRUE(fire);
        // The callback is copied before it runs, since it may start or stop the timer and so
        // overwrite fire while still executing.
        auto f = fire;
        f();
        ASSERT_TRUE(waitUntil([this] { return bloc->payTo().payToCustomers().value().has_value(); }));
    }

    // Declared before the bloc and so destroyed after it: the bloc's timers point here and may
    // still be stopped while the bloc goes away.
    std::function<void()> fire;
    std::unique_ptr<CommissionSubsidyBloc> bloc;
};

TEST_F(PayToRoadsTest, TheListLoadsOnceForABurstAndAStatementIsSavedAdjustedAndInTheHistory)
{
    bloc->payTo().reloadPayToData();
    bloc->payTo().setDefaultPayToRange();
    // Counted after both requests and before the timer fires, so the one extra call is the load
    // that the callback makes.
    const auto before = callsOf(kPayTos).size();
    ASSERT_NO_FATAL_FAILURE(loadList());
    EXPECT_EQ(callsOf(kPayTos).size(), before + 1);
    const auto list = *bloc->payTo().payToCustomers().value();
    ASSERT_FALSE(list.empty()) << "the demo has pay-to customers";

    bloc->payTo().selectPayToCustomer(list.front());
    ASSERT_TRUE(waitUntil([this] { return static_cast<bool>(bloc->payTo().aggregatedCommissions().valueOr(nullptr)); }));
    const auto open = bloc->payTo().aggregatedCommissions().valueOr(nullptr);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->statement.payToCustomerId, list.front().id);

    ASSERT_TRUE(await(bloc->payTo().saveCommissionPayment(open)));
    // The save writes the id into the very statement it was given. A missing id reads as 0 and
    // fails the check below.
    const int id = open->statement.id.value_or(0);
    EXPECT_GE(id, 1) << "the first save gives the stored id";

    // Parentheses mark a negative amount: "(5)" is stored as -5.0, as the history check shows. The
    // typed text has to be applied before the second save.
    bloc->payTo().updateAdjustment(QStringLiteral("(5)"));
    bloc->payTo().updateAdjustmentNote(QStringLiteral("Fuel"));
    ASSERT_TRUE(bloc->payTo().applyAdjustment());
    ASSERT_TRUE(await(bloc->payTo().updateCommisionSubsidy()));

    const auto history = await(bloc->payTo().loadCommissionsStatememtsHistory());
    ASSERT_TRUE(history.has_value());
    // Without this flag a history that lacks the statement would pass, because the checks in the
    // loop would not run.
    bool found = false;
    for (const auto& s : *history)
        if (s->statement.id == id) {
            found = true;
            EXPECT_DOUBLE_EQ(s->statement.adjustment, -5.0);
            EXPECT_EQ(s->statement.adjustmentNote, QStringLiteral("Fuel"));
        }
    EXPECT_TRUE(found);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(PayToRoadsTest, AFailedFirstSaveReachesTheErrorAlert)
{
    // No reload is asked for here: building the bloc in SetUp() has already left a timer waiting.
    ASSERT_NO_FATAL_FAILURE(loadList());
    const auto list = *bloc->payTo().payToCustomers().value();
    ASSERT_FALSE(list.empty());
    bloc->payTo().selectPayToCustomer(list.front());
    ASSERT_TRUE(waitUntil([this] { return static_cast<bool>(bloc->payTo().aggregatedCommissions().valueOr(nullptr)); }));
    const auto open = bloc->payTo().aggregatedCommissions().valueOr(nullptr);
    ASSERT_TRUE(open);
    // Set after the statement is open, so the failure meets the save and not the steps that lead
    // up to it.
    server().failMethod(kDetails, grpc::StatusCode::UNAVAILABLE, "down");
    EXPECT_FALSE(await(bloc->payTo().saveCommissionPayment(open)));
    EXPECT_LT(open->statement.id.value_or(0), 1);
    EXPECT_FALSE(errors.isEmpty()) << "the failure reaches the error alert";
}

} // namespace OLP_TEST_FILE
