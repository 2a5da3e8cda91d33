/*
 * Turns the raw texts of a DEX record into what the tables show. Money texts are divided by their
 * unit and formatted as currency, and the other texts pass through or get a placeholder.
 */
#include "pages/money_room/DexDetailsRules.h"

#include "models/Money.h"

namespace olp::dexpages {

namespace {

// Text that is not a number, empty text included, counts as 0; "1250" with divisor 100 becomes
// 12.50 before formatting.
QString money(const QString& text, int divisor)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return currencyText((ok ? v : 0.0) / divisor);
}

} // namespace

int moneyDivisor(const QString& dexText, const QString& label)
{
    const bool sinceReset = label == QLatin1String("Value of Bills In Since Last Reset");
    const bool sinceInit = label == QLatin1String("Value of Bills In Since Initialisation");
    if (!sinceReset && !sinceInit)
        return 100;
    // The label holds the value of the last element of its pair that the text carries, on
    // whichever line it stands: the parser lets every later element of the pair replace the
    // earlier one, so that element's unit is the one to show.
    const QString wholeUnits = sinceReset ? QStringLiteral("CA304") : QStringLiteral("CA308");
    const QString cents = sinceReset ? QStringLiteral("CA309") : QStringLiteral("CA310");
    QString kept;
    QString text = dexText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QStringList elements = line.split(QLatin1Char('*'));
        const QString& identifier = elements.front();
        for (int position = 1; position < elements.size(); ++position) {
            const QString digits = QString::number(position);
            // Joins the segment name and the two-digit position: the fourth field after "CA3"
            // gives "CA304", the tenth "CA310". Only the presence of an element counts, not its
            // value. For the reset label, a line that stops at its fourth field keeps CA304 and
            // divides by 1, while one that reaches the ninth keeps CA309 and divides by 100.
            const QString key = (identifier + (digits.size() < 2 ? QStringLiteral("0") + digits : digits)).trimmed();
            if (key == wholeUnits || key == cents)
                kept = key;
        }
    }
    if (kept.isEmpty())
        return 100;
    return kept == wholeUnits ? 1 : 100;
}

// The money test comes first and ignores case, so an empty money value shows as a zero amount;
// only the other rows get " - ".
QString groupRowValue(const QString& dexText, const QString& label, const QString& value)
{
    if (label.toLower().contains(QLatin1String("value of")))
        return money(value, moneyDivisor(dexText, label));
    if (value.isEmpty())
        return QStringLiteral(" - ");
    return value;
}

// Absence is judged by the names in present, not by empty text: a plain member that is present but
// empty stays an empty cell. For the point of sale an absent number is also left empty, while its
// other absent members show "-". The order of the cells must match the table's headers.
QStringList productCells(const QString& number, const QString& price, const QString& vendsLifetime, const QString& valueLifetime,
                         const QString& vends, const QString& value, const QStringList& present, MissingValues missing)
{
    const bool pos = missing == MissingValues::pointOfSale;
    auto plain = [&](const QString& name, const QString& v, const QString& absentPos, const QString& absentVisit) {
        return present.contains(name) ? v : (pos ? absentPos : absentVisit);
    };
    auto amount = [&](const QString& name, const QString& v) {
        if (!present.contains(name))
            return pos ? QStringLiteral("-") : money(QStringLiteral("0"), 100);
        return money(v, 100);
    };
    return {plain(QStringLiteral("number"), number, QString(), QStringLiteral(" - ")),
            amount(QStringLiteral("price"), price),
            plain(QStringLiteral("vends_lifetime"), vendsLifetime, QStringLiteral("-"), QStringLiteral(" - ")),
            amount(QStringLiteral("value_lifetime"), valueLifetime),
            plain(QStringLiteral("vends"), vends, QStringLiteral("-"), QStringLiteral(" - ")),
            amount(QStringLiteral("value"), value)};
}

} // namespace olp::dexpages
