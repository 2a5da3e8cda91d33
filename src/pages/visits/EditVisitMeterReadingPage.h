#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QWidget>

#include "pages/visits/VisitUpdateEditorRules.h"

class QCheckBox;

namespace olp {

class AppTextField;

// The meter editor of a visit: the reading, with its reset and flip boxes. It reports the
// value through its callback; the opener gives the title, Done and Cancel, and sends.
class EditVisitMeterReadingPage : public QWidget {
    Q_OBJECT
public:
    EditVisitMeterReadingPage(std::optional<int> value, std::function<void(std::optional<int>)> onValue,
                              QWidget* parent = nullptr);

    const VisitMeterEditorState& state() const { return state_; }
    AppTextField* meterField() const { return meter_; }
    QCheckBox* resetBox() const { return reset_; }
    QCheckBox* flipBox() const { return flip_; }

private:
    void refresh();

    VisitMeterEditorState state_;
    std::function<void(std::optional<int>)> onValue_;
    AppTextField* meter_ = nullptr;
    QCheckBox* reset_ = nullptr;
    QCheckBox* flip_ = nullptr;
};

} // namespace olp
