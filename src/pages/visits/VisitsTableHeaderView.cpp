/*
 * Paints the table's header sections itself instead of calling the base class, so the style's
 * frame and sort arrow do not appear. For each section paintSection() fills the background, asks
 * the model for the title and passes it to paintVisitHeading(), which draws the lines that
 * fitVisitHeading() chose for that cell size.
 */
#include "pages/visits/VisitsTableHeaderView.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>

#include "pages/visits/VisitsTableHeaderRules.h"
#include "pages/visits/VisitsTableModel.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// Draws the heading centred in the cell, black.
void paintVisitHeading(QPainter& painter, const QRect& cell, const QString& title, const QFont& font)
{
    const VisitHeading heading = fitVisitHeading(title, font, cell.size());
    const QFontMetricsF fm(heading.font);
    const double lineHeight = fm.lineSpacing();
    // Centres the whole block of lines: two lines of 16 in a cell 42 high start 5 below its top.
    double y = cell.top() + (cell.height() - lineHeight * heading.lines.size()) / 2;
    // The header hands the same painter to its other sections, so font and pen are put back
    // afterwards.
    painter.save();
    painter.setFont(heading.font);
    painter.setPen(Qt::black);
    // Uses the same padding that fitVisitHeading() takes off, so the lines are drawn in the width
    // they were fitted to.
    const QRectF row(cell.left() + kVisitHeadingPadding, 0, std::max(0, cell.width() - 2 * kVisitHeadingPadding), lineHeight);
    for (const QString& line : heading.lines) {
        painter.drawText(row.translated(0, y), Qt::AlignCenter, line);
        y += lineHeight;
    }
    painter.restore();
}

} // namespace

VisitsTableHeaderView::VisitsTableHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("visitsTableOwnHeader"));
    // Without this the header sends no section clicks.
    setSectionsClickable(true);
    setHighlightSections(false);
}

void VisitsTableHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    // Sections before the first value column carry no heading and stay plain white.
    const int column = logicalIndex - VisitsTableModel::kFirstValueColumn;
    if (column < 0) {
        painter->fillRect(rect, Qt::white);
        return;
    }
    // The cells alternate two light greys, as the pinned row does.
    painter->fillRect(rect, QColor(column % 2 == 0 ? ZizidTheme::kGrey100 : ZizidTheme::kGrey200));
    const QString title = model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
    paintVisitHeading(*painter, rect, title, font());
}

} // namespace olp
