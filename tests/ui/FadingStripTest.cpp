// The sideways strip: a row wider than its room scrolls under a slim thumb without arrow
// buttons, and the up-and-down wheel moves it sideways until it reaches an end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "support/TestPlatform.h"
#include "ui/widgets/FadingStrip.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {

QWidget* rowOf(int width)
{
    auto* row = new QWidget();
    row->setFixedSize(width, 56);
    return row;
}

// A wheel turned `notches` times towards the user (down), as a mouse sends it.
bool turnWheel(QWidget* target, int notches)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(target, &wheel);
    return wheel.isAccepted();
}

} // namespace

TEST(FadingStripTest, AWideRowScrollsUnderASlimThumbAndTheWheelMovesItSideways)
{
    test::TestPlatformScope scope;
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    auto* strip = new FadingStrip(rowOf(900), 70, Qt::white);
    column->addWidget(strip);
    column->addStretch();
    page.resize(600, 300);
    page.show();
    QApplication::processEvents();

    QScrollBar* bar = strip->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_LE(bar->sizeHint().height(), FadingStrip::kBarHeight) << "a slim thumb, not a full scroll bar";
    EXPECT_EQ(bar->value(), 0);

    EXPECT_TRUE(turnWheel(strip->viewport(), 1));
    const int once = bar->value();
    EXPECT_GT(once, 0) << "down moves the row to the left";
    EXPECT_TRUE(turnWheel(strip->viewport(), -1));
    EXPECT_EQ(bar->value(), 0) << "up moves it back";

    // At the end the wheel goes on to the page around the strip.
    bar->setValue(bar->maximum());
    EXPECT_FALSE(turnWheel(strip->viewport(), 1));
    EXPECT_EQ(bar->value(), bar->maximum());
}

TEST(FadingStripTest, ARowThatFitsLeavesTheWheelToThePage)
{
    test::TestPlatformScope scope;
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    auto* strip = new FadingStrip(rowOf(300), 70, Qt::white);
    column->addWidget(strip);
    page.resize(600, 300);
    page.show();
    QApplication::processEvents();
    EXPECT_EQ(strip->horizontalScrollBar()->maximum(), 0);
    EXPECT_FALSE(turnWheel(strip->viewport(), 1));
}

} // namespace OLP_TEST_FILE
