#pragma once

// EquipmentPicker: one piece of equipment standing in a warehouse or on a truck;
// LocationEquipmentPicker (its own file): one of a location's pieces. Neither closes itself.

#include <functional>
#include <optional>

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "models/UIEquipment.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"

namespace olp {

class PickerItemsView;
class ShrinkToFitLabel;
template <class T>
class CategorySearchBuilder;

// Whether a new list passes the picker's gate: always with acceptEveryList, else only when
// one of its pieces stands in a warehouse.
bool equipmentListPasses(const UIEquipmentList& list, bool acceptEveryList);

// By key code in character-code order (stable).
void sortEquipmentByKeyCode(UIEquipmentList& list);

// The five card facts in order: key code, make, model, code, description.
QStringList equipmentCardFacts(const QString& keyCode, const QString& make, const QString& model, const QString& code,
                               const QString& description);

// A piece: key code, make, model, code and description, a line only for a field that is
// not blank.
class EquipCard : public PickerCard {
    Q_OBJECT
public:
    explicit EquipCard(QWidget* parent = nullptr);
    void bind(const UIEquipmentPtr& equipment);
    const UIEquipmentPtr& equipment() const { return equipment_; }
    QStringList shownLines() const;

private:
    UIEquipmentPtr equipment_;
    QList<ShrinkToFitLabel*> lines_;
};

struct EquipmentPickerOptions {
    // False: a new list is taken only when a piece of it stands in a warehouse.
    bool acceptEveryList = false;
    // The header bar titled "Equipment".
    bool showAppBar = false;
    std::optional<EquipmentPickerFeed> feed;
};

class EquipmentPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const UIEquipmentPtr&)>;
    explicit EquipmentPicker(OnPicked onPicked, EquipmentPickerOptions options = {}, QWidget* parent = nullptr);

    const UIEquipmentList& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }
    CategorySearchBuilder<UIEquipment>* search() const { return search_; }

private:
    OnPicked onPicked_;
    EquipmentPickerOptions options_;
    UIEquipmentList shown_;
    PickerItemsView* items_ = nullptr;
    CategorySearchBuilder<UIEquipment>* search_ = nullptr;
};

} // namespace olp
