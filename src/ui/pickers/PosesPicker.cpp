#include "ui/pickers/PosesPicker.h"

#include "ui/pickers/PickerSelection.h"

namespace olp {

void sortPosesByCode(UIPosList& poses)
{
    sortByLowerText(poses, [](const auto& p) { return p->code; });
}

QString posesPickerLocationTitle(const UIPos& pos)
{
    return pos.customerLocation ? qs(pos.customerLocation->title()) : QStringLiteral("No location");
}

QString posesPickerLocationAddress(const UIPos& pos)
{
    return pos.customerLocation ? qs(pos.customerLocation->address()) : QStringLiteral("No location");
}

PosesSelection::PosesSelection(UIPosList preselected) : picked_(std::move(preselected))
{
    sortPosesByCode(picked_);
}

bool PosesSelection::isPicked(const UIPos& pos) const
{
    return containsPickedId(picked_, pos.id, [](const auto& p) { return p->id; });
}

void PosesSelection::toggleAll(const UIPosList& shown)
{
    if (allSelected_) {
        picked_.clear();
        allSelected_ = false;
    } else {
        picked_ = shown;
        allSelected_ = true;
    }
}

void PosesSelection::setPicked(const std::shared_ptr<UIPos>& pos, bool picked, std::size_t shownCount)
{
    if (picked) {
        picked_.push_back(pos);
        if (picked_.size() >= shownCount)
            allSelected_ = true;
        sortPosesByCode(picked_);
    } else {
        removePickedId(picked_, pos->id, [](const auto& p) { return p->id; });
        allSelected_ = false;
    }
}

} // namespace olp
