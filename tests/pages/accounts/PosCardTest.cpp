// The point-of-sale card of the location cards: its code, fill level or inactive mark, the
// colour over its picture and the tap that opens the point of sale.
#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "pages/accounts/CompactLocationGroupCard.h"
#include "pages/accounts/EditLocationPage.h"
#include "pages/accounts/LevelBar.h"
#include "pages/accounts/LocationGroupDetailsCard.h"
#include "pages/accounts/PosCard.h"
#include "support/AccountsFixtures.h"
#include "support/TestPlatform.h"
#include "support/WidgetSnapshot.h"
#include "ui/CodeColors.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Builds point-of-sale cards from fixture machines and compares the texts, widgets and colours of
// each with a table of cases, then clicks a card to see which id reaches the page opener. The
// fixture prepares the surroundings before each test and clears them after it, so the cards live
// and die in between. The opener is a shared hook that the test replaces and must put back.
class PosCardTest : public ::testing::Test, public LocationCardsFixture {
protected:
    void SetUp() override { setUpCards(); }
    void TearDown() override { tearDownCards(); }
};

TEST_F(PosCardTest, PosCardShowsCodeFillLevelOrInactiveMark)
{
    struct Case {
        bool active;
        double level;
        const char* photo;
        const char* shown;
        QColor overlay;
    };
    // The level is a fraction shown as a rounded percent: 0.856 is 85.6 and reads "86 %". An
    // active card at 0.0 keeps its bar, while an inactive one shows the mark despite its 0.9. The
    // overlay follows the photo alone, not the active state.
    const Case cases[] = {
        {true, 0.856, "", "86 %", Qt::black},
        {true, 0.0, "https://img.example/v.jpg", "0 %", Qt::white},
        {false, 0.9, "", "Inactive", Qt::black},
        {false, 0.9, "https://img.example/v.jpg", "Inactive", Qt::white},
    };
    for (const Case& c : cases) {
        PosCard card(locationMachine(7, QStringLiteral("V-101"), c.active, c.level, QString::fromLatin1(c.photo)));
        EXPECT_EQ(card.width(), 200);
        EXPECT_EQ(card.codeText(), QStringLiteral("V-101"));
        EXPECT_EQ(card.titleText(), QStringLiteral("Machine V-101"));
        EXPECT_EQ(card.levelText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(card.levelBar() != nullptr, c.active) << "the bar for an active point of sale";
        EXPECT_EQ(card.inactiveDot() != nullptr, !c.active) << "the red dot for an inactive one";
        if (card.levelBar()) {
            EXPECT_DOUBLE_EQ(card.levelBar()->level(), c.level);
        }
        EXPECT_EQ(card.showsPhoto(), *c.photo != '\0');
        EXPECT_EQ(card.overlayColor(), c.overlay) << c.shown << " " << c.photo;
    }
    PosCard noPhoto(locationMachine(7, QStringLiteral("V-101"), true, 0.856));
    saveWidgetPng(&noPhoto, QStringLiteral("pos-card-no-photo"));
    std::optional<int> opened;
    // The lambda writes to the local variable by reference, so the hook must be reset before the
    // test ends. The check in between is an EXPECT, which does not leave early.
    pageOpeners().openPointOfSale = [&opened](QWidget*, int id) { opened = id; };
    QTest::mouseClick(&noPhoto, Qt::LeftButton, {}, QPoint(100, 300));
    EXPECT_EQ(opened, std::optional<int>(7)) << "a tap opens the point of sale's page";
    resetPageRegistrationsForTests();
}

} // namespace OLP_TEST_FILE
