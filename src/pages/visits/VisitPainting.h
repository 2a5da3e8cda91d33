#pragma once

// What the painted pieces of the operations page share: their colours and the rounded label
// ("pill") they draw statuses and exceptions in.

#include <QColor>
#include <QString>

#include "ui/theme/ZizidTheme.h"

class QPainter;
class QRect;

namespace olp {

inline const QColor kVisitsRed(ZizidTheme::kBrand);
inline const QColor kVisitsGreen(ZizidTheme::kGreen600);
inline const QColor kVisitsOrange(ZizidTheme::kOrange600);
inline const QColor kVisitsGrey(ZizidTheme::kGrey);

// The text centred in white on a rounded rectangle of the colour.
void paintVisitsPill(QPainter& p, const QRect& r, const QString& text, const QColor& fill);

} // namespace olp
