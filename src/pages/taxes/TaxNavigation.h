#pragma once

// The tax area pages the taxes pages open, each on the taxes bloc it reads.

#include <memory>

class QWidget;

namespace olp {

class TaxesBloc;
class UITaxArea;

// The tax area editor in the edit dialog: the given area (none: a new one). Done validates
// and saves, closing only when the save succeeds.
void openTaxAreaEditor(QWidget* from, const std::shared_ptr<TaxesBloc>& bloc, const std::shared_ptr<UITaxArea>& area);

// Selects the area and opens its details page.
void openTaxAreaDetails(QWidget* from, const std::shared_ptr<TaxesBloc>& bloc, const std::shared_ptr<UITaxArea>& area);

} // namespace olp
