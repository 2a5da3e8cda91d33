// The receivables calls against the stand-in backend: loads give none after a failure, never
// an empty list; writes raise the flag and push their failure text.
#include <functional>

#include "core/Uuid.h"
#include "integration/support/FieldCallsSupport.h"
#include "proto/ProtoText.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

namespace {
// These are full gRPC method paths, a slash, package and service, a slash, then the method. The
// same string names a method to make fail and picks out the calls recorded for it, so it must
// match the proto service exactly.
const std::string kGetInvoices = "/delivery.DeliveryService/GetInvoices";
const std::string kListInvoices = "/delivery.DeliveryService/ListInvoices";
const std::string kGetPayments = "/delivery.DeliveryService/GetPayments";
const std::string kListPayments = "/delivery.DeliveryService/ListPayments";
const std::string kListMemos = "/delivery.DeliveryService/ListCreditMemos";
const std::string kUpsertPayment = "/delivery.DeliveryService/UpsertPayment";
const std::string kUpsertMemo = "/delivery.DeliveryService/UpsertCreditMemo";
const std::string kArchivePayment = "/delivery.DeliveryService/ArchivePayment";
const std::string kArchiveMemo = "/delivery.DeliveryService/ArchiveCreditMemo";
const std::string kSummaries = "/delivery.DeliveryService/GetStatementSummaries";
const std::string kStatements = "/delivery.DeliveryService/GetStatements";
const std::string kSend = "/delivery.DeliveryService/SendStatements";

// Fills a payment that isn't saved yet. The uuid is made on this side, which lets a test save the
// record and later archive it by the same uuid without knowing a backend id. The date comes from
// the platform clock as ISO text, so it follows whatever clock the test platform has installed.
delivery::Payment newPayment(int customerId, int amount)
{
    delivery::Payment p;
    p.set_uuid(newUuidV4Text().toStdString());
    p.set_customer_id(customerId);
    p.set_amount(amount);
    p.set_payment_date(platform().clock().now().date().toString(Qt::ISODate).toStdString());
    return p;
}
} // namespace

// Adds nothing to the fixture and only gives these tests their own suite name. GoogleTest builds a
// new fixture object for every test, so members filled by one test don't carry over to the next.
class ReceivableCallsTest : public FieldCallsFixture {};

TEST_F(ReceivableCallsTest, ListsAskForEveryCustomerAndKeyTheRecordsById)
{
    auto& r = Ridozudo::instance();
    // The ids are given out of numeric order on purpose of the checks below: 17 must arrive first
    // and 6 second, so a sorted request would fail.
    const auto invoices = await(r.loadInvoices({17, 6}));
    // ASSERT rather than EXPECT, because it leaves the test at once. Going on would dereference an
    // empty optional.
    ASSERT_TRUE(invoices.has_value());
    EXPECT_GE(invoices->size(), 4u);
    for (const auto& [id, invoice] : *invoices) {
        EXPECT_EQ(id, invoice->id());
        EXPECT_TRUE(invoice->customer_id() == 6 || invoice->customer_id() == 17);
    }
    const auto request = lastRequest<delivery::ListInvoicesRequest>(kListInvoices);
    // The filter must be sent explicitly as false. Reading the value alone could not show this,
    // since an unset field also reads as false.
    EXPECT_TRUE(request.has_unpaid_only());
    EXPECT_FALSE(request.unpaid_only());
    ASSERT_EQ(request.customer_ids_size(), 2);
    EXPECT_EQ(request.customer_ids(0).value(), 17);
    EXPECT_EQ(request.customer_ids(1).value(), 6);
    // The customers travel only in the repeated field. The single-customer field and the paging
    // fields stay unset.
    EXPECT_FALSE(request.has_customer_id());
    EXPECT_FALSE(request.has_page_size());
    EXPECT_FALSE(request.has_page_token());
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded list invoices  in ")));

    const auto payments = await(r.loadPayments(6));
    ASSERT_TRUE(payments.has_value());
    EXPECT_TRUE(payments->contains(1));
    EXPECT_EQ(lastRequest<delivery::ListPaymentsRequest>(kListPayments).customer_id().value(), 6);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded list payments in ")));

    const auto memos = await(r.loadCreditMemos(9));
    ASSERT_TRUE(memos.has_value());
    EXPECT_TRUE(memos->contains(1));
    EXPECT_EQ(lastRequest<delivery::ListCreditMemosRequest>(kListMemos).customer_id().value(), 9);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] Loaded list credit memos in ")));

    // No records: an empty map, not none.
    const auto noMemos = await(r.loadCreditMemos(30));
    ASSERT_TRUE(noMemos.has_value());
    EXPECT_TRUE(noMemos->empty());

    const auto byIds = await(r.getInvoices({2, 1}));
    ASSERT_TRUE(byIds.has_value());
    EXPECT_EQ(byIds->size(), 2u);
    EXPECT_EQ(lastRequest<delivery::GetInvoicesRequest>(kGetInvoices).ids_size(), 2);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] getInvoices in ")));

    const auto paymentsByIds = await(r.getPayments({1, 2}));
    ASSERT_TRUE(paymentsByIds.has_value());
    EXPECT_EQ(paymentsByIds->size(), 2u);
    // The index is zero-based: ids(1) is the second id asked for, which is 2.
    EXPECT_EQ(lastRequest<delivery::GetPaymentsRequest>(kGetPayments).ids(1), 2);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] getPayments in ")));
    // None of the loads above may touch the flag. Even a raise followed by a lowering would leave
    // two entries here.
    EXPECT_TRUE(flags.empty());
}

