// The keypad for amounts and the underlined value field it types into.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include "support/WidgetSnapshot.h"
#include "ui/widgets/NumberPad.h"
#include "ui/widgets/UnderlinedInput.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

// Draws the children but not the window background, so whatever a widget leaves unpainted keeps
// the white fill and can be compared exactly.
QImage renderImage(QWidget* w)
{
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The key's centre in pad coordinates.
QPoint centreOf(const NumberPad& pad, const QString& key)
{
    // key() gives null for a key the pad lacks, so only keys known to be present may be asked for.
    QWidget* button = pad.key(key);
    // Mapping to the pad lets keys be compared with each other. A 65-pixel key at (30, 30) has its
    // centre at (62, 62).
    return button->mapTo(&pad, button->rect().center());
}

// Wants an exact match, which suits solid strokes and lines but not blended edges; those are left
// to hasReddish().
bool hasColour(const QImage& image, const QRect& area, QRgb colour)
{
    // QRect's bottom() and right() are the last pixels inside, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) == colour)
                return true;
    return false;
}

// A thin antialiased outline is lighter than its colour: any clearly red pixel.
bool hasReddish(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The accent (219, 40, 0) blended half and half with white gives about (237, 147, 127)
            // and passes; white and greys fail because their red and blue are equal.
            if (qRed(p) > 200 && qGreen(p) < 235 && qRed(p) - qBlue(p) > 20)
                return true;
        }
    return false;
}

} // namespace

TEST(NumberPadTest, KeysReportTheirTextInRowsAndColumns)
{
    // Declared before the pad, whose callback refers to it, so it is destroyed after the pad.
    QStringList pressed;
    NumberPad pad([&](const QString& key) { pressed << key; }, 200, 300, QMargins(30, 30, 30, 30), false);
    pad.show();
    QApplication::processEvents();
    // The margins come on top of the given size: 200 + 30 + 30 wide and 300 + 30 + 30 high.
    EXPECT_EQ(pad.size(), QSize(260, 360));
    EXPECT_TRUE(pressed.isEmpty()); // building and showing report nothing
    pad.repaint();
    EXPECT_TRUE(pressed.isEmpty());

    const QStringList grid[] = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            SCOPED_TRACE(grid[row][col].toStdString());
            // Each key is compared with its left and upper neighbours: a row shares one y and a
            // column one x, and both grow along the grid.
            const QPoint c = centreOf(pad, grid[row][col]);
            if (col > 0) {
                EXPECT_EQ(c.y(), centreOf(pad, grid[row][col - 1]).y());
                EXPECT_GT(c.x(), centreOf(pad, grid[row][col - 1]).x());
            }
            if (row > 0) {
                EXPECT_GT(c.y(), centreOf(pad, grid[row - 1][col]).y());
                EXPECT_EQ(c.x(), centreOf(pad, grid[row - 1][col]).x());
            }
            EXPECT_EQ(pad.key(grid[row][col])->size(), QSize(65, 65));
        }
    }
    // The first and last rows and columns touch the margin: the free space lies between them.
    EXPECT_EQ(pad.key("1")->mapTo(&pad, QPoint(0, 0)), QPoint(30, 30));
    // (65, 65) lies just past the key's last pixel, so it meets the margin's edge: 260 - 30 = 230
    // and 360 - 30 = 330.
    EXPECT_EQ(pad.key(NumberPad::kBackspace)->mapTo(&pad, QPoint(65, 65)), QPoint(230, 330));
    EXPECT_EQ(centreOf(pad, NumberPad::kBackspace).y(), centreOf(pad, "0").y());
    EXPECT_GT(centreOf(pad, NumberPad::kBackspace).x(), centreOf(pad, "0").x());
    // With even gaps, 60 + 65 + 65 leaves 10 of 200, so "0" starts 5 after the slot, at 95; above
    // it, 3 * 65 leaves gaps of 2.5 and "8" starts near 97.
    EXPECT_NEAR(centreOf(pad, "0").x(), centreOf(pad, "8").x(), 3); // the empty slot is a little narrower

    for (const QString& key : QStringList{"7", "0", "3", NumberPad::kBackspace})
        QTest::mouseClick(pad.key(key), Qt::LeftButton);
    // Spells the arrow out, so a changed kBackspace fails here instead of agreeing with itself.
    EXPECT_EQ(pressed, (QStringList{"7", "0", "3", QString::fromUtf8("\u2190")}));
    test::saveWidgetPng(&pad, QStringLiteral("number_pad_without_point"));
}

