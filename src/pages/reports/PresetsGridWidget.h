#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

#include "models/reports/ReportPreset.h"

class QGridLayout;

namespace olp {

// A grid of preset cards that does not scroll by itself: tiles at most 500 wide, 2 apart,
// each 2.4 times as wide as high.
class PresetsGridWidget : public QWidget {
    Q_OBJECT
public:
    using OnTap = std::function<void(const std::shared_ptr<ReportPreset>&)>;
    explicit PresetsGridWidget(OnTap onTap, QWidget* parent = nullptr);

    void setPresets(const std::vector<std::shared_ptr<ReportPreset>>& presets);
    int cardCount() const { return static_cast<int>(cards_.size()); }

    // Columns and tile size for a width.
    static int columnsFor(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void relayout();

    OnTap onTap_;
    QGridLayout* grid_ = nullptr;
    std::vector<QWidget*> cards_;
    int columns_ = 0;
};

} // namespace olp
