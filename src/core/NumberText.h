#pragma once

#include <QString>

namespace olp {

// The shortest decimal text that reads back to the same double, in the form the wire
// logs and JSON files use: a whole number keeps a zero fraction ("1.0"), magnitudes from
// 1e21 up and below 1e-6 use an exponent ("1e+21", "1.5e-7"); "NaN", "Infinity",
// "-Infinity" for the special values.
QString shortestDoubleText(double value);

// The same for a 32-bit float: the shortest text that reads back to the same float.
QString shortestFloatText(float value);

} // namespace olp
