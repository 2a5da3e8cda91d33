#include "pages/pos/POSCardRules.h"

#include <cmath>

namespace olp {

PosLevelReading posLevelReading(double productLevel)
{
    PosLevelReading r;
    // The model holds the fill level as a fraction of 1; the gauge reads it in per cent.
    r.percent = productLevel * 100.0;
    r.band = r.percent > 50 ? PosLevelReading::Band::high : r.percent > 25 ? PosLevelReading::Band::middle : PosLevelReading::Band::low;
    // A level no point of sale can have reads as an error, never a wrapped or endless figure.
    const bool possible = std::isfinite(r.percent) && r.percent >= 0 && r.percent <= 1e9;
    r.text = possible ? QString::number(r.percent, 'g', 15) + QStringLiteral("%") : QStringLiteral("Out of range");
    return r;
}

} // namespace olp
