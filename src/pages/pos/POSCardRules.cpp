#include "pages/pos/POSCardRules.h"



namespace olp {

PosLevelReading posLevelReading(double productLevel)
{
    PosLevelReading r;
    // The model holds the fill level as a fraction of 1; the gauge reads it in per cent.
    r.percent = productLevel * 100.0;
    r.band = r.percent > 50 ? PosLevelReading::Band::high : r.percent > 25 ? PosLevelReading::Band::middle : PosLevelReading::Band::low;
    r.text = QString::number(r.percent, 'g', 15) + QStringLiteral("%");
    return r;
}

} // namespace olp
