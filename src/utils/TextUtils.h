#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

namespace olp {

// What the quantity texts read of a SKU: its unit of measure and how many eaches make one.
struct SkuUnit {
    QString unitOfMeasure;
    int conversionFactor = 1;

    // From any SKU message with unit_of_measure() and conversion_factor().
    template <class Sku>
    static SkuUnit of(const Sku& sku)
    {
        return SkuUnit{QString::fromStdString(sku.unit_of_measure()), sku.conversion_factor()};
    }
};

// The unit lower-cased without its vowels ("case" gives "cs", "box" "bx"); "ch" reads "ea".
QString unitAbbreviation(const QString& unitOfMeasure);

// "12cs"; "N/A" without a SKU; a missing quantity counts as 0.
QString showFormattedQuantity(std::optional<int> quantity, const std::optional<SkuUnit>& sku);

// A quantity of eaches as whole units and remaining eaches: "2cs 6ea", "2cs " (trailing
// blank), "5ea", "-2cs 6ea", "0". A conversion factor of 0 or less cannot be split, so
// the quantity is shown in eaches.
QString showFormattedQuantityAccordingToDefault(std::optional<int> quantity, const std::optional<SkuUnit>& sku);

// "a,b,c" with maxLength 1 gives "a +2"; texts with maxLength items or fewer stay as they are.
QString plusOneStringFromString(const QString& text, int maxLength = 5);

// Natural order of two texts: runs of digits compare by their numeric value ("Vending 9"
// before "Vending 10"), everything else by character code; of two texts whose numbers are
// equal, the one with fewer leading zeros comes first. Negative, 0 or positive.
int naturalCompare(const QString& a, const QString& b);

// Slot and product texts as the tables sort them, with short numbers padded to two
// digits. The visit details table: a blank text stays as it is; otherwise the trimmed text,
// a whole number or a single character padded on the left with "0" to two characters, any
// other text its first character and the rest so padded (" 7 " gives "07", "A1" "A01",
// "A12" and "Coke" stay).
QString formattedPositionForDetails(const QString& text);
// The product-history table: nothing is trimmed; a blank text, one shorter than two
// characters and a whole number stay as they are; any other text its first character and
// the rest padded on the left with "0" to two characters ("7" stays "7", "A1" gives "A01").
QString formattedPositionForProductHistory(const QString& text);
// The warehouse and pick-order tables: the rule of the visit details table.
QString formattedPositionForWarehouse(const QString& text);

// The user agent of the backend channel: "ZizidOlp/2.4.1.118 (Windows 10.0)".
QString getUserAgentVersionData();
// The build text of the window title: "" on the desktop, "2.4.1b118" elsewhere.
QString getBuildInfo();
// The first line of a count report's log: "<name> <version>/<build>\n".
QString appVersion();

// The element at an index, or none outside the list.
template <class List>
auto tryGet(const List& list, qsizetype index) -> std::optional<std::decay_t<decltype(list[0])>>
{
    if (index < 0 || index >= static_cast<qsizetype>(list.size()))
        return std::nullopt;
    return list[index];
}

// A non-negative integer of any size (the unscaled value of a decimal cost).
class BigUInt {
public:
    BigUInt() = default;
    static BigUInt fromUInt64(std::uint64_t v);

    bool isZero() const { return limbs_.empty(); }
    double toDouble() const;
    QString toString() const;
    // The value when it fits 64 bits.
    std::optional<std::uint64_t> toUInt64() const;
    bool operator==(const BigUInt&) const = default;

    void shiftLeft8AndAdd(std::uint8_t byte);

private:
    std::vector<std::uint32_t> limbs_; // little-endian base 2^32, no leading zero limbs
};

// Big-endian unsigned: the last byte is the least significant; no bytes give 0.
BigUInt decodeBigInt(const QByteArray& bytes);

} // namespace olp
