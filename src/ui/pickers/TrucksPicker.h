#pragma once

// TrucksPicker: the truck of a route, or a new truck made with "Add Truck" and picked in
// one go (offered only when the trucks feed has the truck editor).
//
//     auto* picker = new TrucksPicker(TrucksPicker::sync([this](const auto& truck) { setTruck(truck); }));
//     Navigator::of(this)->push(picker);
//
// A tap hands the truck over without waiting and closes the picker. "Add Truck" opens the
// truck editor; its "Done" validates, saves, and only when the save succeeded hands the new
// truck over, waits for the callback and closes the editor and the picker. A failed save
// keeps the editor open with what was entered.

#include <functional>
#include <optional>

#include <QPointer>
#include <QWidget>

#include "core/rx/Future.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"

namespace olp {

class PickerItemsView;
class ShrinkToFitLabel;
template <class T>
class CategorySearchBuilder;

// A truck: its code in bold.
class TruckCard : public PickerCard {
    Q_OBJECT
public:
    explicit TruckCard(QWidget* parent = nullptr);
    void bind(const std::shared_ptr<UITruck>& truck);
    const std::shared_ptr<UITruck>& truck() const { return truck_; }

private:
    std::shared_ptr<UITruck> truck_;
    ShrinkToFitLabel* code_ = nullptr;
};

class TrucksPicker : public QWidget {
    Q_OBJECT
public:
    // The callback may finish later; the creation flow waits for it.
    using OnPicked = std::function<rx::Future<rx::Unit>(const std::shared_ptr<UITruck>&)>;
    static OnPicked sync(std::function<void(const std::shared_ptr<UITruck>&)> onPicked);

    explicit TrucksPicker(OnPicked onPicked, std::optional<TrucksPickerFeed> feed = std::nullopt, QWidget* parent = nullptr);

    const UITruckList& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }
    // "Add Truck", or null when the feed has no truck editor.
    QPushButton* addTruckButton() const { return addTruck_; }
    // The open truck editor, if any.
    QWidget* truckEditor() const { return editor_; }
    bool isSaving() const { return saving_; }

private:
    void addTruck();
    void editorDone();

    OnPicked onPicked_;
    TrucksPickerFeed feed_;
    UITruckList shown_;
    PickerItemsView* items_ = nullptr;
    CategorySearchBuilder<UITruck>* search_ = nullptr;
    QPushButton* addTruck_ = nullptr;
    QPointer<QWidget> editor_;
    bool saving_ = false;
};

} // namespace olp
