#pragma once

// The cells the purchase-order and receipt tables share: the status tag and the notes with
// the row's arrow.

#include <optional>

#include <QString>

#include "ui/table/AppTableModels.h"

namespace olp::purchasecells {

// The notes on one line, cut at the cell's width (the whole text in the tooltip), then "›".
AppTableItem notesCell(const QString& notes, int flex);
// The document's status tag; a document without a status is a draft.
AppTableItem statusCell(const std::optional<QString>& status, int flex);

} // namespace olp::purchasecells
