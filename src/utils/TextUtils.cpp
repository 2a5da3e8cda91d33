/*
 * Turns quantities, slot positions, version data and large integers into display texts, and orders
 * texts that contain numbers. Most functions are independent and keep no state; the version
 * functions read the platform's package info and have a fallback text for when it is missing or
 * its reading throws. BigUInt stores its value as 32-bit limbs, lowest first, which decodeBigInt
 * fills byte by byte and toString turns into decimal digits. The position functions share two
 * helpers, one that recognises whole numbers and one that pads what follows the first character.
 */
#include "utils/TextUtils.h"

#include <algorithm>
#include <cmath>

#include <QStringList>

#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

QString unitAbbreviation(const QString& unitOfMeasure)
{
    QString out;
    for (QChar c : unitOfMeasure.toLower()) {
        switch (c.unicode()) {
        case 'a':
        case 'e':
        case 'i':
        case 'o':
        case 'u':
            continue;
        default:
            out.append(c);
        }
    }
    // "each" loses its vowels and becomes "ch", which would not be understood as eaches.
    if (out == QLatin1String("ch"))
        return QStringLiteral("ea");
    return out;
}

QString showFormattedQuantity(std::optional<int> quantity, const std::optional<SkuUnit>& sku)
{
    if (!sku)
        return QStringLiteral("N/A");
    return QString::number(quantity.value_or(0)) + unitAbbreviation(sku->unitOfMeasure);
}

QString showFormattedQuantityAccordingToDefault(std::optional<int> quantity, const std::optional<SkuUnit>& sku)
{
    if (!sku)
        return QStringLiteral("N/A");
    // Widened to 64 bits before std::abs, since the smallest int has no positive counterpart in 32
    // bits.
    const qint64 q = quantity.value_or(0);
    if (q == 0)
        return QStringLiteral("0");
    const qint64 n = std::abs(q);
    const qint64 f = sku->conversionFactor;
    // With a factor of 12, 30 gives whole 2 and rest 6. The split works on the absolute value, so
    // -30 gets one sign in front and reads "-2cs 6ea". A factor of 0 or less must not reach the
    // division.
    const qint64 whole = f > 0 ? n / f : 0;
    const qint64 rest = f > 0 ? n % f : n;
    QString out;
    if (q < 0)
        out += QLatin1Char('-');
    if (whole >= 1)
        out += QString::number(whole) + unitAbbreviation(sku->unitOfMeasure) + QLatin1Char(' ');
    if (rest >= 1)
        out += QString::number(rest) + QStringLiteral("ea");
    return out;
}

QString plusOneStringFromString(const QString& text, int maxLength)
{
    if (!text.contains(QLatin1Char(',')))
        return text;
    const QStringList items = text.split(QLatin1Char(','));
    if (maxLength >= items.size())
        return text;
    // A negative maxLength counts as 0, so "a,b,c" then gives " +3".
    const int kept = std::max(0, maxLength);
    return items.mid(0, kept).join(QLatin1Char(',')) + QStringLiteral(" +") + QString::number(items.size() - kept);
}

QString getUserAgentVersionData()
{
    try {
        auto& p = platform();
        QString osPart;
        switch (p.target()) {
        case TargetPlatform::Windows:
            osPart = QStringLiteral(" (Windows ") + p.osVersion() + QLatin1Char(')');
            break;
        case TargetPlatform::MacOS:
            osPart = QStringLiteral(" (MacOS ") + p.osVersion() + QLatin1Char(')');
            break;
        case TargetPlatform::IOS:
            osPart = QStringLiteral(" (iOS ") + p.osVersion() + QLatin1Char(')');
            break;
        default:
            break;
        }
        // Missing package info gives the fixed fallback without the system part, even when osPart
        // is already filled.
        const auto info = p.packageInfo().read();
        if (!info)
            return QStringLiteral("ZizidOlp/0.0.0");
        QString version = info->version;
        // The dot is added only between two non-empty parts; an empty version leaves the build
        // number alone.
        if (!info->buildNumber.isEmpty())
            version = version.isEmpty() ? info->buildNumber : version + QLatin1Char('.') + info->buildNumber;
        return QStringLiteral("ZizidOlp/") + version + osPart;
    } catch (const std::exception& e) {
        logger().addToLog(QStringLiteral("_getUserAgentVersionData ") + QString::fromUtf8(e.what()));
        return QStringLiteral("ZizidOlp/0.0.0");
    }
}

