/*
 * Opens the kind error dialog over a plain window, presses its buttons with simulated mouse clicks
 * and checks what it shows and whether the tap callback ran. Both tests find the dialog by
 * searching the application's top-level windows and expect exactly one, so an alert left visible
 * by an earlier step would break the count. For that reason each dialog is waited out before the
 * next one opens or the test ends.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "models/UIProduct.h"
#include "support/WidgetSnapshot.h"
#include "ui/Alerts.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Hidden alerts are skipped, so one that has closed but is not yet destroyed does not count.
QList<CupertinoAlert*> kindAlertsShown()
{
    QList<CupertinoAlert*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<CupertinoAlert*>(w); a && a->isVisible())
            out.append(a);
    return out;
}

// The texts come in findChildren order. The tests click by the same index, so in the two-button
// dialog 0 is Cancel and 1 is Complete.
QStringList kindAlertButtons(CupertinoAlert* alert)
{
    QStringList out;
    for (auto* b : alert->findChildren<QPushButton*>())
        out << b->text();
    return out;
}

} // namespace

TEST(KindErrorDialog, TwoButtonsCompleteRunsTheTapCancelDoesNot)
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    int taps = 0;
    bool closed = false;
    showKindErrorDialog(&window, QStringLiteral("Prekit Zone cannot be empty"), false, std::nullopt, [&taps]() { ++taps; })
        .then([&closed](const rx::Unit&) { closed = true; });
    auto alerts = kindAlertsShown();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0]->findChild<QLabel*>(QStringLiteral("alertMessage"))->text(), QStringLiteral("Prekit Zone cannot be empty"));
    EXPECT_EQ(kindAlertButtons(alerts[0]), (QStringList{"Cancel", "Complete"}));
    EXPECT_EQ(alerts[0]->findChild<QLabel*>(QStringLiteral("kindErrorHeading")), nullptr);
    QTest::mouseClick(alerts[0]->findChildren<QPushButton*>()[0], Qt::LeftButton);
    // The close may be reported after the click has returned, so it is waited for; taps is read
    // after that, when a wrong call would have been counted.
    QTRY_VERIFY_WITH_TIMEOUT(closed, 2000);
    EXPECT_EQ(taps, 0);

    showKindErrorDialog(&window, QStringLiteral("Delete?"), false, std::nullopt, [&taps]() { ++taps; });
    alerts = kindAlertsShown();
    ASSERT_EQ(alerts.size(), 1);
    QTest::mouseClick(alerts[0]->findChildren<QPushButton*>()[1], Qt::LeftButton);
    // The tap must have run by the time the click returns, while the closing gets up to two
    // seconds.
    EXPECT_EQ(taps, 1);
    QTRY_VERIFY_WITH_TIMEOUT(kindAlertsShown().isEmpty(), 2000);
}

TEST(KindErrorDialog, OneButtonAndTheProductsWithException)
{
    QWidget window;
    window.resize(800, 600);
    window.show();
    std::vector<std::shared_ptr<UIProduct>> products;
    // Four is the smallest count above three, the limit past which the list is expected to be 400
    // high.
    for (int i = 1; i <= 4; ++i)
        products.push_back(std::make_shared<UIProduct>(QStringLiteral("C%1").arg(i), QStringLiteral("Product %1").arg(i)));
    int taps = 0;
    showKindErrorDialog(&window, QStringLiteral("Needed select products"), true, products, [&taps]() { ++taps; });
    auto alerts = kindAlertsShown();
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(kindAlertButtons(alerts[0]), (QStringList{"OK"}));
    ASSERT_NE(alerts[0]->findChild<QLabel*>(QStringLiteral("kindErrorHeading")), nullptr);
    EXPECT_EQ(alerts[0]->findChild<QLabel*>(QStringLiteral("kindErrorHeading"))->text(), QStringLiteral("Product with exception"));
    auto* list = alerts[0]->findChild<QScrollArea*>(QStringLiteral("kindErrorProducts"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->height(), 400) << "more than three products";
    QStringList entries;
    for (auto* l : list->widget()->findChildren<QLabel*>())
        entries << l->text();
    // One label per product; the assertion also guards the access to entries[0] below.
    ASSERT_EQ(entries.size(), 4);
    EXPECT_EQ(entries[0], QStringLiteral("Product code: C1\nProduct Titel: Product 1"));
    test::saveWidgetPng(alerts[0], QStringLiteral("kind_error_dialog"));
    QTest::mouseClick(alerts[0]->findChildren<QPushButton*>()[0], Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(kindAlertsShown().isEmpty(), 2000);
    EXPECT_EQ(taps, 0) << "OK only closes";
}

} // namespace OLP_TEST_FILE
