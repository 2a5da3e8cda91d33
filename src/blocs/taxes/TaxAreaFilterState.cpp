/*
 * Combines the listed areas with three picked place names and runs them through
 * taxrules::filterTaxAreas whenever one of the four inputs changes.
 */
#include "blocs/taxes/TaxAreaFilterState.h"

namespace olp {

TaxAreaFilterState::TaxAreaFilterState(TaxAreaFilterBackend backend) : backend_(std::move(backend))
{
    // combineLatest emits only once each input has a value, so without these seeds nothing would
    // show until all three were picked.
    pickedState_.add(std::nullopt);
    pickedCounty_.add(std::nullopt);
    pickedCity_.add(std::nullopt);
}

rx::Stream<UITaxAreaList> TaxAreaFilterState::filteredUITaxAreas() const
{
    return rx::combineLatest(backend_.taxAreas.stream(), pickedState_.stream(), pickedCounty_.stream(), pickedCity_.stream(),
                             [](const UITaxAreaList& areas, const std::optional<QString>& state,
                                const std::optional<QString>& county, const std::optional<QString>& city) {
                                 return taxrules::filterTaxAreas(areas, state, county, city);
                             });
}

} // namespace olp
