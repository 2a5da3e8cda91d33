// The customers bloc's payments and credit memos: the validations in their order, the
// invoices picked, the reload after a save, the trim after an archive, and failures that
// keep the edited record.
#include <gtest/gtest.h>

#include "blocs/accounts/CustomersBloc.h"
#include "support/AccountsFixtures.h"
#include "support/TestPlatform.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

TEST(ReceivableEditingTest, PaymentErrorsInTheirOrder)
{
    // The check receives the current time as an argument, so the limit between a valid and a late
    // date can be tested to the second.
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0));
    struct Case {
        const char* name;
        QDateTime date;
        std::optional<enums::PaymentType> type;
        double amount;
        std::vector<EditPaymentError> errors;
    };
    // The amount is a plain double, so an empty amount is a special value and not an empty
    // optional. It must be refused, while a real 0 passes.
    const double empty = receivableediting::emptyPaymentAmount();
    // Errors are collected, not stopped at the first, in the order date, type, amount. A date 60 s
    // ahead counts as no valid date, while exactly now passes. The upper limit comes from cents in
    // an int: 21474836.47 is 2147483647 c, the largest value, and one cent more no longer fits.
    const std::vector<Case> cases = {
        {"all three", now.addSecs(60), std::nullopt, empty,
         {EditPaymentError::noPaymentDate, EditPaymentError::noValidPaymentType, EditPaymentError::noValidAmount}},
        {"no date", QDateTime(), enums::CASH, 1, {EditPaymentError::noPaymentDate}},
        {"a negative amount", now, enums::CASH, -0.01, {EditPaymentError::noValidAmount}},
        {"zero passes", now, enums::CHECK, 0, {}},
        {"the largest amount of the wire passes", now, enums::CASH, 21474836.47, {}},
        {"a cent more is refused, never clamped", now, enums::CASH, 21474836.48, {EditPaymentError::noValidAmount}},
        {"now passes", now, enums::WRITE_OFF, 12.5, {}},
    };
    for (const auto& c : cases) {
        UIPayment p;
        p.date = c.date;
        p.paymentType = c.type;
        p.amount = c.amount;
        EXPECT_EQ(receivableediting::paymentErrors(p, now), c.errors) << c.name;
    }
    // A lone separator or blank text has no digits, so the result is empty and not 0.
    EXPECT_FALSE(receivableediting::amountFromText(QStringLiteral(".")));
    EXPECT_FALSE(receivableediting::amountFromText(QStringLiteral("  ")));
    EXPECT_EQ(receivableediting::amountFromText(QStringLiteral("19.99")), std::optional(19.99));
    // A comma is accepted as the decimal separator and gives the same amount as a point.
    EXPECT_EQ(receivableediting::amountFromText(QStringLiteral("19,99")), std::optional(19.99));
    // Refused in turn are an amount too large for the cents, an exponent, a hex number, a space
    // between digits, a third decimal place and a minus sign.
    for (const char* refused : {"99999999999", "1e5", "0x10", "1 0", "1.005", "-1"})
        EXPECT_FALSE(receivableediting::amountFromText(QString::fromLatin1(refused))) << refused;
}

TEST(ReceivableEditingTest, CreditMemoErrorsInTheirOrder)
{
    const QDateTime now(QDate(2026, 3, 10), QTime(12, 0));
    // An empty amount stands for a line whose field was not filled in, which is different from a
    // line of 0.
    auto lineOf = [](int invoice, std::optional<double> amount) {
        auto l = std::make_shared<UICreditMemoItem>();
        l->invoiceId = invoice;
        l->amount = amount;
        return l;
    };
    struct Case {
        const char* name;
        QDateTime date;
        double credit;
        std::vector<UICreditMemoItemPtr> lines;
        std::vector<EditCreditMemoError> errors;
    };
    // In the second row the filled line alone, 20, is over the credit of 10, and the empty line
    // adds its own error after that. A line of -5 stays within the credit, so just its amount is
    // wrong. 60 + 30 + 10 equals the credit of 100 and passes, so the limit is inclusive.
    const std::vector<Case> cases = {
        {"no lines, late", now.addDays(1), 10, {}, {EditCreditMemoError::noCreditMemoDate, EditCreditMemoError::noInvoices}},
        {"over the credit with an empty line", now, 10, {lineOf(1, 20.0), lineOf(2, std::nullopt)},
         {EditCreditMemoError::noValidCredit, EditCreditMemoError::noValidAmount}},
        {"a line below 0", now, 10, {lineOf(1, -5.0)}, {EditCreditMemoError::noValidAmount}},
        {"a line of 0 passes", now, 10, {lineOf(1, 0.0)}, {}},
        {"exactly the credit passes", now, 100, {lineOf(1, 60.0), lineOf(2, 30.0), lineOf(3, 10.0)}, {}},
    };
    for (const auto& c : cases) {
        UICreditMemo m;
        m.date = c.date;
        m.amount = c.credit;
        m.items = c.lines;
        EXPECT_EQ(receivableediting::creditMemoErrors(m, now), c.errors) << c.name;
    }
}

