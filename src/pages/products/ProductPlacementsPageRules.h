#pragma once

// What the "New Price" editor of the placements page makes of the typed text.

#include <optional>

#include <QString>

namespace olp::placementspage {

// The typed price: its value, or the error shown under the field. Text that is no number
// (an empty field, a lone sign) gives neither: the error clears and the price stays.
struct NewPriceEntry {
    std::optional<double> value;
    QString error;
};
NewPriceEntry readNewPrice(const QString& text);

} // namespace olp::placementspage
