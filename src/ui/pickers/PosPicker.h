#pragma once

// PosPicker: one point of sale, optionally of one type; the picker stays open and the
// caller's callback decides.

#include <optional>

#include <QStringList>

#include "blocs/PickerFeeds.h"
#include "models/UIPos.h"

namespace olp {

// The active points of sale (also when the search shows inactive ones), of the type when
// one is given, in the order given.
UIPosList posPickerOffered(const UIPosList& poses, const std::optional<PosType>& posType);

// The card's lines: code, title, customer title, customer location title, each only when
// it is not blank after trimming.
QStringList posPickerLines(const UIPos& pos);

} // namespace olp