// The text stays empty when there is no package info or reading it throws; the exception is
// logged, not passed on.
QString getBuildInfo()
{
    QString text;
    try {
        auto& p = platform();
        // Only Windows leaves it out; the Linux desktop shows it like the other platforms.
        if (p.target() == TargetPlatform::Windows)
            return text;
        if (const auto info = p.packageInfo().read())
            text = info->version + QLatin1Char('b') + info->buildNumber;
    } catch (const std::exception& e) {
        logger().addToLog(QStringLiteral("_getBuildInfo ") + QString::fromUtf8(e.what()));
    }
    return text;
}

QString appVersion()
{
    try {
        const auto info = platform().packageInfo().read();
        if (!info)
            return QStringLiteral("version is not available\n");
        return info->appName + QLatin1Char(' ') + info->version + QLatin1Char('/') + info->buildNumber + QLatin1Char('\n');
    } catch (const std::exception&) {
        return QStringLiteral("version is not available for ") +
               (platform().usesWindowsDesktopRules() ? QStringLiteral("Windows") : QStringLiteral("Web")) + QLatin1Char('\n');
    }
}

// Pushes the low 32 bits first: 4294967301 gives the limbs 5, 1. Zero pushes nothing, which is the
// form isZero and the default equality rely on.
BigUInt BigUInt::fromUInt64(std::uint64_t v)
{
    BigUInt b;
    while (v) {
        b.limbs_.push_back(static_cast<std::uint32_t>(v));
        v >>= 32;
    }
    return b;
}

// Multiplies the value by 256 and adds the byte. Each limb passes its top 8 bits to the next one:
// the bytes 1, 0 give 1, then 256. A limb is added only for a non-zero carry, so leading zero
// bytes leave the value without limbs.
void BigUInt::shiftLeft8AndAdd(std::uint8_t byte)
{
    std::uint64_t carry = byte;
    for (auto& limb : limbs_) {
        const std::uint64_t v = (static_cast<std::uint64_t>(limb) << 8) | carry;
        limb = static_cast<std::uint32_t>(v);
        carry = v >> 32;
    }
    if (carry)
        limbs_.push_back(static_cast<std::uint32_t>(carry));
}

// Goes from the highest limb down. Values beyond 53 bits may be rounded to the nearest a double
// can hold.
double BigUInt::toDouble() const
{
    double v = 0;
    for (auto it = limbs_.rbegin(); it != limbs_.rend(); ++it)
        v = v * 4294967296.0 + *it;
    return v;
}

std::optional<std::uint64_t> BigUInt::toUInt64() const
{
    // The limb count alone decides, because the highest limb is never zero.
    if (limbs_.size() > 2)
        return std::nullopt;
    std::uint64_t v = 0;
    for (auto it = limbs_.rbegin(); it != limbs_.rend(); ++it)
        v = (v << 32) | *it;
    return v;
}

QString BigUInt::toString() const
{
    if (limbs_.empty())
        return QStringLiteral("0");
    std::vector<std::uint32_t> n = limbs_;
    QString digits;
    // Each pass divides the whole number by 1000000000 and takes the remainder as the next nine
    // digits, lowest group first. For 4294967296 the first pass leaves 4 with remainder 294967296,
    // the second yields "4".
    while (!n.empty()) {
        std::uint64_t rem = 0;
        for (auto it = n.rbegin(); it != n.rend(); ++it) {
            const std::uint64_t cur = (rem << 32) | *it;
            *it = static_cast<std::uint32_t>(cur / 1000000000u);
            rem = cur % 1000000000u;
        }
        while (!n.empty() && n.back() == 0)
            n.pop_back();
        QString chunk = QString::number(rem);
        // Inner groups need their leading zeros: 1000000005 is "1" and "000000005". Only the
        // highest group, reached when n is empty, stays unpadded.
        if (!n.empty())
            chunk = chunk.rightJustified(9, QLatin1Char('0'));
        digits.prepend(chunk);
    }
    return digits;
}

