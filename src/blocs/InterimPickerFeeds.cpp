#include "blocs/InterimPickerFeeds.h"

#include "clients/RidozudoCore.h"

namespace olp::interim {

// ---- feeds -------------------------------------------------------------------------------

PickerFeeds pickerFeeds(const RidozudoCore& client, const rx::Stream<UIPosList>& poses)
{
    (void)client;
    PickerFeeds feeds;
    feeds.poses.uiPoses = poses;
    return feeds;
}

} // namespace olp::interim
