#pragma once

// LocationEquipmentPicker: one of the equipment pieces of a location, handed over by the
// caller. It does not close itself.

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "locations.pb.h"
#include "ui/pickers/PickerFrame.h"

class QLabel;

namespace olp {

class PickerItemsView;
class ShrinkToFitLabel;

// Five lines, always: key code, make, model, code and description (an empty field gives an
// empty line).
class LocationEquipCard : public PickerCard {
    Q_OBJECT
public:
    explicit LocationEquipCard(QWidget* parent = nullptr);
    void bind(const locations::Equipment& equipment);
    const locations::Equipment& equipment() const { return equipment_; }
    QStringList lineTexts() const;

private:
    locations::Equipment equipment_;
    QList<ShrinkToFitLabel*> lines_;
};

class LocationEquipmentPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const locations::Equipment&)>;
    LocationEquipmentPicker(std::optional<std::vector<locations::Equipment>> equipment, OnPicked onPicked, QWidget* parent = nullptr);
    PickerItemsView* items() const { return items_; }

private:
    std::vector<locations::Equipment> equipment_;
    OnPicked onPicked_;
    PickerItemsView* items_ = nullptr;
};

} // namespace olp
