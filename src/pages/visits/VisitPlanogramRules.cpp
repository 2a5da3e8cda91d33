/*
 * Reads the slot labels of a recorded planogram and works out the page's header texts, grid sizes
 * and export file name. The counts feed the two header lines, and the base height feeds the height
 * of each row. Nothing is kept between calls.
 */
#include "pages/visits/VisitPlanogramRules.h"

#include <algorithm>

#include "utils/DateText.h"

namespace olp::visitplanogrampage {

// With several colons the first ends the position and the last starts the status: "A1:x:stockout"
// gives "A1" and "stockout", and the middle is dropped.
QString labelPosition(const QString& label)
{
    const qsizetype at = label.indexOf(QLatin1Char(':'));
    return at < 0 ? label : label.left(at);
}

QString labelStatus(const QString& label)
{
    const qsizetype at = label.lastIndexOf(QLatin1Char(':'));
    return at < 0 ? label : label.mid(at + 1);
}

// The words are looked for in the whole label without regard to case. A label with both counts in
// both, so the two shares can overlap.
PlanogramCounts countLabels(const std::vector<QStringList>& rows)
{
    PlanogramCounts counts;
    for (const QStringList& row : rows)
        for (const QString& label : row) {
            ++counts.total;
            const QString lower = label.toLower();
            if (lower.contains(QStringLiteral("stockout")))
                ++counts.stockouts;
            if (lower.contains(QStringLiteral("mismatch")))
                ++counts.mismatches;
        }
    return counts;
}

static QString planogramPagePercent(int count, int total)
{
    // The cast comes before the division, or 2 of 5 would give 0 instead of 40; a total of 0 never
    // reaches the division.
    const double share = total > 0 ? static_cast<double>(count) / total * 100.0 : 0.0;
    return QString::number(share, 'f', 2);
}

QString stockoutLine(const PlanogramCounts& counts)
{
    return QStringLiteral("Stockout: ") + planogramPagePercent(counts.stockouts, counts.total) + QStringLiteral("% (")
           + QString::number(counts.stockouts) + QStringLiteral("  of ") + QString::number(counts.total) + QLatin1Char(')');
}

QString mismatchLine(const PlanogramCounts& counts)
{
    return QStringLiteral("Mismatch: ") + planogramPagePercent(counts.mismatches, counts.total) + QStringLiteral("% (")
           + QString::number(counts.mismatches) + QStringLiteral(" of ") + QString::number(counts.total) + QLatin1Char(')');
}

double baseRowHeight(double longestSide, double insets)
{
    return (longestSide - insets) / 8.0 + 20.0;
}

double rowHeight(double base, int slots)
{
    // With a base of 200, 5 slots give 260, 6 to 10 give 200 and 11 give 160.
    if (slots <= 5)
        return base * 1.3;
    if (slots > 10)
        return base * 0.8;
    return base;
}

double frameWidth(int widestRow, bool mobile, double availableWidth)
{
    double width = std::max(widestRow, 0) * 100.0;
    // Off mobile, 1 slot gives 160, 2 and 3 keep 200 and 300, and 4 take the available width less
    // 16.
    if (!mobile) {
        if (width > 300)
            width = availableWidth - 16;
        else if (width <= 100)
            width = 160;
    }
    return width;
}

QString exportFileName(const QString& title, const QDateTime& createdLocal)
{
    return QStringLiteral("planogram_") + title + QLatin1Char('_') + formatDatePattern(createdLocal, QStringLiteral("yyyy_MM_d"));
}

} // namespace olp::visitplanogrampage
