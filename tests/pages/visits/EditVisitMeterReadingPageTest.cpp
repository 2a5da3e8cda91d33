/*
 * Clicks the flip and reset boxes of the meter editor and types into its field, checking that
 * text, boxes, error and reported value stay in step. Each report is an optional number, where no
 * value stands for an empty field.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "pages/visits/EditVisitMeterReadingPage.h"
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

    QTest::mouseClick(page.flipBox(), Qt::LeftButton);
    // Flipping adds 10000000, so 1234567 becomes 11234567; clearing the box takes it off again.
    EXPECT_EQ(page.meterField()->text(), QStringLiteral("11234567"));
    EXPECT_EQ(reported.back(), 11234567);
    EXPECT_TRUE(page.flipBox()->isChecked());
    QTest::mouseClick(page.flipBox(), Qt::LeftButton);
    EXPECT_EQ(reported.back(), 1234567);

    QTest::mouseClick(page.resetBox(), Qt::LeftButton);
    EXPECT_EQ(page.meterField()->text(), QString());
    // Reset reports no value, which is not the same as a reading of 0, and the empty field is
    // marked as an error.
    EXPECT_EQ(reported.back(), std::nullopt);
    EXPECT_EQ(page.meterField()->errorText(), std::optional<QString>(QStringLiteral("Provide Meter Value")));
    test::saveWidgetPng(&page, QStringLiteral("visit_meter_editor_reset"));

    QTest::keyClicks(page.meterField()->lineEdit(), QStringLiteral("5"));
    EXPECT_EQ(reported.back(), 5);
    // A typed reading replaces the reset, so the box clears itself.
    EXPECT_FALSE(page.resetBox()->isChecked());
    EXPECT_FALSE(page.flipBox()->isChecked());
    EXPECT_EQ(page.meterField()->errorText(), std::nullopt);

    // An empty field flips to the roll-over value itself.
    EditVisitMeterReadingPage empty(std::nullopt, [&reported](std::optional<int> v) { reported.push_back(v); });
    QTest::mouseClick(empty.flipBox(), Qt::LeftButton);
    EXPECT_EQ(reported.back(), 10000000);
}

} // namespace OLP_TEST_FILE
