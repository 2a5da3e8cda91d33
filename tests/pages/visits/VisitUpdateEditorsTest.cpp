/*
 * Drives three small visit editors with simulated clicks and keys and compares what their fields
 * show with what their callbacks report. Each callback appends to a local list, so the newest
 * entry is the answer to the latest input, and an empty list proves that nothing was reported. The
 * steps in a test build on each other: each starts from the text and ticks the one before it left
 * behind.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "pages/visits/EditVisitChangeRefundCashlessPage.h"
#include "pages/visits/EditVisitMeterReadingPage.h"
#include "pages/visits/EditVisitTypePage.h"
#include "support/WidgetSnapshot.h"
#include "ui/inputs/AppTextField.h"

namespace OLP_TEST_FILE {

using namespace olp;

TEST(VisitUpdateEditors, MeterFlipAndResetFollowTheirBoxes)
{
    std::vector<std::optional<int>> reported;
    EditVisitMeterReadingPage page(1234567, [&reported](std::optional<int> v) { reported.push_back(v); });
    page.resize(400, 260);
    EXPECT_EQ(page.meterField()->text(), QStringLiteral("1234567"));

    // Flipping adds 10000000 to the reading: 1234567 becomes 11234567. The second click takes it
    // off again, so the box works as a toggle and does not add up.
    QTest::mouseClick(page.flipBox(), Qt::LeftButton);
    EXPECT_EQ(page.meterField()->text(), QStringLiteral("11234567"));
    EXPECT_EQ(reported.back(), 11234567);
    EXPECT_TRUE(page.flipBox()->isChecked());
    QTest::mouseClick(page.flipBox(), Qt::LeftButton);
    EXPECT_EQ(reported.back(), 1234567);

    QTest::mouseClick(page.resetBox(), Qt::LeftButton);
    EXPECT_EQ(page.meterField()->text(), QString());
    // Reset reports no value rather than 0, which keeps a missing reading apart from a reading of
    // zero.
    EXPECT_EQ(reported.back(), std::nullopt);
    EXPECT_EQ(page.meterField()->errorText(), std::optional<QString>(QStringLiteral("Provide Meter Value")));
    test::saveWidgetPng(&page, QStringLiteral("visit_meter_editor_reset"));

    // Typing after a reset starts a new reading, so both boxes have to lose their ticks and the
    // error has to go.
    QTest::keyClicks(page.meterField()->lineEdit(), QStringLiteral("5"));
    EXPECT_EQ(reported.back(), 5);
    EXPECT_FALSE(page.resetBox()->isChecked());
    EXPECT_FALSE(page.flipBox()->isChecked());
    EXPECT_EQ(page.meterField()->errorText(), std::nullopt);

    // An empty field flips to the roll-over value itself.
    EditVisitMeterReadingPage empty(std::nullopt, [&reported](std::optional<int> v) { reported.push_back(v); });
    // No reading counts as 0 here, so the flip reports 0 + 10000000.
    QTest::mouseClick(empty.flipBox(), Qt::LeftButton);
    EXPECT_EQ(reported.back(), 10000000);
}

TEST(VisitUpdateEditors, TypeEditorAsksForABagOnlyForACollect)
{
    struct Case {
        const char* type;
        std::optional<QString> bag;
        bool collect;
        bool bagValid;
    };
    // The type is matched without regard to case, and the bag matters only for a collect: an empty
    // one is invalid there, while a missing one is fine for the other types.
    const Case cases[] = {{"Collect", QString(), true, false},
                          {"COLLECT", QStringLiteral("12"), true, true},
                          {"pog_verify", std::nullopt, false, true},
                          {"service", std::nullopt, false, true}};
    for (const auto& c : cases) {
        const auto s = VisitTypeEditorState::start(QString::fromUtf8(c.type), c.bag);
        EXPECT_EQ(s.isCollect(), c.collect) << c.type;
        EXPECT_EQ(s.bagValid, c.bagValid) << c.type;
    }

    QStringList types, bags;
    EditVisitTypePage page(QStringLiteral("Collect"), QString(), [&types](const QString& t) { types << t; },
                           [&bags](const QString& b) { bags << b; });
    page.resize(400, 200);
    // isVisible() is true only for a widget whose window is shown, so the bag field checks need
    // this.
    page.show();
    EXPECT_TRUE(page.collectButton()->isChecked());
    EXPECT_TRUE(page.bagField()->isVisible());
    EXPECT_EQ(page.bagField()->errorText(), std::optional<QString>(QStringLiteral("Provide Cash Bag Number")));
    test::saveWidgetPng(&page, QStringLiteral("visit_type_editor_collect"));
    // Opening the editor must not report the type it was given.
    EXPECT_TRUE(types.isEmpty());

    QTest::keyClicks(page.bagField()->lineEdit(), QStringLiteral("77"));
    EXPECT_EQ(bags.last(), QStringLiteral("77"));
    EXPECT_EQ(page.bagField()->errorText(), std::nullopt);

    // Leaving collect hides the field and also reports an empty bag, so the "77" typed before does
    // not stay with a service visit.
    QTest::mouseClick(page.serviceButton(), Qt::LeftButton);
    EXPECT_EQ(types.last(), QStringLiteral("service"));
    EXPECT_EQ(bags.last(), QString());
    EXPECT_FALSE(page.bagField()->isVisible());
    // Coming back reports the lower-case "collect", although the page was opened with "Collect".
    // The bag is not restored, so the state is invalid until a number is typed again.
    QTest::mouseClick(page.collectButton(), Qt::LeftButton);
    EXPECT_EQ(types.last(), QStringLiteral("collect"));
    EXPECT_EQ(page.bagField()->text(), QString());
    EXPECT_TRUE(page.state().isCollect());
    EXPECT_FALSE(page.state().bagValid);
}

TEST(VisitUpdateEditors, AmountsReportCentsAndABadTextKeepsThePageInvalid)
{
    std::vector<int> refunds, change, cashless;
    // Amounts go in as decimals and come out as whole cents; values and callbacks both run in the
    // order refunds, change, cashless. A missing amount shows as an empty field and is valid.
    EditVisitChangeRefundCashlessPage page(
        std::nullopt, 1.5, 19.99,
        {[&refunds](int c) { refunds.push_back(c); }, [&change](int c) { change.push_back(c); },
         [&cashless](int c) { cashless.push_back(c); }});
    page.resize(400, 300);
    EXPECT_EQ(page.refundsField()->text(), QString());
    EXPECT_EQ(page.changeField()->text(), QStringLiteral("1.50"));
    EXPECT_EQ(page.cashlessField()->text(), QStringLiteral("19.99"));
    EXPECT_TRUE(page.isValid());

    QTest::keyClicks(page.refundsField()->lineEdit(), QStringLiteral("12.5"));
    EXPECT_EQ(refunds.back(), 1250);
    // An emptied field counts as 0.
    page.cashlessField()->lineEdit()->selectAll();
    // With the whole text selected, one Backspace empties the field.
    QTest::keyClick(page.cashlessField()->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(cashless.back(), 0);
    // A text that is no amount is marked, reported never, and keeps Done from sending.
    QTest::keyClicks(page.changeField()->lineEdit(), QStringLiteral("x"));
    EXPECT_FALSE(page.isValid());
    EXPECT_EQ(page.changeField()->errorText(), std::optional<QString>(QStringLiteral("Enter an amount")));
    // Still empty from the start, so neither opening with 1.50 nor the text "1.50x" was reported.
    EXPECT_TRUE(change.empty());
    test::saveWidgetPng(&page, QStringLiteral("visit_amounts_editor_invalid"));
    // Removing the "x" leaves "1.50", which is valid again and is reported as 150 although it
    // equals the opening value.
    QTest::keyClick(page.changeField()->lineEdit(), Qt::Key_Backspace);
    EXPECT_TRUE(page.isValid());
    EXPECT_EQ(change.back(), 150);
}

} // namespace OLP_TEST_FILE