BigUInt decodeBigInt(const QByteArray& bytes)
{
    BigUInt result;
    for (char c : bytes)
        result.shiftLeft8AndAdd(static_cast<std::uint8_t>(c));
    return result;
}

int naturalCompare(const QString& a, const QString& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    int zerosTie = 0;
    while (i < a.size() && j < b.size()) {
        const QChar ca = a.at(i);
        const QChar cb = b.at(j);
        // isDigit also accepts digits of other scripts; those are left to the comparison by
        // character code.
        if (ca.isDigit() && cb.isDigit() && ca.unicode() < 128 && cb.unicode() < 128) {
            qsizetype ia = i;
            qsizetype jb = j;
            while (ia < a.size() && a.at(ia) == QLatin1Char('0'))
                ++ia;
            while (jb < b.size() && b.at(jb) == QLatin1Char('0'))
                ++jb;
            qsizetype ea = ia;
            qsizetype eb = jb;
            while (ea < a.size() && a.at(ea).isDigit() && a.at(ea).unicode() < 128)
                ++ea;
            while (eb < b.size() && b.at(eb).isDigit() && b.at(eb).unicode() < 128)
                ++eb;
            const qsizetype la = ea - ia;
            const qsizetype lb = eb - jb;
            // Without leading zeros the longer run is the larger number, so 9 sorts before 10.
            // Runs of equal length compare digit by digit, and as nothing is converted, no length
            // can overflow.
            if (la != lb)
                return la < lb ? -1 : 1;
            for (qsizetype k = 0; k < la; ++k) {
                const ushort da = a.at(ia + k).unicode();
                const ushort db = b.at(jb + k).unicode();
                if (da != db)
                    return da < db ? -1 : 1;
            }
            // Only the first difference in leading zeros is remembered, and it counts only if all
            // else is equal: "a01b2" sorts before "a1b3", but "a01" after "a1".
            if (zerosTie == 0 && (ia - i) != (jb - j))
                zerosTie = (ia - i) < (jb - j) ? -1 : 1;
            i = ea;
            j = eb;
            continue;
        }
        if (ca != cb)
            return ca.unicode() < cb.unicode() ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return zerosTie;
}

namespace {

// Accepts one leading sign followed by ASCII digits; a sign alone is not a number.
bool positionIsWholeNumber(const QString& text)
{
    int start = (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) ? 1 : 0;
    if (start >= text.size())
        return false;
    for (int i = start; i < text.size(); ++i)
        if (!text[i].isDigit() || text[i].unicode() > 127)
            return false;
    return true;
}

QString paddedPositionRest(const QString& text)
{
    return text.left(1) + text.mid(1).rightJustified(2, QLatin1Char('0'));
}

} // namespace

QString formattedPositionForDetails(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return text;
    // These are padded as a whole, because paddedPositionRest would turn "7" into "700" and "12"
    // into "102".
    if (positionIsWholeNumber(t) || t.size() == 1)
        return t.rightJustified(2, QLatin1Char('0'));
    return paddedPositionRest(t);
}

QString formattedPositionForProductHistory(const QString& text)
{
    // The text is tested for blankness trimmed but used untrimmed, so " 7" is no whole number here
    // and gives " 07".
    if (text.trimmed().isEmpty() || text.size() < 2 || positionIsWholeNumber(text))
        return text;
    return paddedPositionRest(text);
}

QString formattedPositionForWarehouse(const QString& text)
{
    return formattedPositionForDetails(text);
}

} // namespace olp
