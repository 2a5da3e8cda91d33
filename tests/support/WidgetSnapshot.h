#pragma once

#include <QString>

class QWidget;

namespace olp::test {

// Renders a widget (shown or not) to "<name>.png" in the test output folder
// ($OLP_TEST_OUTPUT, or the system's temporary folder) and returns the file's path.
QString saveWidgetPng(QWidget* widget, const QString& name);

} // namespace olp::test
