#pragma once

#include <functional>
#include <memory>

#include <QWidget>

#include "models/reports/ReportPreset.h"

namespace olp {

// One saved report on the presets page: its name with a chevron, its description and,
// for a report that was used, its use count. A tap calls the given function.
class PresetCardWidget : public QWidget {
    Q_OBJECT
public:
    PresetCardWidget(std::shared_ptr<ReportPreset> preset, std::function<void(const std::shared_ptr<ReportPreset>&)> onTap,
                     QWidget* parent = nullptr);

    const std::shared_ptr<ReportPreset>& preset() const { return preset_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<ReportPreset> preset_;
    std::function<void(const std::shared_ptr<ReportPreset>&)> onTap_;
};

} // namespace olp