// Runs the real bloc on a fake backend with one customer, three open invoices and one payment, and
// selects that customer before each test.
class ReceivablesBlocTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        scope.clock->set(QDateTime(QDate(2026, 3, 10), QTime(12, 0)));
        auto c = customerMessage(1, "Summit Depot");
        // Credit is in cents here, and a new memo shows it as 100.0.
        c.set_credit(10000);
        fake.give({c});
        fake.giveInvoice(12, "2026-03-01", 1000);
        fake.giveInvoice(15, "2026-03-02", 2000);
        fake.giveInvoice(20, "2026-03-03", 3000);
        delivery::Payment p;
        p.set_id(7);
        p.set_uuid("payment-7");
        p.set_amount(500);
        p.set_payment_date("2026-03-04");
        fake.payments.insert(7, std::make_shared<const delivery::Payment>(p));
        bloc = std::make_shared<CustomersBloc>(fake.backend());
        bloc->inPosesBySkuLocationId(std::make_shared<const PosesBySkuLocationId>());
        // Selecting the customer loads the balance data. The tests count on it being there when
        // SetUp returns, since invoicesWithIds reads the invoices from it.
        bloc->balance().selectCurrentCustomerId(1);
    }
    void TearDown() override { setConsoleEnabled(true); }

    // Picks invoices from the loaded balance data, which must not be null. The result follows the
    // order of that data and not of ids, and an id without an invoice is left out silently.
    std::vector<std::shared_ptr<UIInvoice>> invoicesWithIds(std::vector<int> ids) const
    {
        std::vector<std::shared_ptr<UIInvoice>> out;
        for (const auto& i : bloc->balance().customerBalanceData().value()->invoices)
            if (std::find(ids.begin(), ids.end(), i->id) != ids.end())
                out.push_back(i);
        return out;
    }

    TestPlatformScope scope;
    FakeCustomersBackend fake;
    std::shared_ptr<CustomersBloc> bloc;
};

TEST_F(ReceivablesBlocTest, PickedInvoicesJoinThePaymentsWithoutDuplicates)
{
    // The invoices picked below come from this data, so the test stops here if it did not load.
    ASSERT_TRUE(bloc->balance().customerBalanceData().value());
    bloc->payments().createPayment();
    bloc->payments().paymentAddInvoices(invoicesWithIds({12, 15}));
    // Invoice 15 is picked a second time. It keeps its place and 20 is appended, giving 12, 15,
    // 20.
    bloc->payments().paymentAddInvoices(invoicesWithIds({15, 20}));
    EXPECT_EQ(bloc->payments().editingPayment().value()->invoiceIds, (std::vector<int>{12, 15, 20}));
    bloc->payments().removePaymentInvoice(15);
    EXPECT_EQ(bloc->payments().editingPayment().value()->invoiceIds, (std::vector<int>{12, 20}));
}

TEST_F(ReceivablesBlocTest, ASavedPaymentReloadsTheBalanceAFailedOneKeepsTheEdit)
{
    bloc->payments().createPayment();
    EXPECT_EQ(bloc->payments().editingPayment().value()->customerId, std::optional(1));
    // The amount of 0 and the date taken from the clock are valid, so the type is what is missing.
    EXPECT_FALSE(bloc->payments().validatePayment());
    EXPECT_EQ(bloc->payments().editPaymentErrors().value(), (std::vector<EditPaymentError>{EditPaymentError::noValidPaymentType}));
    bloc->payments().changePaymentType(enums::CASH);
    EXPECT_TRUE(bloc->payments().editPaymentErrors().value().empty()) << "a change clears the errors";
    bloc->payments().changePaymentAmount(QStringLiteral("19.99"));
    ASSERT_TRUE(bloc->payments().validatePayment());

    fake.failWrites = true;
    // SetUp has already loaded the balance, so the test compares with this count and not with 0.
    const int loads = fake.balanceLoads;
    std::optional<bool> saved;
    bloc->payments().uploadPayment().then([&saved](bool ok) { saved = ok; });
    EXPECT_EQ(saved, std::optional(false));
    EXPECT_EQ(fake.balanceLoads, loads) << "no reload after a failure";
    EXPECT_EQ(bloc->payments().editingPayment().value()->amount, 19.99) << "the edit stays for another try";

    fake.failWrites = false;
    // The same edit is sent again without typing anything anew, which works because the failure
    // left it in the editor.
    bloc->payments().uploadPayment().then([&saved](bool ok) { saved = ok; });
    EXPECT_EQ(saved, std::optional(true));
    EXPECT_EQ(fake.balanceLoads, loads + 1);
    // The failed upload is recorded too, so the second entry is the one that succeeded.
    ASSERT_EQ(fake.savedPayments.size(), 2u);
    EXPECT_EQ(fake.savedPayments.back().amount(), 1999) << "cents rounded, not truncated";
    // The saved date is the calendar day of the fixed clock, without its time of 12:00.
    EXPECT_EQ(fake.savedPayments.back().payment_date(), "2026-03-10");
}