TEST(NumberPadTest, DecimalPointKeyOnlyWithTheFlag)
{
    QStringList pressed;
    NumberPad plain([&](const QString& key) { pressed << key; }, 200, 300, QMargins(30, 30, 30, 30), false);
    plain.show();
    QApplication::processEvents();
    EXPECT_EQ(plain.key("."), nullptr);
    auto* slot = plain.findChild<QWidget*>(QStringLiteral("emptySlot"));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->width(), 60);
    EXPECT_LT(slot->mapTo(&plain, slot->rect().center()).x(), centreOf(plain, "0").x());
    EXPECT_EQ(slot->mapTo(&plain, slot->rect().center()).y(), centreOf(plain, "0").y());
    // QTest delivers a click straight to the widget it is given, so the spot is tried twice:
    // through the pad and on the slot itself.
    QTest::mouseClick(&plain, Qt::LeftButton, {}, slot->mapTo(&plain, slot->rect().center()));
    QTest::mouseClick(slot, Qt::LeftButton);
    EXPECT_TRUE(pressed.isEmpty()); // where the point would be, nothing happens

    NumberPad withPoint([&](const QString& key) { pressed << key; }, 220, 290, QMargins(0, 8, 0, 0), true);
    withPoint.show();
    QApplication::processEvents();
    // Here only the top margin counts: 290 + 8 = 298, and the width stays 220.
    EXPECT_EQ(withPoint.size(), QSize(220, 298));
    ASSERT_NE(withPoint.key("."), nullptr);
    EXPECT_EQ(withPoint.findChild<QWidget*>(QStringLiteral("emptySlot")), nullptr);
    EXPECT_EQ(centreOf(withPoint, ".").y(), centreOf(withPoint, "0").y());
    QTest::mouseClick(withPoint.key("."), Qt::LeftButton);
    EXPECT_EQ(pressed, QStringList{"."});

    // Round keys outlined and labelled in the accent red.
    const QImage image = renderImage(&withPoint);
    const QRect five(withPoint.key("5")->mapTo(&withPoint, QPoint(0, 0)), QSize(65, 65));
    // The corner pixel is about 42 from the key's centre, beyond the circle's radius of 32.5, so
    // the white fill must show through.
    EXPECT_EQ(image.pixel(five.topLeft() + QPoint(2, 2)), qRgb(255, 255, 255)); // outside the circle
    // Leaves the middle 25 by 35 pixels, well inside the circle, so the outline can't be taken for
    // the label.
    EXPECT_TRUE(hasColour(image, five.adjusted(20, 15, -20, -15), qRgb(0xDB, 0x28, 0x00))); // the label
    // A strip 9 wide and 3 high around the middle of the top edge, where the circle touches the
    // key's bounds.
    EXPECT_TRUE(hasReddish(image, QRect(five.left() + 28, five.top(), 9, 3)));                // the outline
    test::saveWidgetPng(&withPoint, QStringLiteral("number_pad_with_point"));
}

TEST(NumberPadTest, TheKeyboardsDigitsPointAndBackspacePressItsKeys)
{
    QStringList pressed;
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* pad = new NumberPad([&pressed](const QString& key) { pressed << key; }, 220, 290, QMargins(), true);
    auto* field = new QLineEdit();
    column->addWidget(pad);
    column->addWidget(field);
    window.show();
    QApplication::setActiveWindow(&window);
    // Focus goes to the window itself, so that no text field has the caret while the keys are
    // typed.
    window.setFocus();
    QApplication::processEvents();
    // The keys are sent to the window, not to the pad, which has to pick them up from there.
    QTest::keyClicks(&window, QStringLiteral("12.5"));
    QTest::keyClick(&window, Qt::Key_Backspace);
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_EQ(pressed, (QStringList{"1", "2", ".", "5", NumberPad::kBackspace})) << "a letter presses nothing";
    // A comma is the decimal point too.
    pressed.clear();
    QTest::keyClicks(&window, QStringLiteral("1,25"));
    EXPECT_EQ(pressed, (QStringList{"1", ".", "2", "5"}));

    // A text field with the caret types for itself.
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("9"));
    EXPECT_EQ(field->text(), QStringLiteral("9"));
    // Still the four presses from "1,25": the 9 went into the field alone.
    EXPECT_EQ(pressed.size(), 4);

    // A hidden pad takes no keys.
    window.setFocus();
    // Focus is back on the window first, so it is the hiding, not the field's caret, that keeps
    // the 3 from the pad.
    pad->hide();
    QTest::keyClicks(&window, QStringLiteral("3"));
    EXPECT_EQ(pressed.size(), 4);
}

