// The details page's information block offscreen: its "Remote DEX" row opens the DEX page
// through the opener registry.
#include <optional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QTest>

#include "pages/pos/PosDetailsGeneralInfoBlock.h"
#include "pages/pos/PosPages.h"
#include "support/PosFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

TEST_F(PosDetailsLinksTest, TheRemoteDexRowOpensTheDexPageOfTheLastRemoteRead)
{
    struct Opened {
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

} // namespace OLP_TEST_FILE
