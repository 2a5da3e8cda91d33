#include "pages/visits/VisitsTableHeaderRules.h"

#include <algorithm>

#include <QFontMetricsF>

namespace olp {

namespace {

constexpr int kHeadingLargest = 14;
constexpr int kHeadingSmallest = 12;
constexpr int kHeadingMaxLines = 2;

// The title broken between words into lines no wider than the width where it can be; a
// single word wider than the width stands on a line of its own.
QStringList visitHeadingLines(const QString& title, const QFontMetricsF& fm, double width)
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

bool visitHeadingFits(const QStringList& lines, const QFontMetricsF& fm, const QSizeF& box)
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
    const QSizeF box(std::max(0, cell.width() - 2 * kVisitHeadingPadding), cell.height());
    VisitHeading heading;
    heading.font = font;
    for (int size = kHeadingLargest; size >= kHeadingSmallest; --size) {
        heading.font.setPixelSize(size);
        const QFontMetricsF fm(heading.font);
        heading.lines = visitHeadingLines(title, fm, box.width());
        if (visitHeadingFits(heading.lines, fm, box))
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

} // namespace olp
