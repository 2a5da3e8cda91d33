#pragma once

// What the page of one maintenance entry shows in its title and its equipment panel, free
// of widgets.

#include <optional>
#include <utility>
#include <vector>

#include <QString>

#include "locations.pb.h"
#include "models/UIServiceCall.h"

namespace olp::maintenancerules {

// "Equipment " and the piece's code for an entry with coded equipment, else
// "Maintenance Details"; no entry reads as the latter.
QString maintenanceDetailTitle(const UIMaintenance* entry);

// The equipment panel of an entry. The piece's own facts where the entry has a piece, else
// those the service call carries of its machine.
struct EquipmentPanelFacts {
    // The point of sale the photo and the link come from: the piece's (with an id) or, for a
    // call without a piece, the call's.
    std::optional<locations::PointOfSale> pos;
    // The photo's address: the "medium" picture for a piece, the stored one for a call; ""
    // without a picture, and then noPhotoText shows ("No Photo" for a piece, "No photo").
    QString photoAddress;
    QString noPhotoText;
    // "make model", or only the model without a make.
    QString heading;
    QString code;
    std::optional<int> equipmentId;
    // The two lines of label-over-value cells, blank values left out ("Purchase Price"
    // always shows).
    std::vector<std::pair<QString, QString>> firstLine;
    std::vector<std::pair<QString, QString>> secondLine;
};
EquipmentPanelFacts equipmentPanelFacts(const UIMaintenance& entry);

} // namespace olp::maintenancerules
