// The customer card offscreen: its address line, the balance as credit or debt with its
// colour, the locations count, and a tap with and without a callback.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "models/UICustomer.h"
#include "support/TestPlatform.h"
#include "ui/cards/CustomerCard.h"
#include "ui/shell/PageOpeners.h"

namespace OLP_TEST_FILE {

using namespace olp;

TEST(CustomerCardTest, AddressBalanceAndLocations)
{
    olp::test::TestPlatformScope scope;
    auto c = std::make_shared<UICustomer>();
    c->id = 4;
    c->title = QStringLiteral("Summit Depot");
    c->code = QStringLiteral("SD");
    c->address1 = QStringLiteral("1 Main St");
    c->city = QStringLiteral("Springfield");
    c->zipCode = QStringLiteral("12345");
    // The sign picks the wording and the colour, and the amount is then written without it. Zero
    // falls on the credit side.
    c->balance = -45.5;
    EXPECT_EQ(customerCardAddress(*c), QStringLiteral("1 Main St, Springfield, 12345"));
    EXPECT_EQ(customerCardBalance(-45.5).text, QStringLiteral("Owes $45.50"));
    EXPECT_EQ(customerCardBalance(-45.5).color, QColor(0xFFDB2800u));
    EXPECT_EQ(customerCardBalance(12).text, QStringLiteral("Credit $12.00"));
    EXPECT_EQ(customerCardBalance(0).text, QStringLiteral("Credit $0.00"));
    EXPECT_NE(customerCardBalance(0).color, customerCardBalance(-1).color);

    std::shared_ptr<UICustomer> tapped;
    // The callback writes to tapped through a reference, so tapped is declared first and outlives
    // the card.
    CustomerCard card(c, [&tapped](const std::shared_ptr<UICustomer>& t) { tapped = t; });
    card.resize(320, 140);
    card.show();
    // The list is compared in order. The customer has no sales figure or locations set, which is
    // why a dash and a 0 are expected.
    EXPECT_EQ(card.shownTexts(), (QStringList{"Summit Depot", "1 Main St, Springfield, 12345", "Sales 30d -", "Owes $45.50", "SD",
                                              "Total locations: 0"}));
    // sendEvent delivers at once and does not take ownership, so these two events on the stack can
    // serve both cards. A tap needs the press before the release.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&card, &press);
    QApplication::sendEvent(&card, &release);
    // Comparing shared pointers checks that the callback gets the very same customer object, not
    // an equal copy.
    EXPECT_EQ(tapped, c);

    resetPageRegistrationsForTests();
    int opened = 0;
    // The opener refers to the local variable opened, so it must not stay registered once this
    // test returns; the reset at the end is there for that.
    pageOpeners().openCustomer = [&opened](QWidget*, int id) { opened = id; };
    CustomerCard plain(c);
    plain.show();
    QApplication::sendEvent(&plain, &press);
    QApplication::sendEvent(&plain, &release);
    EXPECT_EQ(opened, 4) << "without a callback the account opens";
    resetPageRegistrationsForTests();
}

} // namespace OLP_TEST_FILE
