#pragma once

// What the point-of-sale list card shows of a point of sale without a screen.

#include <QString>

namespace olp {

// The level gauge's reading of a fill level (0 to 1): the percentage, its colour band
// (green above 50, yellow above 25, red otherwise) and the text "87.5%".
struct PosLevelReading {
    double percent = 0;
    enum class Band { high, middle, low } band = Band::low;
    QString text;
};
PosLevelReading posLevelReading(double productLevel);

} // namespace olp
