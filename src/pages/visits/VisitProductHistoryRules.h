#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QString>

#include "models/UIVisit.h"

// What the page of a visit opened from a product's history shows, apart from its widgets.

namespace olp::producthistoryvisit {

// The local creation time as "MMMM  dd, yyyy HH mm" (two blanks after the month).
QString xlsDateText(std::optional<std::int64_t> createdAt);
// "Date: …\rLocation: …\rCustomer: …\rPOS: …" (missing values as empty texts).
QString xlsHeaderText(const UIVisit& visit);
// "POS <code> - <date text>".
QString xlsFileTitle(const UIVisit& visit);

// A visit without a point of sale (id 0) is a warehouse visit.
bool isWarehouseVisit(const UIVisit& visit);
bool isCompleted(const UIVisit& visit);
// The toolbar is shown for completed visits; in it the zero-par switch and the search only
// for micromarkets, "Save to XLS" where the table is shown.
bool showsTable(const UIVisit& visit);

// The lines shown: for a micromarket with a search that is not blank, only lines whose
// product's title contains the search (case ignored, as typed); lines without a product
// never match.
std::vector<UIVisitItem> shownItems(const UIVisit& visit, const QString& search);

// The body under the toolbar.
enum class Body { spinner, nothing, noItems, table, empty };
Body body(const UIVisit& visit, std::optional<bool> hasPosFromVisitInventory);

// The second header line's text: the point of sale's title, or a warehouse's code, " - "
// and its description.
QString secondLineTitle(const UIVisit& visit);

} // namespace olp::producthistoryvisit
