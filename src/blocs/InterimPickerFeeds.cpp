/*
 * Returns picker feeds that carry the given points-of-sale stream, with the rest left as default
 * construction makes them.
 */
#include "blocs/InterimPickerFeeds.h"

namespace olp::interim {

// ---- feeds -------------------------------------------------------------------------------

PickerFeeds pickerFeeds(const RidozudoCore&, const rx::Stream<UIPosList>& poses)
{
    PickerFeeds feeds;
    feeds.poses.uiPoses = poses;
    return feeds;
}

} // namespace olp::interim
