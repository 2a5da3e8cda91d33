#pragma once

// PosesPicker: several points of sale, by code, with "Only Selected" and "Select All".

#include <QString>

#include "blocs/PickerFeeds.h"
#include "models/UIPos.h"

namespace olp {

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

} // namespace olp
