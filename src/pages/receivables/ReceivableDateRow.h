#pragma once

#include <functional>

#include <QDateTime>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace olp {

// The "Date: " row of the payment and credit memo editors: a flat button that opens the
// date picker (the last year up to today) and hands the picked day on. Returns the button,
// which the editor labels with its record's date.
QPushButton* addReceivableDateRow(QBoxLayout* column, QWidget* form, const QString& objectName,
                                  std::function<void(const QDateTime&)> onPicked);

} // namespace olp