TEST_F(ReceivableCallsTest, FailedLoadsGiveNoneAndLogTheErrorText)
{
    auto& r = Ridozudo::instance();
    const QString e = errorText(grpc::StatusCode::UNAVAILABLE, QStringLiteral("receivables are down"));
    struct Case {
        std::string method;
        // The call is wrapped so that it runs only when the loop reaches its case, after that
        // method has been set to fail. The lambdas capture locals by reference and so must not
        // outlive this test.
        std::function<bool()> givesNone;
        QString logPrefix;
    };
    // The prefixes are literal and don't follow one pattern. Memos, for example, log "Loaded
    // credit memos" on failure but "Loaded list credit memos" on success.
    const std::vector<Case> cases = {
        {kGetInvoices, [&] { return !await(r.getInvoices({1})).has_value(); }, QStringLiteral("[Network] getInvoices (")},
        {kListInvoices, [&] { return !await(r.loadInvoices({6})).has_value(); }, QStringLiteral("[Network] Loaded list invoices (")},
        {kGetPayments, [&] { return !await(r.getPayments({1})).has_value(); }, QStringLiteral("[Network] getPayments (")},
        {kListPayments, [&] { return !await(r.loadPayments(6)).has_value(); }, QStringLiteral("[Network] Loaded list payments (")},
        {kListMemos, [&] { return !await(r.loadCreditMemos(9)).has_value(); }, QStringLiteral("[Network] Loaded credit memos (")},
        {kSummaries, [&] { return !await(r.getStatementSummaries({6}, QStringLiteral("2024-01-15"))).has_value(); },
         QStringLiteral("[Network]getStatementSummaries (")},
        {kStatements, [&] { return !await(r.loadCustomersStatements({6}, QStringLiteral("2024-01-15"))).has_value(); },
         QStringLiteral("[Network]loadCustomersStatements (")},
    };
    for (const auto& c : cases) {
        // Lifts the previous case's failure, so that one method at a time is down.
        server().clearControls();
        server().failMethod(c.method, grpc::StatusCode::UNAVAILABLE, "receivables are down");
        // Empties the log so that a match can only come from this case's call.
        logger().resetForTests();
        EXPECT_TRUE(c.givesNone()) << c.method;
        EXPECT_TRUE(logHasTimed(c.logPrefix + e + QStringLiteral(" in "))) << c.method << "\n" << logger().getLog().toStdString();
    }
    // Checked once after all cases: a failed load reports through its empty result and the log,
    // and pushes no error text and no flag.
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(flags.empty());
}

