#pragma once

#include <memory>

class QWidget;

namespace olp {

class UITaxArea;

// The taxes family: the drawer page "Taxes" and the tax-area openers of the points of
// sale and the report links.
void registerTaxesPages();

// The tax area editor in the edit dialog: the given area (none: a new one). Done validates
// and saves, closing only when the save succeeds.
void openTaxAreaEditor(QWidget* from, const std::shared_ptr<UITaxArea>& area);

// Selects the area and opens its details page.
void openTaxAreaDetails(QWidget* from, const std::shared_ptr<UITaxArea>& area);

} // namespace olp
