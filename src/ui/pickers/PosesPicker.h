#pragma once

// PosesPicker: several points of sale, by code, with "Only Selected" and "Select All".

#include <functional>
#include <optional>

#include <QString>
#include <QWidget>

#include "models/UIPos.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"

class QLabel;

namespace olp {

class PickerItemsView;
class ShrinkToFitLabel;
template <class T>
class CategorySearchBuilder;

// By code in lower case, ascending (by character, no number order); stable.
void sortPosesByCode(UIPosList& poses);

// The customer location's title, or "No location"; its address, or "No location".
QString posesPickerLocationTitle(const UIPos& pos);
QString posesPickerLocationAddress(const UIPos& pos);

// What PosesPicker keeps: the picked points of sale by code, and the "Select All" mark
// (off at opening, whatever was preselected).
class PosesSelection {
public:
    explicit PosesSelection(UIPosList preselected = {});

    const UIPosList& picked() const { return picked_; }
    bool allSelected() const { return allSelected_; }
    bool isPicked(const UIPos& pos) const;

    // "Select All": on, the picked list empties and the mark goes off; off, the picked
    // list becomes a copy of the shown list and the mark goes on.
    void toggleAll(const UIPosList& shown);
    // A card: picking appends (the mark goes on when as many are picked as shown) and sorts;
    // unpicking removes the entry with its id and turns the mark off.
    void setPicked(const std::shared_ptr<UIPos>& pos, bool picked, std::size_t shownCount);

private:
    UIPosList picked_;
    bool allSelected_ = false;
};

// A point of sale with its route, location, title, address, telemeter and the mark.
class PosesPickerCard : public PickerCard {
    Q_OBJECT
public:
    explicit PosesPickerCard(QWidget* parent = nullptr);
    void bind(const UIPosPtr& pos, bool picked);
    const UIPosPtr& pos() const { return pos_; }
    bool isPicked() const { return picked_; }

private:
    UIPosPtr pos_;
    bool picked_ = false;
    ShrinkToFitLabel* code_ = nullptr;
    QLabel* route_ = nullptr;
    QLabel* locationTitle_ = nullptr;
    ShrinkToFitLabel* title_ = nullptr;
    QLabel* address_ = nullptr;
    QLabel* telemeter_ = nullptr;
    PickerCheckMark* mark_ = nullptr;
};

class PosesPicker : public QWidget {
    Q_OBJECT
public:
    using OnPickedList = std::function<void(const UIPosList&)>;
    // With showAppBar, card taps call nothing until "Done".
    PosesPicker(UIPosList preselected, OnPickedList onPickedList, bool showAppBar = false,
                std::optional<PosesPickerFeed> feed = std::nullopt, QWidget* parent = nullptr);

    const PosesSelection& selection() const { return selection_; }
    const UIPosList& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }
    PickerCheckRow* onlySelectedRow() const { return onlySelected_; }
    PickerCheckRow* selectAllRow() const { return selectAll_; }
    QPushButton* doneButton() const { return done_; }

private:
    void redraw();

    OnPickedList onPickedList_;
    bool showAppBar_;
    PosesSelection selection_;
    UIPosList offered_;
    UIPosList shown_;
    bool showOnlySelected_ = false;
    PickerCheckRow* onlySelected_ = nullptr;
    PickerCheckRow* selectAll_ = nullptr;
    QPushButton* done_ = nullptr;
    PickerItemsView* items_ = nullptr;
    CategorySearchBuilder<UIPos>* search_ = nullptr;
};

} // namespace olp