TEST_F(ReceivablesBlocTest, AnArchivedPaymentLeavesTheBalanceWithoutAReload)
{
    // Holds on to the balance data as it was before the archive. The check afterwards reads the
    // current value again.
    const auto data = bloc->balance().customerBalanceData().value();
    ASSERT_EQ(data->payments.size(), 1u);
    const int loads = fake.balanceLoads;
    std::optional<bool> archived;
    bloc->payments().archivePayment(*data->payments.front()).then([&archived](bool ok) { archived = ok; });
    EXPECT_EQ(archived, std::optional(true));
    EXPECT_EQ(fake.archivedUuids, (std::vector<QString>{QStringLiteral("payment-7")}));
    // The payment is taken out of the data already loaded, and the unchanged load count below
    // shows that the backend was not asked again.
    EXPECT_TRUE(bloc->balance().customerBalanceData().value()->payments.empty());
    EXPECT_EQ(fake.balanceLoads, loads);
}

TEST_F(ReceivablesBlocTest, ANewMemoDrawsOnTheCustomersCredit)
{
    bloc->creditMemos().createCreditMemo();
    const auto memo = bloc->creditMemos().editingCreditMemo().value();
    // The customer's 10000 c of credit become the memo's amount in whole currency units, the upper
    // limit for the sum of its lines.
    EXPECT_EQ(memo->amount, std::optional(100.0));
    bloc->creditMemos().creditMemoAddInvoices(invoicesWithIds({12, 15}));
    bloc->creditMemos().creditMemoAddInvoices(invoicesWithIds({12}));
    // The pointer was taken before the invoices were added, so this also shows that the edited
    // memo is changed in place.
    ASSERT_EQ(memo->items.size(), 2u) << "an invoice already on the memo adds nothing";
    // Lines are addressed by invoice id, not by position. 60 + 30 = 90 is applied, which leaves 10
    // of the 100.
    bloc->creditMemos().changeCreditMemoItemAmount(QStringLiteral("60"), 12);
    bloc->creditMemos().changeCreditMemoItemAmount(QStringLiteral("30"), 15);
    // The remainder comes from arithmetic on doubles, so it is compared with a small tolerance.
    EXPECT_NEAR(bloc->creditMemos().editingCreditMemo().value()->remnantCredit(), 10.0, 1e-9);
    ASSERT_TRUE(bloc->creditMemos().validateCreditMemo());
    std::optional<bool> saved;
    bloc->creditMemos().uploadCreditMemo().then([&saved](bool ok) { saved = ok; });
    EXPECT_EQ(saved, std::optional(true));
    ASSERT_EQ(fake.savedCreditMemos.size(), 1u);
    EXPECT_EQ(fake.savedCreditMemos[0].amount(), 9000) << "a memo's amount is what it applies, not the customer's whole credit";
    ASSERT_EQ(fake.savedCreditMemos[0].items_size(), 2);
    // Lines are saved in the order they were added, so the first is invoice 12 with its 60 as 6000
    // c.
    EXPECT_EQ(fake.savedCreditMemos[0].items(0).amount(), 6000);

    // The memo stays in the editor after the save. A third line of 20 brings the sum to 110, over
    // the credit of 100, while the line itself is valid.
    bloc->creditMemos().creditMemoAddInvoices(invoicesWithIds({20}));
    bloc->creditMemos().changeCreditMemoItemAmount(QStringLiteral("20"), 20);
    EXPECT_FALSE(bloc->creditMemos().validateCreditMemo());
    EXPECT_EQ(bloc->creditMemos().editCreditMemoErrors().value(), (std::vector<EditCreditMemoError>{EditCreditMemoError::noValidCredit}));
}

TEST_F(ReceivablesBlocTest, TheEditorsCopyOfAMemoLeavesTheOriginalAlone)
{
    auto original = std::make_shared<UICreditMemo>();
    auto line = std::make_shared<UICreditMemoItem>();
    line->invoiceId = 12;
    line->amount = 5.0;
    original->items.push_back(line);
    // The lines are held by shared pointers, so copying the memo has to copy the lines as well.
    // With shared lines, the change to 9 below would show up in the original.
    const auto copy = receivableediting::editCopy(*original);
    bloc->creditMemos().selectCreditMemoToEdit(copy);
    bloc->creditMemos().changeCreditMemoItemAmount(QStringLiteral("9"), 12);
    // Amount and removal test two different things: the amount shows that the line objects are
    // separate, the removal that the lists are.
    bloc->creditMemos().removeCreditMemoInvoice(12);
    EXPECT_EQ(original->items.size(), 1u);
    EXPECT_EQ(original->items[0]->amount, std::optional(5.0)) << "Cancel leaves the memo as it was";
}

} // namespace OLP_TEST_FILE
