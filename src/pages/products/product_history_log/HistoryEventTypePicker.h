#pragma once

// HistoryEventTypePicker: one row per event type offered, the chosen one with a red check
// mark; a tap picks the row's type (the page then closes the picker).

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "models/UIProductHistory.h"

namespace olp {

class HistoryEventTypePicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const HistoryEventType&)>;
    HistoryEventTypePicker(std::vector<HistoryEventType> types, std::optional<HistoryEventType> chosen, OnPicked onPicked,
                           QWidget* parent = nullptr);

    const std::vector<HistoryEventType>& types() const { return types_; }
    // The row of the type, as a tap does it.
    void tapRow(int index);
    // The rows (tests).
    std::vector<QWidget*> rows() const { return rows_; }

private:
    std::vector<HistoryEventType> types_;
    std::optional<HistoryEventType> chosen_;
    OnPicked onPicked_;
    std::vector<QWidget*> rows_;
};

} // namespace olp
