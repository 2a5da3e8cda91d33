#pragma once

#include <optional>

#include <QDateTime>
#include <QWidget>

#include "utils/DatePicking.h"

class QLabel;
class QVBoxLayout;

namespace olp {

// The header under the picker's grid: the year and the medium date ("Fri, Mar 6") of the
// start on the left and, for a range with its end, of the end on the right. Display only.
class DatePickerHeader : public QWidget {
    Q_OBJECT
public:
    explicit DatePickerHeader(QWidget* parent = nullptr);
    void setSelection(DatePickerMode mode, const QDateTime& start, const std::optional<QDateTime>& end);

    // The texts shown: {year, date} on each side (empty on the right without an end).
    QStringList leftTexts() const;
    QStringList rightTexts() const;

private:
    struct Column {
        QWidget* box = nullptr;
        QLabel* year = nullptr;
        QLabel* day = nullptr;
    };
    Column makeColumn(Qt::Alignment alignment);
    static void show(Column& column, const std::optional<QDateTime>& date);

    Column left_;
    Column right_;
};

} // namespace olp
