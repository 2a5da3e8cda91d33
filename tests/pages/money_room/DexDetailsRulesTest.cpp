/*
 * Pins how raw DEX values become the texts of the details view, using plain function calls and no
 * widgets. A group row is formatted from the whole DEX text, its label and its raw value, because
 * one label can stand for elements in different units and only the text tells which one supplied
 * the value. Product cells depend instead on a variant that decides how a missing value reads.
 */
#include <gtest/gtest.h>

#include "pages/money_room/DexDetailsRules.h"
#include "support/MoneyRoomFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;

const QString kDexText = test::sampleDexText();

TEST(DexDetailsRules, MoneyRowsFollowTheirOwnElementsUnit)
{
    // CA304 holds whole units: a five-unit bill reads $5.00; CA309 holds cents.
    EXPECT_EQ(dexpages::groupRowValue(kDexText, QStringLiteral("Value of Bills In Since Last Reset"), QStringLiteral("5")),
              QStringLiteral("$5.00"));
    // With a CA309 present the same label switches to cents: 500 reads $5.00, where whole units
    // would give $500.00.
    const QString withCents = QStringLiteral("CA3*0*0*0*5*0*0*0*120*500\n");
    EXPECT_EQ(dexpages::groupRowValue(withCents, QStringLiteral("Value of Bills In Since Last Reset"), QStringLiteral("500")),
              QStringLiteral("$5.00"));
    EXPECT_EQ(dexpages::groupRowValue(kDexText, QStringLiteral("Value of Cash Sales Since Last Reset"), QStringLiteral("125")),
              QStringLiteral("$1.25"));
    // A money value that is not a number reads as zero instead of showing the raw text.
    EXPECT_EQ(dexpages::groupRowValue(kDexText, QStringLiteral("Value of Cash Sales Since Last Reset"), QStringLiteral("x")),
              QStringLiteral("$0.00"));
    // This label starts with "Value" too, yet its value passes through unformatted.
    EXPECT_EQ(dexpages::groupRowValue(kDexText, QStringLiteral("Value Credited From Machine Since Last Reset"), QStringLiteral("7")),
              QStringLiteral("7"));
    EXPECT_EQ(dexpages::groupRowValue(kDexText, QStringLiteral("Machine Serial Number"), QString()), QStringLiteral(" - "));
}

TEST(DexDetailsRules, BillsInUnitFollowsTheElementWhoseValueWasKept)
{
    // The value kept under a shared label is the pair's last element in the text, on
    // whichever line it stands; a later, shorter line does not decide the unit.
    struct Case {
        const char* text;
        const char* label;
        const char* value;
        const char* shown;
    };
    // The "Initialisation" label is fed by CA308 in whole units or CA310 in cents, the "Last
    // Reset" label by CA304 or CA309. In the third row the second line stops at CA303, so 900 from
    // CA309 stays and reads $9.00; in the fourth it reaches CA304, so 4 wins and reads $4.00. The
    // last two rows end their lines with \r and \r\n, which must split like \n.
    const Case cases[] = {
        {"CA3*1*2*3*4*5*6*7*8*9*1000\nCA3*1*2*3*400\n", "Value of Bills In Since Initialisation", "1000", "$10.00"},
        {"CA3*1*2*3*4*5*6*7*8*9*1000\nCA3*1*2*3*400\n", "Value of Bills In Since Last Reset", "400", "$400.00"},
        {"CA3*1*2*3*4*5*6*7*8*900\nCA3*1*2*3\n", "Value of Bills In Since Last Reset", "900", "$9.00"},
        {"CA3*1*2*3*4*5*6*7*8*900\nCA3*1*2*3*4\n", "Value of Bills In Since Last Reset", "4", "$4.00"},
        {"CA3*1*2*3*4*5*6*7*8*9*1000\rCA3*1*2*3*4*5*6*7*12\r", "Value of Bills In Since Initialisation", "12", "$12.00"},
        {"CA3*1*2*3*4*5*6*7*8*9*1000\r\nCA1*VC*7000\r\n", "Value of Bills In Since Initialisation", "1000", "$10.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dexpages::groupRowValue(QString::fromLatin1(c.text), QString::fromLatin1(c.label), QString::fromLatin1(c.value)),
                  QString::fromLatin1(c.shown))
            << c.text << " / " << c.label;
}

// The point of sale variant puts a bare dash in each missing cell, money included. The visit
// variant uses a padded dash for text and $0.00 for money.
TEST(DexDetailsRules, MissingProductValuesByVariant)
{
    const QStringList present{QStringLiteral("number")};
    EXPECT_EQ(dexpages::productCells(QStringLiteral("A2"), {}, {}, {}, {}, {}, present, dexpages::MissingValues::pointOfSale),
              (QStringList{QStringLiteral("A2"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("-"),
                           QStringLiteral("-")}));
    EXPECT_EQ(dexpages::productCells({}, {}, {}, {}, {}, {}, {}, dexpages::MissingValues::visit),
              (QStringList{QStringLiteral(" - "), QStringLiteral("$0.00"), QStringLiteral(" - "), QStringLiteral("$0.00"),
                           QStringLiteral(" - "), QStringLiteral("$0.00")}));
}

} // namespace OLP_TEST_FILE
