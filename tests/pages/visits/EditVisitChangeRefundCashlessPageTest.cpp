/*
 * Types into the three amount fields of the editor and watches what it reports. Starting amounts
 * go in as decimals, while each callback appends whole cents to its own vector, so the last entry
 * is the latest value and an empty vector means nothing was reported.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "pages/visits/EditVisitChangeRefundCashlessPage.h"
#include "support/WidgetSnapshot.h"
#include "ui/inputs/AppTextField.h"

namespace OLP_TEST_FILE {

using namespace olp;

TEST(VisitUpdateEditors, AmountsReportCentsAndABadTextKeepsThePageInvalid)
{
    std::vector<int> refunds, change, cashless;
    EditVisitChangeRefundCashlessPage page(
        std::nullopt, 1.5, 19.99,
        {[&refunds](int c) { refunds.push_back(c); }, [&change](int c) { change.push_back(c); },
         [&cashless](int c) { cashless.push_back(c); }});
    page.resize(400, 300);
    // A missing starting amount leaves the field blank, not 0.00, and the page is still valid.
    EXPECT_EQ(page.refundsField()->text(), QString());
    EXPECT_EQ(page.changeField()->text(), QStringLiteral("1.50"));
    EXPECT_EQ(page.cashlessField()->text(), QStringLiteral("19.99"));
    EXPECT_TRUE(page.isValid());

    QTest::keyClicks(page.refundsField()->lineEdit(), QStringLiteral("12.5"));
    // Only the last entry is checked, since the keys typed before it may have reported too.
    EXPECT_EQ(refunds.back(), 1250);
    // An emptied field counts as 0.
    page.cashlessField()->lineEdit()->selectAll();
    QTest::keyClick(page.cashlessField()->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(cashless.back(), 0);
    // A text that is no amount is marked, reported never, and keeps Done from sending.
    QTest::keyClicks(page.changeField()->lineEdit(), QStringLiteral("x"));
    EXPECT_FALSE(page.isValid());
    EXPECT_EQ(page.changeField()->errorText(), std::optional<QString>(QStringLiteral("Enter an amount")));
    EXPECT_TRUE(change.empty());
    test::saveWidgetPng(&page, QStringLiteral("visit_amounts_editor_invalid"));
    QTest::keyClick(page.changeField()->lineEdit(), Qt::Key_Backspace);
    EXPECT_TRUE(page.isValid());
    // Without the x the text is 1.50 again, and 150 is reported.
    EXPECT_EQ(change.back(), 150);
}

} // namespace OLP_TEST_FILE
