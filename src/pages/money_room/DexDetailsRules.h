#pragma once

// How the DEX pages show a record's values: money rows by their own element's unit, the
// products table's cells and their missing-value rule.

#include <QString>
#include <QStringList>

namespace olp::dexpages {

// Whose missing product values the table shows: the point of sale's ("-") or the visit's
// (0 for money, " - " for the rest).
enum class MissingValues { pointOfSale, visit };

// The shown value of a row of a group. Rows whose label contains "value of" are money: in
// cents, except the bills-in values of the "CA3" segment when the element kept under the
// label is CA304 or CA308, which hold whole currency units. Empty values show " - ".
QString groupRowValue(const QString& dexText, const QString& label, const QString& value);
// The divisor of a money row: 1 when the value kept under a bills-in label is its whole-unit
// element (the last element of the label's pair in the text, on whichever line), else 100.
int moneyDivisor(const QString& dexText, const QString& label);

// The six cells of a product record (number, price, vends and value since initialisation,
// vends and value since reset); missing is the record's absent members' rule.
QStringList productCells(const QString& number, const QString& price, const QString& vendsLifetime, const QString& valueLifetime,
                         const QString& vends, const QString& value, const QStringList& present, MissingValues missing);

} // namespace olp::dexpages