// Runs one table twice, first with every write succeeding, then with each refused. The order of
// the cases matters in the first pass: the payment and the memo must be saved before the archive
// cases name their uuids.
TEST_F(ReceivableCallsTest, RecordWritesLowerTheFlagAndPushTheirFailureText)
{
    auto& r = Ridozudo::instance();
    // A payment and a memo to archive, saved first.
    const auto payment = newPayment(20, 1500);
    delivery::CreditMemo memo;
    memo.set_uuid(newUuidV4Text().toStdString());
    memo.set_customer_id(20);
    memo.set_amount(250);
    memo.set_memo_date(today().toString(Qt::ISODate).toStdString());

    struct Case {
        std::string method;
        std::function<UpsertResponse<NoData>()> run;
        QString okLog;
        QString failurePrefix;
        QString failureLabel;
        std::function<void()> checkRequest;
    };
    // On failure the prefix and the error text form the pushed message, and the label wraps that
    // message in the log. For a payment the log reads "[Network] Loaded creating payment (Error
    // creating payment: ...) in ", while the archive cases have only "[Network]" before the
    // bracket.
    const std::vector<Case> cases = {
        {kUpsertPayment, [&] { return await(r.upsertPayment(payment)); },
         QStringLiteral("[Network] Loaded creating payment (") + okStatusOf<delivery::Status>() + QStringLiteral(") in "), QStringLiteral("Error creating payment: "),
         QStringLiteral("[Network] Loaded creating payment"),
         [&] { EXPECT_EQ(lastRequest<delivery::UpsertPaymentRequest>(kUpsertPayment).payment().uuid(), payment.uuid()); }},
        {kUpsertMemo, [&] { return await(r.upsertCreditMemo(memo)); },
         QStringLiteral("[Network] Loaded creating credit memo (") + okStatusOf<delivery::Status>() + QStringLiteral(") in "),
         QStringLiteral("Error creating credit memo: "), QStringLiteral("[Network] Loaded creating credit memo"),
         [&] { EXPECT_EQ(lastRequest<delivery::UpsertCreditMemoRequest>(kUpsertMemo).credit_memo().amount(), 250); }},
        {kArchivePayment, [&] { return await(r.archivePayment(QString::fromStdString(payment.uuid()))); },
         QStringLiteral("[Network] Archived payment in "), QStringLiteral("Error archiving payment: "), QStringLiteral("[Network]"),
         [&] { EXPECT_EQ(lastRequest<delivery::ArchivePaymentRequest>(kArchivePayment).uuid(), payment.uuid()); }},
        {kArchiveMemo, [&] { return await(r.archiveCreditMemo(QString::fromStdString(memo.uuid()))); },
         QStringLiteral("[Network] Archived credit memo in "), QStringLiteral("Error archiving credit memo: "), QStringLiteral("[Network]"),
         [&] { EXPECT_EQ(lastRequest<delivery::ArchiveCreditMemoRequest>(kArchiveMemo).uuid(), memo.uuid()); }},
    };
    for (const auto& c : cases) {
        // Without this the second case would see true, false, true, false and fail the exact
        // comparison below.
        flags.clear();
        const auto ok = c.run();
        EXPECT_TRUE(ok.success) << c.method << " " << ok.error.value_or(QString()).toStdString();
        EXPECT_FALSE(ok.data.has_value());
        c.checkRequest();
        EXPECT_EQ(flags, (std::vector<bool>{true, false})) << c.method;
        EXPECT_TRUE(logHasTimed(c.okLog)) << c.method << "\n" << logger().getLog().toStdString();
    }
    EXPECT_TRUE(errors.isEmpty());

    const QString e = errorText(grpc::StatusCode::PERMISSION_DENIED, QStringLiteral("not allowed"));
    for (const auto& c : cases) {
        server().clearControls();
        server().failMethod(c.method, grpc::StatusCode::PERMISSION_DENIED, "not allowed");
        flags.clear();
        errors.clear();
        const auto failed = c.run();
        const QString failure = c.failurePrefix + e;
        EXPECT_FALSE(failed.success) << c.method;
        // The response carries the bare error text, while the pushed message also has the prefix
        // saying which action failed.
        EXPECT_EQ(failed.error, e) << c.method;
        EXPECT_EQ(errors, QStringList{failure}) << c.method;
        // The flag must come down after a refusal too, otherwise whoever watches it would stay in
        // the raised state.
        EXPECT_EQ(flags, (std::vector<bool>{true, false})) << c.method;
        EXPECT_TRUE(logHasTimed(c.failureLabel + QStringLiteral(" (") + failure + QStringLiteral(") in "))) << c.method;
    }
}

