#pragma once

// LevelPicker: "Above" or "Below"; every tap marks the row and hands the level over at once
// (also a tap on the marked row). It does not close itself.

#include <functional>
#include <optional>

#include <QWidget>

#include "models/UIEnums.h"

class QLabel;

namespace olp {

class LevelPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(LevelType)>;
    // None or all: no row marked.
    LevelPicker(std::optional<LevelType> level, OnPicked onPicked, QWidget* parent = nullptr);

    std::optional<LevelType> marked() const { return marked_; }
    // The row of a level (above or below).
    QWidget* row(LevelType level) const;
    void tap(LevelType level);

private:
    void redraw();

    std::optional<LevelType> marked_;
    OnPicked onPicked_;
    QWidget* rows_[2] = {nullptr, nullptr};
    QLabel* checks_[2] = {nullptr, nullptr};
};

} // namespace olp