TEST(UnderlinedInputTest, UnderlineFollowsTheSelectedFlag)
{
    int taps = 0;
    UnderlinedInput input(Qt::black, [&] { ++taps; }, false, QStringLiteral("12"), 60);
    // Only the width of 60 is passed in; the height of 50 is the widget's own.
    EXPECT_EQ(input.size(), QSize(60, 50));
    const QRect line = input.underlineRect();
    EXPECT_EQ(line.height(), 2);
    EXPECT_EQ(line.width(), 60);
    EXPECT_LE(line.bottom(), 49);
    // Together with the check above, this puts the line in the lower half: below row 25 and no
    // lower than 49, the last row.
    EXPECT_GT(line.top(), 25);

    // Not the keypad's red: the green part is 0x31 here and 0x28 there, and hasColour() tells them
    // apart.
    const QRgb red = qRgb(0xDB, 0x31, 0x00);
    // The same widget is drawn before and after setSelected(), so the flag alone accounts for the
    // red.
    EXPECT_FALSE(hasColour(renderImage(&input), line, red));
    input.setSelected(true);
    EXPECT_TRUE(hasColour(renderImage(&input), line, red));

    // An empty value shows no text but still the underline when selected.
    UnderlinedInput empty(Qt::black, {}, true, QString(), 60);
    const QImage blank = renderImage(&empty);
    EXPECT_TRUE(hasColour(blank, empty.underlineRect(), red));
    // Each pixel above the line must be plain white. ASSERT ends the test at the first stray one
    // instead of reporting them all.
    for (int y = 0; y < empty.underlineRect().top(); ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_EQ(blank.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;

    QTest::mouseClick(&input, Qt::LeftButton, {}, QPoint(30, 10));
    // One click high up and one near the bottom edge: the whole surface takes taps, not just the
    // text.
    QTest::mouseClick(&input, Qt::LeftButton, {}, QPoint(5, 48));
    EXPECT_EQ(taps, 2);
    QTest::mouseClick(&empty, Qt::LeftButton); // no callback: nothing to call
}

TEST(UnderlinedInputTest, LongValuesShrinkAndNeverGrow)
{
    UnderlinedInput shortValue(Qt::black, {}, true, QStringLiteral("5"), 60);
    EXPECT_EQ(shortValue.fittedFontSize(), 22);
    // Five times the width leaves the size at 22, which is thus the upper limit as well as the
    // usual size.
    UnderlinedInput wide(Qt::black, {}, true, QStringLiteral("5"), 300);
    EXPECT_EQ(wide.fittedFontSize(), 22);

    // Twelve characters in 60 pixels leave 5 for each, too little at size 22.
    UnderlinedInput longValue(Qt::black, {}, true, QStringLiteral("123456789.05"), 60);
    EXPECT_LT(longValue.fittedFontSize(), 22);
    EXPECT_GE(longValue.fittedFontSize(), 1);
    // The shrunk text stays on one line within the width.
    const QImage image = renderImage(&longValue);
    bool inked = false;
    // Looks for dark pixels above the underline, so the red line itself can't count as text.
    for (int y = 0; y < longValue.underlineRect().top(); ++y)
        for (int x = 0; x < 60; ++x)
            inked = inked || qGray(image.pixel(x, y)) < 128;
    EXPECT_TRUE(inked);

    // The size is worked out anew for each value; one that had to shrink returns to 22 for a short
    // one.
    longValue.setValue(QStringLiteral("7"));
    EXPECT_EQ(longValue.fittedFontSize(), 22);

    QWidget panel;
    auto* row = new QHBoxLayout(&panel);
    for (auto [label, value, selected] : {std::tuple{"Count", "12", true}, std::tuple{"Price", "0.05", false},
                                          std::tuple{"Long", "123456789.05", false}}) {
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(QString::fromUtf8(label)));
        // Created without a parent: adding the column to the panel's row hands both widgets to the
        // panel, which deletes them.
        column->addWidget(new UnderlinedInput(Qt::black, {}, selected, QString::fromUtf8(value), 60));
        row->addLayout(column);
    }
    // The panel is never shown, so it gets its size by hand before the picture is taken.
    panel.resize(panel.sizeHint());
    test::saveWidgetPng(&panel, QStringLiteral("underlined_inputs"));
}

} // namespace OLP_TEST_FILE
