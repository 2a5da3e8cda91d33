#include "pages/visits/VisitsTableHeaderView.h"

#include <QFontMetricsF>
#include <QPainter>

#include "pages/visits/VisitsTableModel.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

constexpr int kHeadingLargest = 14;
constexpr int kHeadingSmallest = 12;
constexpr int kHeadingMaxLines = 2;
// Room kept free at the cell's left and right.
constexpr int kHeadingPadding = 2;

// The title broken between words into lines no wider than the width where it can be; a
// single word wider than the width stands on a line of its own.
QStringList headingLines(const QString& title, const QFontMetricsF& fm, double width)
{
    QStringList lines;
    QString current;
    for (const QString& word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (current.isEmpty()) {
            current = word;
            continue;
        }
        const QString joined = current + QLatin1Char(' ') + word;
        if (fm.horizontalAdvance(joined) <= width + 0.01) {
            current = joined;
        } else {
            lines << current;
            current = word;
        }
    }
    if (!current.isEmpty() || lines.isEmpty())
        lines << current;
    return lines;
}

bool headingFits(const QStringList& lines, const QFontMetricsF& fm, const QSizeF& box)
{
    if (lines.size() > kHeadingMaxLines || lines.size() * fm.lineSpacing() > box.height() + 0.01)
        return false;
    for (const QString& line : lines)
        if (fm.horizontalAdvance(line) > box.width() + 0.01)
            return false;
    return true;
}

} // namespace

VisitHeading fitVisitHeading(const QString& title, const QFont& font, const QSize& cell)
{
    const QSizeF box(std::max(0, cell.width() - 2 * kHeadingPadding), cell.height());
    VisitHeading heading;
    heading.font = font;
    for (int size = kHeadingLargest; size >= kHeadingSmallest; --size) {
        heading.font.setPixelSize(size);
        const QFontMetricsF fm(heading.font);
        heading.lines = headingLines(title, fm, box.width());
        if (headingFits(heading.lines, fm, box))
            return heading;
    }
    // At the smallest size: the first line takes the words that fit, the last line what is
    // left, ended with an ellipsis. A first word that does not fit alone leaves one line:
    // the title's start and the ellipsis.
    const QFontMetricsF fm(heading.font);
    const int room = std::clamp(static_cast<int>(box.height() / fm.lineSpacing()), 1, kHeadingMaxLines);
    QStringList lines = heading.lines;
    if (room == 1 || fm.horizontalAdvance(lines.first()) > box.width() + 0.01) {
        lines = QStringList{title};
    } else if (lines.size() > room) {
        const QStringList rest = lines.mid(room - 1);
        lines = lines.mid(0, room - 1);
        lines << rest.join(QLatin1Char(' '));
    }
    lines.last() = fm.elidedText(lines.last(), Qt::ElideRight, box.width());
    heading.lines = lines;
    return heading;
}

void paintVisitHeading(QPainter& painter, const QRect& cell, const QString& title, const QFont& font)
{
    const VisitHeading heading = fitVisitHeading(title, font, cell.size());
    const QFontMetricsF fm(heading.font);
    const double lineHeight = fm.lineSpacing();
    double y = cell.top() + (cell.height() - lineHeight * heading.lines.size()) / 2;
    painter.save();
    painter.setFont(heading.font);
    painter.setPen(Qt::black);
    const QRectF row(cell.left() + kHeadingPadding, 0, std::max(0, cell.width() - 2 * kHeadingPadding), lineHeight);
    for (const QString& line : heading.lines) {
        painter.drawText(row.translated(0, y), Qt::AlignCenter, line);
        y += lineHeight;
    }
    painter.restore();
}

VisitsTableHeaderView::VisitsTableHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("visitsTableOwnHeader"));
    setSectionsClickable(true);
    setHighlightSections(false);
}

void VisitsTableHeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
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
