/*
 * Checks the three kinds of receivable, invoices, payments and credit memos, and the date and cent
 * rules they share. Messages carry whole cents and date texts; fromGrpc turns them into units and
 * QDateTime values and throws on a bad date, and toGrpc turns payments and memos back. Money is
 * compared exactly, because the values have to agree to the cent with what is saved. The last test
 * puts all three kinds in one list through their common Receivable base.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "delivery.pb.h"
#include "models/Receivables.h"
#include "models/Timestamps.h"
#include "support/TestPlatform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Date texts without a zone are read as local time, so the expected values are built in local time
// too. The tests then hold in whatever zone the machine uses.
QDateTime local(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::LocalTime);
}

// A consistent unpaid invoice: 1850 + 149 = 1999 and 500 + 1499 = 1999 cents. Neither paid nor
// voided is set; tests change single fields of their own copy.
delivery::Invoice invoiceMessage()
{
    delivery::Invoice m;
    m.set_id(312);
    m.set_uuid("inv-uuid");
    m.set_visit_id(7);
    m.set_customer_id(40);
    m.set_note("thanks");
    m.set_amount(1999);
    m.set_subtotal(1850);
    m.set_tax(149);
    m.set_invoice_date("2024-03-05");
    m.add_recipients("a@example.com");
    m.add_recipients("b@example.com");
    m.set_email_status("notSent");
    m.set_payment_amount(500);
    m.set_credit_amount(0);
    m.set_unpaid_amount(1499);
    m.mutable_invoice_timestamp()->set_seconds(1709640000);
    m.set_void_reason("");
    return m;
}

// Each call makes a new shared line. An amount of nullopt stands for a line whose amount has not
// been entered.
UICreditMemoItemPtr memoLine(std::optional<double> amount, std::optional<int> invoiceId = 1)
{
    auto l = std::make_shared<UICreditMemoItem>();
    l->amount = amount;
    l->invoiceId = invoiceId;
    return l;
}

} // namespace

// --- Date texts ----------------------------------------------------------------------------

TEST(ReceivableModels, DateTexts)
{
    // A text without a zone is local time; "Z" or an offset fixes the instant, so 14:30 at -06:00
    // equals 20:30 UTC. The format is strict: a leading space, a trailing letter or a one-digit
    // month is an error, as is a date that does not exist, such as February 29 in 2023.
    struct Case {
        const char* text;
        std::optional<QDateTime> expected; // none: a format error
    } cases[] = {
        {"2024-03-05", local(2024, 3, 5)},
        {"2024-03-05T14:30:00", local(2024, 3, 5, 14, 30)},
        {"2024-03-05 14:30", local(2024, 3, 5, 14, 30)},
        {"2024-03-05T14:30:00Z", QDateTime(QDate(2024, 3, 5), QTime(14, 30), Qt::UTC)},
        {"2024-03-05T14:30:00-06:00", QDateTime(QDate(2024, 3, 5), QTime(20, 30), Qt::UTC)},
        {"2024-02-29", local(2024, 2, 29)},
        {"", std::nullopt},
        {"2023-02-29", std::nullopt},
        {"2024-13-01", std::nullopt},
        {"2024-3-5", std::nullopt},
        {"03/05/2024", std::nullopt},
        {"2024-03-05T25:00", std::nullopt},
        {" 2024-03-05", std::nullopt},
        {"2024-03-05x", std::nullopt},
    };
    for (const auto& c : cases) {
        if (c.expected) {
            const QDateTime got = parseReceivableDate(c.text);
            EXPECT_TRUE(sameDateTime(got, *c.expected)) << c.text << " -> " << got.toString(Qt::ISODate).toStdString();
        } else {
            EXPECT_THROW(parseReceivableDate(c.text), DateFormatError) << c.text;
        }
    }
}

// A date that cannot be read stops the whole conversion with an exception, so callers of fromGrpc
// must expect DateFormatError.
TEST(ReceivableModels, InvalidDatesFailTheReading)
{
    test::TestPlatformScope platform;
    auto invoice = invoiceMessage();
    invoice.set_invoice_date("");
    EXPECT_THROW(UIInvoice::fromGrpc(invoice), DateFormatError);

    delivery::Payment payment;
    payment.set_payment_date("2024-02-30");
    EXPECT_THROW(UIPayment::fromGrpc(payment), DateFormatError);

    // The memo is left at its defaults, so its date text is empty. A try block is used instead of
    // EXPECT_THROW to look at the exception's text and message.
    delivery::CreditMemo memo;
    try {
        UICreditMemo::fromGrpc(memo);
        // Reached only when nothing was thrown.
        ADD_FAILURE() << "an empty memo date must not read";
    } catch (const DateFormatError& e) {
        EXPECT_EQ(e.text(), "");
        EXPECT_STREQ(e.what(), "Invalid date format: \"\"");
    }
}

// --- Invoice -------------------------------------------------------------------------------

TEST(ReceivableModels, InvoiceFromMessage)
{
    test::TestPlatformScope platform;
    const auto inv = UIInvoice::fromGrpc(invoiceMessage());
    EXPECT_EQ(inv.id, 312);
    EXPECT_EQ(inv.uuid, "inv-uuid");
    EXPECT_EQ(inv.visitId, 7);
    EXPECT_EQ(inv.customerId, 40);
    // Comparing doubles with == works here because dividing 1999 by 100 gives the double nearest
    // to 19.99, the same one the literal has.
    EXPECT_EQ(inv.amount, 19.99);
    EXPECT_EQ(inv.subtotal, 18.5);
    EXPECT_EQ(inv.tax, 1.49);
    EXPECT_TRUE(sameDateTime(inv.date, local(2024, 3, 5)));
    EXPECT_EQ(inv.recipients, (QStringList{"a@example.com", "b@example.com"}));
    EXPECT_EQ(inv.emailStatus, "Not sent");
    EXPECT_FALSE(inv.sent());
    EXPECT_EQ(inv.status, "Unpaid");
    // Unlike amount, subtotal and tax, the paid and unpaid amounts stay in cents.
    EXPECT_EQ(inv.paymentAmount, 500);
    EXPECT_EQ(inv.unpaidAmount, 1499);
    EXPECT_TRUE(sameDateTime(inv.invoiceTimestamp, QDateTime::fromSecsSinceEpoch(1709640000, Qt::UTC)));
    EXPECT_EQ(inv.voidedBy, std::nullopt);
    EXPECT_EQ(inv.voidedByName, std::nullopt);
    EXPECT_EQ(inv.type(), ReceivalbeType::invoice);
    EXPECT_FALSE(inv.isFilteredOut);

    auto voided = invoiceMessage();
    // A voiding user id of 0 that is present must be kept as 0, whereas a missing one reads as
    // empty.
    voided.mutable_voided_by()->set_value(0);
    EXPECT_EQ(UIInvoice::fromGrpc(voided).voidedBy, 0);
}

TEST(ReceivableModels, InvoiceStatus)
{
    test::TestPlatformScope platform;
    struct Case {
        bool paid, voided;
        const char* status;
    } cases[] = {{true, true, "Voided"}, {false, true, "Voided"}, {true, false, "Paid"}, {false, false, "Unpaid"}};
    for (const auto& c : cases) {
        auto m = invoiceMessage();
        m.set_paid(c.paid);
        m.set_voided(c.voided);
        const auto inv = UIInvoice::fromGrpc(m);
        EXPECT_EQ(inv.status, c.status);
        EXPECT_EQ(inv.receivableStatus(), c.status);
    }
}

TEST(ReceivableModels, InvoiceEmailStatus)
{
    // The wire text is compared without regard to case and blank text becomes empty. Only the
    // "Sent" status makes sent() true; "notSent" must not be mistaken for it.
    test::TestPlatformScope platform;
    struct Case {
        const char* wire;
        const char* shown;
        bool sent;
    } cases[] = {
        {"", "", false},       {"   ", "", false},        {"Sent", "Sent", true},
        {"SENT", "Sent", true}, {"sent", "Sent", true},    {"notSent", "Not sent", false},
        {"FAILED", "Failed", false},
    };
    for (const auto& c : cases) {
        auto m = invoiceMessage();
        m.set_email_status(c.wire);
        const auto inv = UIInvoice::fromGrpc(m);
        EXPECT_EQ(inv.emailStatus, c.shown) << c.wire;
        EXPECT_EQ(inv.sent(), c.sent) << c.wire;
    }
}

TEST(ReceivableModels, InvoiceSearch)
{
    test::TestPlatformScope platform;
    // The date is searched in its displayed form 03/05/2024. That is why "3" matches both id 312
    // and the date, while "03/05" matches the date alone.
    const auto inv = UIInvoice::fromGrpc(invoiceMessage()); // id 312, visit 7, 03/05/2024
    struct Case {
        QString text;
        QStringList expected;
    } cases[] = {
        {"", {}},
        {"12", {"Id"}},
        {"7", {"Visit Id"}},
        {"03/05", {"Date"}},
        {"3", {"Id", "Date"}},
        {"2024", {"Date"}},
        {"x", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(inv.returnCategories(c.text, true), c.expected) << c.text.toStdString();

    UIInvoice noVisit = inv;
    // With no visit there is no visit id to match, so "7" finds nothing.
    noVisit.visitId.reset();
    EXPECT_EQ(noVisit.returnCategories("7", false), QStringList{});
    EXPECT_TRUE(inv.defaultCategories().empty());
    EXPECT_TRUE(inv.isActive());
}

// --- Payment -------------------------------------------------------------------------------

TEST(ReceivableModels, PaymentRoundTrip)
{
    test::TestPlatformScope platform;
    delivery::Payment m;
    m.set_id(11);
    m.set_uuid("pay-uuid");
    m.set_customer_id(40);
    m.set_owner_id(3);
    m.set_payment_type(enums::CHECK);
    m.set_amount(1999);
    m.set_payment_date("2024-03-05");
    m.add_invoice_ids(312);
    m.add_invoice_ids(313);
    m.set_notes("check 1001");
    // The reference and the timestamp below are filled in so that the comparison shows they are
    // not sent back.
    m.set_ref_id("ref");
    m.mutable_payment_timestamp()->set_seconds(1709640000);

    const auto p = UIPayment::fromGrpc(m);
    EXPECT_EQ(p.amount, 19.99);
    EXPECT_EQ(p.paymentType, enums::CHECK);
    EXPECT_EQ(p.invoiceIds, (std::vector<int>{312, 313}));
    // A payment has a status, and it is the empty text. A credit memo has none at all.
    EXPECT_EQ(p.status, "");
    EXPECT_EQ(p.type(), ReceivalbeType::payment);

    // The expected message is the input less the two fields toGrpc drops. Comparing the serialized
    // bytes also catches a field that was written but should not be; DebugString makes a mismatch
    // readable.
    auto expected = m;
    expected.clear_ref_id();
    expected.clear_payment_timestamp();
    EXPECT_EQ(p.toGrpc().SerializeAsString(), expected.SerializeAsString()) << p.toGrpc().DebugString();
}

TEST(ReceivableModels, PaymentWritesCentsRoundedHalfAwayFromZero)
{
    test::TestPlatformScope platform;
    // 1.005 is stored slightly below its decimal value, and 1.005 * 100 gives 100.49999999999999,
    // which would round to 100. The expected 101 requires rounding the amount as it is written in
    // decimal. Halves go away from zero on both sides: 0.005 gives 1 and -0.005 gives -1.
    struct Case {
        double units;
        int cents;
    } cases[] = {
        {19.99, 1999}, {19.995, 2000}, {19.994, 1999}, {0.005, 1},     {0.004, 0},     {1.115, 112},
        {1.005, 101},  {2.675, 268},   {-0.005, -1},   {-1.115, -112}, {-19.995, -2000}, {0.0, 0},
    };
    for (const auto& c : cases) {
        UIPayment p;
        p.amount = c.units;
        EXPECT_EQ(p.toGrpc().amount(), c.cents) << c.units;
    }
}

TEST(ReceivableModels, NewPaymentAndItsWrite)
{
    test::TestPlatformScope platform;
    UIPayment p;
    EXPECT_EQ(p.id, 0);
    // The scope supplies predictable uuids. This is the first one, so an object that took a uuid
    // before the payment would shift the number.
    EXPECT_EQ(p.uuid, "00000000-0000-4000-8000-000000000001");
    EXPECT_EQ(p.customerId, 0);
    EXPECT_EQ(p.ownerId, 0);
    EXPECT_EQ(p.amount, 0.0);
    EXPECT_TRUE(sameDateTime(p.date, platform.clock->now()));

    // An empty customer id is left out of the message, unlike the starting value 0.
    p.customerId.reset();
    // One second before midnight, and further down one second after it. Both must give the same
    // day, so the local calendar date is written; converting to UTC first would move one of them
    // to another day in many zones.
    p.date = local(2024, 3, 5, 23, 59, 59);
    const auto out = p.toGrpc();
    EXPECT_EQ(out.payment_date(), "2024-03-05");
    // Notes are sent even when empty, while the other unset fields below are absent.
    EXPECT_TRUE(out.has_notes());
    EXPECT_EQ(out.notes(), "");
    EXPECT_EQ(out.invoice_ids_size(), 0);
    EXPECT_FALSE(out.has_payment_type());
    EXPECT_FALSE(out.has_customer_id());
    EXPECT_FALSE(out.has_payment_timestamp());
    EXPECT_FALSE(out.has_created_at());

    p.date = local(2024, 3, 5, 0, 0, 1);
    EXPECT_EQ(p.toGrpc().payment_date(), "2024-03-05");
}

TEST(ReceivableModels, PaymentTypeTexts)
{
    EXPECT_EQ(UIPayment::paymentTypeToString(enums::CREDIT_CARD), "Credit Card");
    EXPECT_EQ(UIPayment::paymentTypeToString(enums::CHECK), "Check");
    EXPECT_EQ(UIPayment::paymentTypeToString(enums::CASH), "Cash");
    EXPECT_EQ(UIPayment::paymentTypeToString(enums::BANK_TRANSFER), "Bank Transfer");
    EXPECT_EQ(UIPayment::paymentTypeToString(enums::WRITE_OFF), "Write-Off");
    // A value with no text of its own gives an empty string instead of an error.
    EXPECT_EQ(UIPayment::paymentTypeToString(static_cast<enums::PaymentType>(9)), "");
}

// --- Credit memo ---------------------------------------------------------------------------

TEST(ReceivableModels, CreditMemoRoundTrip)
{
    test::TestPlatformScope platform;
    delivery::CreditMemo m;
    m.set_id(8);
    m.set_uuid("memo-uuid");
    m.set_customer_id(40);
    m.set_memo_date("2024-03-05");
    m.set_amount(10000);
    m.set_notes("goodwill");
    m.mutable_created_at()->set_seconds(1709640000);
    auto* a = m.add_items();
    a->set_id(1);
    a->set_uuid("l1");
    a->set_invoice_id(312);
    a->set_amount(3000);
    auto* b = m.add_items();
    b->set_id(2);
    b->set_uuid("l2");
    b->set_invoice_id(313);
    // A negative line is allowed and keeps its sign: -115 reads as -1.15.
    b->set_amount(-115);

    const auto memo = UICreditMemo::fromGrpc(m);
    EXPECT_EQ(memo.amount, 100.0);
    EXPECT_EQ(memo.status, std::nullopt);
    // The message has no such value to read, so it stays empty after reading.
    EXPECT_EQ(memo.initialAppliedAmount, std::nullopt);
    ASSERT_EQ(memo.items.size(), 2u);
    EXPECT_EQ(memo.items[1]->amount, -1.15);
    EXPECT_EQ(memo.type(), ReceivalbeType::appliedCredit);
    EXPECT_EQ(toString(memo.type()), "ReceivalbeType.appliedCredit");

    // Written back, the memo's amount is what its lines apply (30.00 - 1.15), whatever
    // credit it was read with.
    auto expected = m;
    // The creation time is read-only for the client and must not be in the written message.
    expected.clear_created_at();
    expected.set_amount(2885);
    EXPECT_EQ(memo.toGrpc().SerializeAsString(), expected.SerializeAsString()) << memo.toGrpc().DebugString();
}

TEST(ReceivableModels, NewCreditMemoWritesZerosForAbsentValues)
{
    test::TestPlatformScope platform;
    UICreditMemo memo;
    EXPECT_EQ(memo.id, std::nullopt);
    EXPECT_EQ(memo.uuid, "00000000-0000-4000-8000-000000000001");
    EXPECT_TRUE(sameDateTime(memo.date, platform.clock->now()));
    // The line has an invoice but neither an id nor an amount, so the write has to fill in both.
    memo.items.push_back(memoLine(std::nullopt, 312));

    const auto out = memo.toGrpc();
    // Absent numbers are written as explicit zeros, so the fields are present with value 0. The
    // customer id is the exception and stays out.
    EXPECT_TRUE(out.has_id());
    EXPECT_EQ(out.id(), 0);
    EXPECT_TRUE(out.has_amount());
    EXPECT_EQ(out.amount(), 0);
    EXPECT_TRUE(out.has_notes());
    // The date comes from the platform clock at the time the memo was made.
    EXPECT_EQ(out.memo_date(), "2023-03-07");
    EXPECT_FALSE(out.has_customer_id());
    ASSERT_EQ(out.items_size(), 1);
    EXPECT_EQ(out.items(0).id(), 0);
    EXPECT_TRUE(out.items(0).has_amount());
    EXPECT_EQ(out.items(0).amount(), 0);
    EXPECT_EQ(out.items(0).invoice_id(), 312);
    EXPECT_EQ(out.items(0).uuid(), memo.items[0]->uuid.toStdString());
}

TEST(ReceivableModels, RemnantCredit)
{
    test::TestPlatformScope platform;
    // The remnant is the credit plus the amount applied at the start of editing, less the sum of
    // the lines; empty values count as 0. For "edited, beyond credit" that is 20 + 30 - 60 = -10.
    // A negative result is returned as it is and not cut to 0.
    struct Case {
        const char* name;
        std::optional<double> amount;
        std::optional<double> initialApplied;
        std::vector<std::optional<double>> lines;
        double remnant;
    } cases[] = {
        {"lines of 30 and none", 100.0, std::nullopt, {30.0, std::nullopt}, 70.0},
        {"over-applied", 100.0, std::nullopt, {60.0, 50.0}, -10.0},
        {"no amount", std::nullopt, std::nullopt, {12.5}, -12.5},
        {"exactly used", 0.3, std::nullopt, {0.1, 0.2}, 0.0},
        {"no lines", 5.0, std::nullopt, {}, 5.0},
        // Opened for editing: the customer's credit plus what the lines held then.
        {"edited, unchanged", 20.0, 30.0, {10.0, 20.0}, 20.0},
        {"edited, raised", 20.0, 30.0, {10.0, 30.0}, 10.0},
        {"edited, beyond credit", 20.0, 30.0, {60.0}, -10.0},
        {"edited, lowered", 0.0, 30.0, {5.0}, 25.0},
    };
    for (const auto& c : cases) {
        UICreditMemo memo;
        memo.amount = c.amount;
        memo.initialAppliedAmount = c.initialApplied;
        for (const auto& l : c.lines)
            memo.items.push_back(memoLine(l));
        // The comparison is exact, so the sum has to be done in cents. In doubles 0.1 + 0.2 is
        // slightly more than 0.3, and "exactly used" would miss 0.
        EXPECT_EQ(memo.remnantCredit(), c.remnant) << c.name;
    }
}

TEST(ReceivableModels, CreditMemoWritesCentsRoundedHalfAwayFromZero)
{
    test::TestPlatformScope platform;
    struct Case {
        double units;
        int cents;
    } cases[] = {
        {0.005, 1}, {0.004, 0}, {1.115, 112}, {1.005, 101}, {-0.005, -1}, {-1.115, -112}, {19.995, 2000}, {-19.994, -1999},
    };
    for (const auto& c : cases) {
        UICreditMemo memo;
        memo.amount = c.units;
        // The memo is written with the sum of its lines, so a single line of the same amount is
        // needed for both written amounts to equal the expected cents.
        memo.items.push_back(memoLine(c.units));
        const auto out = memo.toGrpc();
        EXPECT_EQ(out.amount(), c.cents) << c.units;
        ASSERT_EQ(out.items_size(), 1);
        EXPECT_EQ(out.items(0).amount(), c.cents) << c.units;
    }
}

TEST(ReceivableModels, RemnantCreditCountsTheCentsThatAreWritten)
{
    test::TestPlatformScope platform;
    // Each amount counts as the cents its memo or line is saved with, so the remnant the
    // editor checks is the one the backend will see.
    struct Case {
        const char* name;
        std::optional<double> amount;
        std::optional<double> initialApplied;
        std::vector<std::optional<double>> lines;
        double remnant;
    } cases[] = {
        {"half cents of lines", 0.01, std::nullopt, {0.005, 0.005}, -0.01},
        {"1.115 less 1.11", 1.115, std::nullopt, {1.11}, 0.01},
        {"negative line gives credit back", 1.0, std::nullopt, {-1.115}, 2.12},
        {"negative credit", -0.005, std::nullopt, {}, -0.01},
        {"edited, half cents", 0.0, 1.115, {1.115}, 0.0},
    };
    // Rounding comes before adding. In "half cents of lines" each 0.005 counts as 1 cent, so 1 -
    // (1 + 1) = -1 cent; adding the lines first would give 1 cent and a remnant of 0. For the
    // negative line, 100 - (-112) = 212 cents, or 2.12.
    for (const auto& c : cases) {
        UICreditMemo memo;
        memo.amount = c.amount;
        memo.initialAppliedAmount = c.initialApplied;
        for (const auto& l : c.lines)
            memo.items.push_back(memoLine(l));
        EXPECT_EQ(memo.remnantCredit(), c.remnant) << c.name;
    }
}

TEST(ReceivableModels, AmountsReadAsCentsDividedBy100)
{
    test::TestPlatformScope platform;
    struct Case {
        int cents;
        double units;
    } cases[] = {{1999, 19.99}, {1, 0.01}, {-1, -0.01}, {-115, -1.15}, {112, 1.12}, {0, 0.0}};
    // Each value goes through all three kinds, and payments and memos must return the same cents
    // they were read from. Negative values are included because rounding could treat them
    // differently.
    for (const auto& c : cases) {
        auto invoice = invoiceMessage();
        invoice.set_amount(c.cents);
        invoice.set_subtotal(c.cents);
        invoice.set_tax(c.cents);
        invoice.set_unpaid_amount(c.cents);
        const auto inv = UIInvoice::fromGrpc(invoice);
        EXPECT_EQ(inv.amount, c.units) << c.cents;
        EXPECT_EQ(inv.subtotal, c.units) << c.cents;
        EXPECT_EQ(inv.tax, c.units) << c.cents;
        EXPECT_EQ(inv.unpaidAmount, c.cents) << c.cents; // unscaled

        delivery::Payment payment;
        payment.set_payment_date("2024-03-05");
        payment.set_amount(c.cents);
        const auto p = UIPayment::fromGrpc(payment);
        EXPECT_EQ(p.amount, c.units) << c.cents;
        EXPECT_EQ(p.toGrpc().amount(), c.cents) << c.cents;

        delivery::CreditMemo memo;
        memo.set_memo_date("2024-03-05");
        memo.set_amount(c.cents);
        // The line has the memo's amount because toGrpc sends the sum of the lines; without it the
        // memo would be written with 0.
        memo.add_items()->set_amount(c.cents);
        const auto m = UICreditMemo::fromGrpc(memo);
        EXPECT_EQ(m.amount, c.units) << c.cents;
        EXPECT_EQ(m.items[0]->amount, c.units) << c.cents;
        EXPECT_EQ(m.toGrpc().amount(), c.cents) << c.cents;
        EXPECT_EQ(m.toGrpc().items(0).amount(), c.cents) << c.cents;
    }
}

// The clone copies the list but not the lines: both lists point to the same line objects until one
// is replaced.
TEST(ReceivableModels, CreditMemoCloneHasItsOwnListOfTheSameLines)
{
    test::TestPlatformScope platform;
    UICreditMemo memo;
    memo.id = 8;
    memo.customerId = 40;
    memo.amount = 50.0;
    memo.notes = "n";
    memo.initialAppliedAmount = 10.0;
    memo.isFilteredOut = true;
    // The status is set here to show that clone() does not carry it over.
    memo.status = "stray";
    memo.items = {memoLine(10.0)};

    UICreditMemo copy = memo.clone();
    EXPECT_EQ(copy.id, 8);
    EXPECT_EQ(copy.uuid, memo.uuid);
    EXPECT_EQ(copy.customerId, 40);
    EXPECT_TRUE(sameDateTime(copy.date, memo.date));
    EXPECT_EQ(copy.amount, 50.0);
    EXPECT_EQ(copy.notes, "n");
    EXPECT_EQ(copy.initialAppliedAmount, 10.0);
    EXPECT_TRUE(copy.isFilteredOut);
    EXPECT_EQ(copy.status, std::nullopt);
    ASSERT_EQ(copy.items.size(), 1u);
    // Pointer equality: the line is shared, so a change made through one memo would show in the
    // other.
    EXPECT_EQ(copy.items[0], memo.items[0]);

    // Editing the copy's list leaves the memo's alone.
    copy.items[0] = copy.items[0]->clone();
    // This changes the clone made in the line above. Without that step the shared line would be
    // edited, and the original's amount would no longer be 10.0.
    copy.items[0]->amount = 25.0;
    copy.items.push_back(memoLine(1.0));
    EXPECT_EQ(memo.items.size(), 1u);
    EXPECT_EQ(memo.items[0]->amount, 10.0);

    const auto lineCopy = memo.items[0]->clone();
    EXPECT_NE(lineCopy, memo.items[0]);
    // A cloned line is a separate object with the same uuid, so it still stands for the same line
    // when it is saved.
    EXPECT_EQ(lineCopy->uuid, memo.items[0]->uuid);
    EXPECT_EQ(lineCopy->invoiceId, memo.items[0]->invoiceId);
}

TEST(ReceivableModels, BalanceListSortsAllKindsByDate)
{
    test::TestPlatformScope platform;
    auto invoice = std::make_shared<UIInvoice>(UIInvoice::fromGrpc(invoiceMessage())); // 2024-03-05
    auto payment = std::make_shared<UIPayment>();
    payment->date = local(2024, 3, 6);
    payment->amount = 10;
    auto memo = std::make_shared<UICreditMemo>();
    memo->date = local(2024, 3, 4);

    // Holding base pointers lets the sort read each kind's date through the common interface.
    std::vector<std::shared_ptr<Receivable>> list{invoice, payment, memo};
    // Newest first, by the strict > that std::sort requires. The three dates differ, so the lack
    // of a fixed order for equal dates does not matter here.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->receivableDate() > b->receivableDate(); });
    EXPECT_EQ(list[0]->type(), ReceivalbeType::payment);
    EXPECT_EQ(list[1]->type(), ReceivalbeType::invoice);
    EXPECT_EQ(list[2]->type(), ReceivalbeType::appliedCredit);
    // The payment returns an empty text, while the memo returns no status, so callers must handle
    // both.
    EXPECT_EQ(list[0]->receivableStatus(), QString());
    EXPECT_EQ(list[2]->receivableStatus(), std::nullopt);
    // A new memo has neither an id nor an amount; the common interface reports both as 0.
    EXPECT_EQ(list[2]->receivableId(), 0);
    EXPECT_EQ(list[2]->receivableAmount(), 0.0);
    // Pins the number behind the invoice type, so reordering the enum in a way that changes it
    // fails here.
    EXPECT_EQ(static_cast<int>(list[1]->type()), 1);
}

} // namespace OLP_TEST_FILE
