#pragma once

// The texts of the "Create Service Call" editor, free of widgets.

#include <optional>
#include <utility>
#include <vector>

#include <QString>

#include "blocs/maintenance/ServiceCallsBloc.h"
#include "locations.pb.h"

namespace olp {

class UIPos;

// The error line under the form: "Describe the issue" when the first error is the blank
// description, "Pick a POS" for any other, "" without errors.
QString serviceCallErrorText(const std::optional<std::vector<EditServiceCallError>>& errors);

// The chosen point of sale's facts, label and value, leaving out blank values: "Customer",
// "Location", "POS Code", "POS Title", "Route".
std::vector<std::pair<QString, QString>> serviceCallPosFacts(const UIPos& pos);
// The chosen piece's facts, leaving out blank values: "Code", "Make", "Model".
std::vector<std::pair<QString, QString>> serviceCallEquipmentFacts(const locations::Equipment& equipment);

} // namespace olp
