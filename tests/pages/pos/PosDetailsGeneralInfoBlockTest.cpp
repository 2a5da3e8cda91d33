// The details page's information block offscreen: its "Remote DEX" row opens the DEX page
// through the opener registry; its rows fit the window's width without sideways scrolling.
#include <optional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QDateTime>
#include <QTest>

#include "pages/pos/PosDetailsGeneralInfoBlock.h"
#include "pages/pos/PosPages.h"
#include "models/UIWarehouse.h"
#include "support/PosFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Builds the information block from a hand-filled point of sale, pushes it onto the navigator and
// checks the rows after the layout has run. The first test replaces the DEX page's opener with a
// lambda that records its arguments, then clicks the row and compares them with the point of sale.
// The second uses long texts and measures where each cell and label ends up. Rows are found by
// object name, so renaming a cell breaks the lookups.
TEST_F(PosDetailsLinksTest, TheRemoteDexRowOpensTheDexPageOfTheLastRemoteRead)
{
    struct Opened {
        // Starts at -1, so a click that never reaches the opener can't pass for id 77.
        int dexId = -1;
        std::optional<QDateTime> date;
    } opened;
    pageOpeners().openPosDex = [&opened](QWidget*, int dexId, const std::optional<QDateTime>& date) {
        opened.dexId = dexId;
        opened.date = date;
    };
    auto pos = std::make_shared<UIPos>();
    pos->id = 3;
    pos->posType = PosType::vending;
    pos->lastRemoteDexId = 77;
    pos->lastRemoteDexAt = QDateTime(QDate(2026, 12, 14), QTime(10, 30));
    auto* block = new PosDetailsGeneralInfoBlock(posPageBlocs(), pos);
    nav.push(block);
    QApplication::processEvents();
    LinkText* row = link(block, QStringLiteral("infoRemoteDEX"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(), QStringLiteral("2026-12-14 10:30"));
    ASSERT_TRUE(row->isTappable()) << "the row is a link";
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_EQ(opened.dexId, 77);
    EXPECT_EQ(opened.date, pos->lastRemoteDexAt);
}

TEST_F(PosDetailsLinksTest, RowsOfALongAccountFitTheWidthWithEveryLabelWhole)
{
    auto pos = std::make_shared<UIPos>();
    pos->id = 4;
    pos->posType = PosType::vending;
    customers::Customer customer;
    customer.set_id(9);
    customer.set_title("Northern Lakes Regional Medical Center and Research Campus");
    pos->customer = customer;
    customers::Location location;
    location.set_title("Building B, East Wing, Second Floor Lobby");
    // The line break makes this a two-line address, yet its cell has to pass the same height check
    // as the others.
    location.set_address("1421 Granite Avenue\nSuite 400");
    pos->customerLocation = location;
    pos->routeTitle = QStringLiteral("R1 Millbrook");
    pos->warehouse = std::make_shared<UIWarehouse>();
    pos->warehouse->id = 1;
    pos->warehouse->code = QStringLiteral("WH-MAIN");
    // Built in the 1280-wide window, as on the details page, so it lays its rows out side by side.
    auto* block = new PosDetailsGeneralInfoBlock(posPageBlocs(), pos, &nav);
    nav.push(block);
    QApplication::processEvents();
    // The checks below hold for this width only, so the test stops here if the block got another.
    ASSERT_EQ(block->width(), 1280);

    EXPECT_TRUE(block->findChildren<QScrollArea*>().isEmpty()) << "no row of the block scrolls sideways";
    for (const char* name : {"infoAccount", "infoLocation", "infoAddress", "infoRoute", "infoOpenDays", "infoWarehouse"}) {
        auto* cell = block->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_TRUE(cell) << name;
        // The cell may sit several layouts deep, so its corner is mapped into the block's
        // coordinates before the two are compared.
        const QRect inBlock(cell->mapTo(block, QPoint(0, 0)), cell->size());
        EXPECT_TRUE(block->rect().contains(inBlock)) << name << " stands inside the block";
        // Direct children only, so that a label nested deeper in the cell is not taken for the
        // row's own.
        auto* label = cell->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(label) << name;
        // A label narrower than its size hint would have its text clipped.
        EXPECT_GE(label->width(), label->sizeHint().width()) << name << ": its label is whole";
        EXPECT_LT(inBlock.height(), 80) << name << " stands on the group's one line";
    }
    LinkText* account = link(block, QStringLiteral("infoAccount"));
    ASSERT_TRUE(account);
    // Only the drawing is shortened: text() and the tooltip still give the full name.
    EXPECT_TRUE(account->isCut()) << "the long account name is cut with an ellipsis";
    EXPECT_EQ(account->text(), QString::fromStdString(customer.title()));
    EXPECT_EQ(account->toolTip(), QString::fromStdString(customer.title()));
    LinkText* warehouse = link(block, QStringLiteral("infoWarehouse"));
    ASSERT_TRUE(warehouse);
    EXPECT_FALSE(warehouse->isCut()) << "a short value stays whole";
}

} // namespace OLP_TEST_FILE
