#pragma once

#include <QColor>

#include "ui/theme/ZizidTheme.h"
#include "utils/DatePicking.h"

class QPushButton;
class QWidget;

namespace olp::pickerstyle {

// The colours and text styles of the date picker, from the light theme of the application.
QColor accent();              // the theme's accent: the primary swatch's 500 shade
QColor insideBand();          // the accent at alpha 26
QColor headerText();          // black at 87 %
QColor dialogBackground();    // white
TextStyle dayText(dates::DayLook look);
TextStyle monthTitle();       // the medium title style
TextStyle weekdayLetter();    // the small body style
TextStyle headerYear();       // the medium title style in the header colour
TextStyle headerDay();        // the medium headline style at half scale in the header colour
TextStyle barAction(bool enabled); // "Cancel" and "Done"

// A flat text button of the picker's bar ("Cancel", "Done"); a disabled one is drawn in
// the disabled text style and does nothing.
QPushButton* barButton(const QString& text, QWidget* parent);
void setBarButtonEnabled(QPushButton* button, bool enabled);

} // namespace olp::pickerstyle
