#pragma once

#include <functional>
#include <optional>

#include <QWidget>

#include "core/rx/Future.h"
#include "models/ReportTypes.h"

namespace olp {

// The kinds of date range, one row each; a tap closes the dialog with its kind, a tap
// outside closes it with none.
class DateRangePickerDialog : public QWidget {
    Q_OBJECT
public:
    static rx::Future<std::optional<DateRangeType>> open(QWidget* from);
    // The open dialog's rows are tapped by label (tests); false when there is none.
    static bool tapOpen(QWidget* from, const QString& label);

    explicit DateRangePickerDialog(std::function<void(std::optional<DateRangeType>)> onClose, QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void(std::optional<DateRangeType>)> onClose_;
    QWidget* panel_ = nullptr;
};

} // namespace olp
