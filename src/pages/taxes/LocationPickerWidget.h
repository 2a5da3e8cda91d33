#pragma once

#include <functional>
#include <optional>

#include <QWidget>

#include "core/rx/Stream.h"
#include "ui/pickers/TaxPickerRules.h"

class QPushButton;

namespace olp {

// A filter chip of the tax area grid: "State" or "State: WA", with a delete icon while a
// value is picked. A tap opens the picker of the states, counties or cities of the active
// areas.
class LocationPickerWidget : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const std::optional<QString>&)>;
    LocationPickerWidget(rx::Stream<std::optional<QString>> value, const QString& label, OnPicked onPicked,
                         TaxAreaLocationType type, QWidget* parent = nullptr);

    QPushButton* chip() const { return chip_; }
    QPushButton* deleteButton() const { return delete_; }
    void openPicker();

private:
    QString label_;
    OnPicked onPicked_;
    TaxAreaLocationType type_;
    QPushButton* chip_ = nullptr;
    QPushButton* delete_ = nullptr;
};

} // namespace olp
