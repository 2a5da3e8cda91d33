#include "ui/pickers/VendorsPicker.h"

#include <algorithm>

#include "locations.pb.h"

namespace olp {

UIVendorList vendorsPickerOffered(const UIVendorList& vendors)
{
    UIVendorList out;
    for (const auto& v : vendors)
        if (v && v->active)
            out.push_back(v);
    return out;
}

LocationMessageList warehousesPickerOffered(const LocationMessageList& locations, const std::vector<int>& skipWarehouseIds)
{
    LocationMessageList out;
    for (const auto& l : locations) {
        if (!l || !l->warehouse().active())
            continue;
        if (std::find(skipWarehouseIds.begin(), skipWarehouseIds.end(), l->sku_location_id()) != skipWarehouseIds.end())
            continue;
        out.push_back(l);
    }
    return out;
}

} // namespace olp
