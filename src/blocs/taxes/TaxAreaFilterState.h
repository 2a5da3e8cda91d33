#pragma once

// The tax areas grid's place filter: the picked state, county and city, and the listed
// areas that match them. None or "" turns a filter off.

#include <optional>

#include <QString>

#include "blocs/taxes/TaxRules.h"
#include "core/rx/Subject.h"

namespace olp {

struct TaxAreaFilterBackend {
    // The active areas the filter picks from.
    rx::ValueStream<UITaxAreaList> taxAreas;
};

class TaxAreaFilterState {
public:
    explicit TaxAreaFilterState(TaxAreaFilterBackend backend);
    TaxAreaFilterState(const TaxAreaFilterState&) = delete;
    TaxAreaFilterState& operator=(const TaxAreaFilterState&) = delete;

    rx::ValueStream<std::optional<QString>> pickedState() const { return pickedState_; }
    rx::ValueStream<std::optional<QString>> pickedCounty() const { return pickedCounty_; }
    rx::ValueStream<std::optional<QString>> pickedCity() const { return pickedCity_; }
    // The areas of the picked state, county and city.
    rx::Stream<UITaxAreaList> filteredUITaxAreas() const;

    void inPickedState(const std::optional<QString>& v) { pickedState_.add(v); }
    void inPickedCounty(const std::optional<QString>& v) { pickedCounty_.add(v); }
    void inPickedCity(const std::optional<QString>& v) { pickedCity_.add(v); }

private:
    TaxAreaFilterBackend backend_;
    rx::BehaviorSubject<std::optional<QString>> pickedState_;
    rx::BehaviorSubject<std::optional<QString>> pickedCounty_;
    rx::BehaviorSubject<std::optional<QString>> pickedCity_;
};

} // namespace olp
