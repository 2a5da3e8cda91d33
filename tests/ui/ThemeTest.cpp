/*
 * Checks three parts of the theme: colour names replaced inside style sheets, labels built from a
 * text style, and the choice of a font weight from the faces a family has.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "ui/theme/ZizidTheme.h"

namespace OLP_TEST_FILE {

using namespace olp;

TEST(Theme, AStyleSheetNamesItsColours)
{
    struct Case {
        const char* sheet;
        const char* expected;
    };
    // A name is read to its full length: $grey400 must not be taken as $grey followed by 400, nor
    // $brandPressed as $brand. An unknown name stays as written, and a selector such as #name is
    // left alone.
    const Case cases[] = {
        {"color: $brand;", "color: #db2800;"},
        {"background:$grey; border: 1px solid $grey400;", "background:#9e9e9e; border: 1px solid #bdbdbd;"},
        {"QPushButton:pressed { background: $brandPressed; } #name { color: $linkBlue }",
         "QPushButton:pressed { background: #b22000; } #name { color: #1e88e5 }"},
        {"color: $grey800;$grey100", "color: #424242;#f5f5f5"},
        {"color: $nothing; width: 4px;", "color: $nothing; width: 4px;"},
        {"no colours at all", "no colours at all"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZizidTheme::themed(QString::fromLatin1(c.sheet)), QString::fromLatin1(c.expected)) << c.sheet;
}

TEST(Theme, ALabelTakesItsStyleAndKeepsTheColourAroundItWithoutOne)
{
    QWidget parent;
    auto* plain = ZizidTheme::label(QStringLiteral("Loading..."), ZizidTheme::bodyText(15), &parent);
    EXPECT_EQ(plain->parent(), &parent);
    EXPECT_EQ(plain->text(), QStringLiteral("Loading..."));
    EXPECT_EQ(plain->font().pixelSize(), 15);
    EXPECT_FALSE(plain->font().bold());
    // Without a colour in the style no sheet is set, so the label keeps following the colour
    // around it; the red label below gets one because its style names a colour.
    EXPECT_TRUE(plain->styleSheet().isEmpty());

    auto* red = ZizidTheme::label(QStringLiteral("Pending"), ZizidTheme::bodyText(14, 700, QColor(ZizidTheme::kBrand)), &parent);
    EXPECT_TRUE(red->font().bold());
    EXPECT_EQ(red->font().family(), ZizidTheme::fontFamily());
    EXPECT_EQ(red->styleSheet(), QStringLiteral("color:#db2800;"));
}

// A family's nearest face to the asked weight, the heavier of two as near, so a light text
// never falls to a hairline face.
TEST(Theme, AWeightTheFamilyLacksTakesTheNearestFaceAndTheHeavierOfTwo)
{
    // 300 lies 100 from both 200 and 400, so 400 is drawn; 550 lies 150 from both 400 and 700, so
    // 700 is. 500 is no tie and falls to 400, and weights outside the range take the end face.
    const QList<int> faces{200, 400, 700};
    for (const auto& [asked, drawn] : {std::pair{300, 400}, std::pair{200, 200}, std::pair{400, 400}, std::pair{500, 400},
                                       std::pair{550, 700}, std::pair{600, 700}, std::pair{900, 700}, std::pair{100, 200}}) {
        EXPECT_EQ(ZizidTheme::faceWeight(faces, asked), drawn) << asked;
    }
    EXPECT_EQ(ZizidTheme::faceWeight({}, 300), 300) << "no faces known: as asked";
    EXPECT_EQ(ZizidTheme::faceWeight({300, 400}, 300), 300) << "a family with the weight keeps it";
}

} // namespace OLP_TEST_FILE
