/*
 * Turns the states of the date picker into colours and text styles based on ZizidTheme, and makes
 * the buttons of its bar. The blacks differ by alpha alone: 0xDD is 221 of 255, about 87 %, 0x8A
 * about 54 % and 0x61 about 38 %.
 */
#include "ui/dates/PickerStyle.h"

#include <QPushButton>

namespace olp::pickerstyle {

QColor accent()
{
    return ZizidTheme::swatch(500);
}

QColor insideBand()
{
    QColor c = accent();
    c.setAlpha(26);
    return c;
}

QColor headerText()
{
    return QColor::fromRgba(0xDD000000);
}

QColor dialogBackground()
{
    return Qt::white;
}

TextStyle dayText(dates::DayLook look)
{
    using dates::DayLook;
    switch (look) {
    case DayLook::startCircle:
    case DayLook::startBand:
    case DayLook::endBand: return TextStyle{ZizidTheme::font(16, 400), Qt::white};
    case DayLook::inside:
    case DayLook::plain: return TextStyle{ZizidTheme::font(14, 400), QColor::fromRgba(0xDD000000)};
    case DayLook::disabled: return TextStyle{ZizidTheme::font(14, 400), QColor::fromRgba(0x61000000)};
    case DayLook::today: return TextStyle{ZizidTheme::font(16, 400), accent()};
    }
    // The switch has no default, so compilers can warn about a look added without a style; this
    // return serves a value outside the enumerators.
    return TextStyle{ZizidTheme::font(14, 400), QColor::fromRgba(0xDD000000)};
}

TextStyle monthTitle()
{
    return TextStyle{ZizidTheme::font(16, 500), QColor::fromRgba(0xDD000000)};
}

TextStyle weekdayLetter()
{
    return TextStyle{ZizidTheme::font(12, 400), QColor::fromRgba(0x8A000000)};
}

TextStyle headerYear()
{
    return TextStyle{ZizidTheme::font(16, 500), headerText()};
}

TextStyle headerDay()
{
    return TextStyle{ZizidTheme::font(17, 400), headerText()};
}

TextStyle barAction(bool enabled)
{
    return enabled ? ZizidTheme::textStyle(16) : ZizidTheme::disableTextStyle();
}

QPushButton* barButton(const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    // Inside a dialog an auto-default button could be pressed by Enter.
    b->setAutoDefault(false);
    b->setMinimumHeight(44);
    setBarButtonEnabled(b, true);
    return b;
}

void setBarButtonEnabled(QPushButton* button, bool enabled)
{
    button->setEnabled(enabled);
    // A new style sheet replaces the whole old one, so the border, background and padding are
    // written again with the text style.
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 0 16px; ") +
                          barAction(enabled).css() + QStringLiteral(" }"));
}

} // namespace olp::pickerstyle
