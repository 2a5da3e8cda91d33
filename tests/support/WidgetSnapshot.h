#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace olp::test {

// Renders a widget (shown or not) to "<name>.png" in the test output folder
// ($OLP_TEST_OUTPUT, or the system's temporary folder) and returns the file's path.
QString saveWidgetPng(QWidget* widget, const QString& name);

// The colour a widget's text is painted in: of the pixels of the widget as drawn, the one
// farthest from its most frequent colour (its background). Invalid when nothing
// but the background is drawn.
QColor paintedInk(QWidget* widget);
// Whether two colours are alike within a small tolerance per channel (anti-aliasing).
bool alike(const QColor& a, const QColor& b, int tolerance = 40);

} // namespace olp::test
