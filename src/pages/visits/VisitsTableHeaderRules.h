#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

// How the visits table's headings fit their cells. Pure functions of the font's metrics.

namespace olp {

// Room kept free at a heading cell's left and right.
constexpr int kVisitHeadingPadding = 2;

// How a heading of the visits table stands in its cell: the title shrinks from 14 down to
// 12 pixels until it fits on at most two lines (broken between words); what still does not
// fit ends with an ellipsis. Never cut at its start.
struct VisitHeading {
    QFont font;
    QStringList lines;
};
VisitHeading fitVisitHeading(const QString& title, const QFont& font, const QSize& cell);

} // namespace olp