TEST_F(ReceivableCallsTest, StatementsLogTheirCountAndTheDayAsGiven)
{
    auto& r = Ridozudo::instance();
    const QString day = QStringLiteral("2024-01-15");
    const auto summaries = await(r.getStatementSummaries({6, 17}, day));
    ASSERT_TRUE(summaries.has_value());
    EXPECT_EQ(summaries->size(), 2u);
    const auto request = lastRequest<delivery::GetStatementsRequest>(kSummaries);
    EXPECT_EQ(QString::fromStdString(request.on_date()), day);
    // Copied into a plain vector so that the ids and their order are compared in one step.
    EXPECT_EQ(std::vector<int>(request.customer_ids().begin(), request.customer_ids().end()), (std::vector<int>{6, 17}));
    // The first bracket holds a count, 2 here and 1 for the single customer below. The second
    // holds the day exactly as passed in.
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] getStatementSummaries [2] [2024-01-15] in ")));

    const auto full = await(r.loadCustomersStatements({9}, day));
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(lastRequest<delivery::GetStatementsRequest>(kStatements).customer_ids(0), 9);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] loadCustomersStatements [1] [2024-01-15] in ")));
    EXPECT_TRUE(flags.empty());
}

TEST_F(ReceivableCallsTest, SendingStatementsCountsTheCustomersAndFailsWithoutErrorText)
{
    auto& r = Ridozudo::instance();
    const QString day = QStringLiteral("2024-01-15");
    const auto sent = await(r.sendCustomersStatements({6, 17, 9}, day));
    EXPECT_TRUE(sent.success);
    const auto request = lastRequest<delivery::SendStatementsRequest>(kSend);
    EXPECT_EQ(request.customer_ids_size(), 3);
    EXPECT_EQ(QString::fromStdString(request.on_date()), day);
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] sendCustomersStatements for [3][2024-01-15] in ")));

    // An empty list still asks the backend, and the count is 0.
    server().answerEmpty(kSend, true);
    // Forgets the send of three customers above. Otherwise the count below would be 2 and not 1.
    server().clearCalls();
    EXPECT_TRUE(await(r.sendCustomersStatements({}, day)).success);
    EXPECT_EQ(callsOf(kSend).size(), 1u);
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network] sendCustomersStatements for [0][2024-01-15] in ")));

    // Ends the empty answer before the failure is set. The flags are cleared as well, since the
    // two sends before have each left a pair.
    server().clearControls();
    flags.clear();
    server().failMethod(kSend, grpc::StatusCode::INVALID_ARGUMENT, "Name the customers whose statements to send");
    const auto failed = await(r.sendCustomersStatements({}, day));
    const QString e = errorText(grpc::StatusCode::INVALID_ARGUMENT, QStringLiteral("Name the customers whose statements to send"));
    EXPECT_FALSE(failed.success);
    // Unlike the record writes, a failed send returns no error text. The reason is found only in
    // the pushed message and the log.
    EXPECT_FALSE(failed.error.has_value());
    // The list isn't cleared in this test, so a single entry also shows that the two successful
    // sends pushed nothing.
    EXPECT_EQ(errors, QStringList{QStringLiteral("Error while uploading: ") + e});
    EXPECT_EQ(flags, (std::vector<bool>{true, false}));
    EXPECT_TRUE(logHasTimed(QStringLiteral("[Network]sendCustomersStatements (") + e + QStringLiteral(" in ")));
}

} // namespace OLP_TEST_FILE
