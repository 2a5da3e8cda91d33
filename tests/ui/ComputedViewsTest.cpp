// The shake, the code colours and the ticking label.
#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

#include "support/FakeUiTimers.h"
#include "support/WidgetSnapshot.h"
#include "ui/CodeColors.h"
#include "ui/TickingLabel.h"
#include "ui/animations/ShakeWidget.h"

namespace OLP_TEST_FILE {

using namespace olp;

// The expected factor is 2 * (0.5 - |0.5 - c(t)|): a triangle over the eased value, 0 where c is 0
// or 1 and 1 where c is 0.5. It is worked out here independently of the widget, so a change to the
// widget's easing or its folding shows up.
TEST(ShakeWidgetTest, ShakeFactorFromTheBounceOutCurve)
{
    struct Case {
        double t, shake;
    };
    // c(t) is the bounce-out easing: 7.5625 t^2 up to 1/11 * 4, then the three bounces.
    auto bounce = [](double t) {
        // 7.5625 is (11/4)^2, so this branch reaches exactly 1 at t = 4/11, where the next one
        // takes over without a jump.
        if (t < 4 / 11.0)
            return 7.5625 * t * t;
        if (t < 8 / 11.0) {
            // Shifting t centres the parabola on the middle of this bounce. For t = 0.5 the
            // shifted value is about -0.04545, so c is 0.015625 + 0.75 = 0.765625 and the shake is
            // 0.46875.
            t -= 6 / 11.0;
            return 7.5625 * t * t + 0.75;
        }
        if (t < 10 / 11.0) {
            t -= 9 / 11.0;
            return 7.5625 * t * t + 0.9375;
        }
        t -= 21 / 22.0;
        return 7.5625 * t * t + 0.984375;
    };
    // Both ends are at rest, and sqrt(0.5 / 7.5625), about 0.257, is where c first equals 0.5 and
    // the shake peaks. The other four take one value from each branch: 0.2 gives 0.605, 0.5 gives
    // 0.46875, 0.8 gives 0.12 and 0.95 gives about 0.031.
    const Case cases[] = {{0.0, 0.0}, {1.0, 0.0}, {std::sqrt(0.5 / 7.5625), 1.0}, {0.2, 2 * (0.5 - std::abs(0.5 - bounce(0.2)))},
                          {0.5, 2 * (0.5 - std::abs(0.5 - bounce(0.5)))}, {0.8, 2 * (0.5 - std::abs(0.5 - bounce(0.8)))},
                          {0.95, 2 * (0.5 - std::abs(0.5 - bounce(0.95)))}};
    for (const auto& c : cases)
        EXPECT_NEAR(ShakeWidget::shake(c.t), c.shake, 1e-6) << c.t;
}

TEST(ShakeWidgetTest, OnlyAShakingBuildMovesTheChildAndItEndsAtRest)
{
    auto* child = new QLabel(QStringLiteral("Start date"));
    ShakeWidget off(child, false);
    off.resize(200, 30);
    EXPECT_EQ(off.offset(), 0.0);
    EXPECT_FALSE(off.isShaking());
    EXPECT_EQ(child->x(), 0);

    ShakeWidget on(new QLabel(QStringLiteral("End date")), true);
    on.resize(200, 30);
    ASSERT_TRUE(on.isShaking());
    // This is the peak from the test above, with a factor of 1, so the offset shows the full
    // travel of 20 pixels. The child sits on whole pixels, hence the exact check on its x and the
    // tolerance on the offset.
    on.setProgress(std::sqrt(0.5 / 7.5625));
    EXPECT_NEAR(on.offset(), 20.0, 0.5);
    EXPECT_EQ(on.child()->x(), 20);
    on.setProgress(1.0);
    EXPECT_FALSE(on.isShaking());
    EXPECT_EQ(on.offset(), 0.0);
    EXPECT_EQ(on.child()->x(), 0);
    on.rebuild(true); // every build with shaking set shakes once more
    EXPECT_TRUE(on.isShaking());
    // Building without shaking ends the shake that the previous build has just started, rather
    // than letting it run out.
    on.rebuild(false);
    EXPECT_FALSE(on.isShaking());
    EXPECT_EQ(on.offset(), 0.0);
}

// The sum runs over bytes, not characters: the accented letter is C3 A9, 195 + 169 = 364, and 364
// % 12 = 4. Its single UTF-16 unit, 233, would give 5 instead. An empty code sums to 0 and takes
// the first entry.
TEST(CodeColorsTest, SumOfUtf8BytesModulo12)
{
    struct Case {
        QString code;
        int index;
        QRgb color;
        const char* asset;
    };
    const Case cases[] = {
        {QString(), 0, 0xFF4CAF50, "assets/pin_green.png"},
        {QStringLiteral("A"), 5, 0xFFFF6E40, "assets/pin_orange.png"},
        {QStringLiteral("AB"), 11, 0xFF009688, "assets/pin_teal.png"},
        {QString::fromUtf8("\xC3\xA9"), 4, 0xFF18FFFF, "assets/pin_cyan.png"},
        {QStringLiteral("R1"), (82 + 49) % 12, 0xFF009688, "assets/pin_teal.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        EXPECT_EQ(RouteColors::indexOf(c.code), c.index);
        EXPECT_EQ(RouteColors::colorByRouteName(c.code).rgba(), c.color);
        EXPECT_EQ(RouteAssets::assetByRouteName(c.code), QString::fromLatin1(c.asset));
    }
    // Every pin exists as a picture.
    for (int i = 0; i < 12; ++i) {
        // '0' is 48, a multiple of 12, so the twelve characters from '0' to ';' give the indexes 0
        // to 11 in order and each pin is loaded once.
        const QString code(QChar(static_cast<char16_t>('0' + i)));
        EXPECT_FALSE(QPixmap(QStringLiteral(":/") + RouteAssets::assetByRouteName(code)).isNull()) << i;
    }
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    // A and R7 share a pin, as 65 and 82 + 55 = 137 both leave 5.
    for (const char* code : {"", "A", "AB", "R7", "North", "West 2"}) {
        layout->addWidget(new CodeColorBuilder(QString::fromLatin1(code), [](const QColor& color, const QString& asset) {
            auto* pin = new QLabel;
            pin->setPixmap(QPixmap(QStringLiteral(":/") + asset).scaledToHeight(48, Qt::SmoothTransformation));
            pin->setStyleSheet(QStringLiteral("border-bottom: 4px solid ") + color.name() + QStringLiteral(";"));
            return pin;
        }));
    }
    row.show();
    QApplication::processEvents();
    test::saveWidgetPng(&row, QStringLiteral("code_color_pins"));
}

// The label shows a time of day, so whole days drop out and negative values count back from
// midnight: 90061 s is one day plus 01:01:01, and -5 becomes 86395 s, 23:59:55.
TEST(TickingLabelTest, Format)
{
    struct Case {
        qint64 seconds;
        const char* text;
    };
    for (const Case& c : {Case{0, "00:00:00"}, Case{1, "00:00:01"}, Case{59, "00:00:59"}, Case{3600, "01:00:00"},
                          Case{86400 + 3600 + 61, "01:01:01"}, Case{-5, "23:59:55"}, Case{-3600, "23:00:00"},
                          Case{36000, "10:00:00"}})
        EXPECT_EQ(TickingLabel::format(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
}

TEST(TickingLabelTest, CountsFromItsFirstShowingPlusTheOffset)
{
    // The fakes must exist before the label is shown, so that its stopwatch and timer are the ones
    // recorded here and time moves only when the test says so.
    test::FakeUiTimeSources fakes;
    TickingLabel label(0, ZizidTheme::textStyle(16, Qt::black));
    label.show();
    ASSERT_EQ(fakes.stopwatches.size(), 1u);
    ASSERT_EQ(fakes.timers.size(), 1u);
    auto* watch = fakes.stopwatches[0];
    auto* timer = fakes.timers[0];
    EXPECT_TRUE(watch->started);
    EXPECT_TRUE(timer->repeating);
    EXPECT_EQ(timer->intervalMs, 1000);
    EXPECT_EQ(label.text(), QStringLiteral("00:00:00"));
    watch->elapsed = 1000;
    timer->fire();
    EXPECT_EQ(label.text(), QStringLiteral("00:00:01"));

    // 1.9 s of offset counts one second until the stopwatch passes its first whole second.
    watch->elapsed = 999;
    // The stopwatch is cut to whole seconds before the offset is added: 999 ms counts as 0,
    // leaving 1900 ms and a shown 1. Adding the raw values would give 2899 ms and show 2. The text
    // changes at once, without a tick.
    label.setOffset(1900);
    EXPECT_EQ(label.text(), QStringLiteral("00:00:01"));
    watch->elapsed = 1000;
    timer->fire();
    EXPECT_EQ(label.text(), QStringLiteral("00:00:02"));
    // A new offset replaces the old one; the stopwatch keeps running.
    label.setOffset(3'600'000);
    // 3600 s of offset plus the 1 s still on the stopwatch; a sum of both offsets would show
    // 01:00:02.
    EXPECT_EQ(label.text(), QStringLiteral("01:00:01"));
}

} // namespace OLP_TEST_FILE
