#pragma once

#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

// The texts and sizes of a visit's recorded planogram page, kept apart from the widgets.

namespace olp {

class UIVisit;

namespace visitplanogrampage {

// A slot label is "position:status" or a bare position; "-" is an empty slot.
QString labelPosition(const QString& label); // before the first ":" (the whole label without one)
QString labelStatus(const QString& label);   // after the last ":" (the whole label without one)

// The labels of all rows together: empty slots count in the total.
struct PlanogramCounts {
    int total = 0;
    int stockouts = 0;
    int mismatches = 0;
};
PlanogramCounts countLabels(const std::vector<QStringList>& rows);

// "Stockout: 40.00% (2  of 5)" and "Mismatch: 20.00% (1 of 5)"; 0.00% without labels.
QString stockoutLine(const PlanogramCounts& counts);
QString mismatchLine(const PlanogramCounts& counts);

// The height of an ordinary row: an eighth of the screen's longest side, plus 20.
double baseRowHeight(double longestSide, double insets);
// A row of up to five slots is 1.3 times as high, one of more than ten 0.8 times.
double rowHeight(double base, int slots);
// 100 per slot of the widest row; on a large screen more than 300 becomes the available
// width less 16, and 100 or less becomes 160.
double frameWidth(int widestRow, bool mobile, double availableWidth);

// "planogram_<title>_<yyyy_MM_d>" of the visit's creation (local time); the saver adds
// ".pdf" and replaces the characters a file name cannot hold.
QString exportFileName(const QString& title, const QDateTime& createdLocal);

} // namespace visitplanogrampage
} // namespace olp
