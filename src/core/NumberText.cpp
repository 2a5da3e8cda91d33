#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace olp {

namespace {

template <class F>
QString formatShortest(F value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    if (value == 0)
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    // sci is like "-1.2345e+02"
    bool negative = false;
    std::size_t pos = 0;
    if (sci[0] == '-') {
        negative = true;
        pos = 1;
    }
    const auto ePos = sci.find('e');
    std::string mantissa = sci.substr(pos, ePos - pos);
    const int exponent = std::stoi(sci.substr(ePos + 1));
    std::string digits;
    for (char c : mantissa)
        if (c != '.')
            digits.push_back(c);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    const int k = static_cast<int>(digits.size());
    const int n = exponent + 1; // position of the decimal point after the first digit
    std::string out;
    if (k <= n && n <= 21) {
        out = digits + std::string(n - k, '0') + ".0";
    } else if (0 < n && n <= 21) {
        out = digits.substr(0, n) + "." + digits.substr(n);
    } else if (-6 < n && n <= 0) {
        out = "0." + std::string(-n, '0') + digits;
    } else {
        out = digits.substr(0, 1);
        if (k > 1)
            out += "." + digits.substr(1);
        const int e = n - 1;
        out += e >= 0 ? "e+" : "e-";
        out += std::to_string(std::abs(e));
    }
    if (negative)
        out.insert(out.begin(), '-');
    return QString::fromStdString(out);
}

} // namespace

QString shortestDoubleText(double value)
{
    return formatShortest(value);
}

QString shortestFloatText(float value)
{
    return formatShortest(value);
}

} // namespace olp
