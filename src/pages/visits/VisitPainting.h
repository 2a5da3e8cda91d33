#pragma once

// What the painted pieces of the operations page share: their colours and the rounded label
// ("pill") they draw statuses and exceptions in.

#include <QColor>
#include <QString>

class QPainter;
class QRect;

namespace olp {

inline const QColor kVisitsRed(0xFFDB2800);
inline const QColor kVisitsGreen(0xFF43A047);
inline const QColor kVisitsOrange(0xFFFB8C00);
inline const QColor kVisitsGrey(0xFF9E9E9E);

// The text centred in white on a rounded rectangle of the colour.
void paintVisitsPill(QPainter& p, const QRect& r, const QString& text, const QColor& fill);

} // namespace olp
