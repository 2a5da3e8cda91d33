/*
 * Paints two centred texts one under the other, each wrapped to the widget's width without a limit
 * on lines. Measuring and painting both go through wrapAt(), which remembers the lines of one
 * width. resizeEvent() turns the height of the wrapped lines into the minimum height, so a narrow
 * column gets a taller cell.
 */
#include "pages/warehouses/StockTwoLines.h"

#include <algorithm>
#include <limits>

#include <QFontMetrics>
#include <QPainter>

#include "pages/warehouses/StockProductTexts.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

constexpr int kLineGap = 4;
constexpr int kNoLimit = std::numeric_limits<int>::max();

} // namespace

StockTwoLines::StockTwoLines(QString first, QString second, QColor firstColor, QColor secondColor, QWidget* parent)
    : QWidget(parent),
      first_(std::move(first)),
      second_(std::move(second)),
      firstColor_(firstColor),
      secondColor_(secondColor),
      firstFont_(ZizidTheme::bodyText(14, 500, firstColor).font),
      secondFont_(ZizidTheme::bodyText(10, 400, secondColor).font)
{
    setObjectName(QStringLiteral("stockTwoLines"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Layouts call heightForWidth() only when the size policy announces it.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void StockTwoLines::setTexts(const QString& first, const QString& second, QColor firstColor, QColor secondColor)
{
    if (first == first_ && second == second_ && firstColor == firstColor_ && secondColor == secondColor_)
        return;
    // The fonts are fixed at construction, so new colours leave the wrapping valid and need a
    // repaint but no layout pass.
    const bool resized = first != first_ || second != second_;
    first_ = first;
    second_ = second;
    firstColor_ = firstColor;
    secondColor_ = secondColor;
    if (resized) {
        // wrapAt() raises widths to at least 1, so -1 never matches and forces a new wrapping.
        wrappedWidth_ = -1;
        updateGeometry();
    }
    update();
}

void StockTwoLines::wrapAt(int width) const
{
    // A width of 0 would give no lines at all and make the text seem empty.
    width = std::max(1, width);
    if (width == wrappedWidth_)
        return;
    bool cut = false;
    // cut is required by the call but not used. Even without a line limit, a word wider than the
    // column ends with an ellipsis.
    firstLines_ = wrappedTextLines(first_, firstFont_, width, kNoLimit, &cut);
    secondLines_ = wrappedTextLines(second_, secondFont_, width, kNoLimit, &cut);
    wrappedWidth_ = width;
}

QStringList StockTwoLines::firstLines(int width) const
{
    wrapAt(width);
    return firstLines_;
}

QStringList StockTwoLines::secondLines(int width) const
{
    wrapAt(width);
    return secondLines_;
}

int StockTwoLines::heightForWidth(int width) const
{
    const int a = static_cast<int>(firstLines(width).size()) * QFontMetrics(firstFont_).height();
    const int b = static_cast<int>(secondLines(width).size()) * QFontMetrics(secondFont_).height();
    // The gap counts when both texts have lines: two lines of 20 over one of 14 need 40 + 4 + 14 =
    // 58, and with an empty second text 40.
    return a + (a > 0 && b > 0 ? kLineGap : 0) + b;
}

QSize StockTwoLines::sizeHint() const
{
    // Measuring at the unwrapped width replaces the remembered lines, so a later paint at a
    // narrower width wraps again.
    const int width = std::max(QFontMetrics(firstFont_).horizontalAdvance(first_), QFontMetrics(secondFont_).horizontalAdvance(second_)) + 2;
    return {width, heightForWidth(width)};
}

QSize StockTwoLines::minimumSizeHint() const
{
    return {0, 0};
}

void StockTwoLines::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A cell centres its content at its preferred height, which is that of one line: once
    // the column wraps the text, the widget asks for the height of its lines.
    const int needed = heightForWidth(width());
    // Setting the minimum can cause another resize; the comparison ends that cycle once the height
    // is settled. The minimum also drops again when a wider column needs fewer lines.
    if (needed > 0 && needed != minimumHeight())
        setMinimumHeight(needed);
}

void StockTwoLines::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QStringList a = firstLines(width());
    const QStringList b = secondLines(width());
    const int lineA = QFontMetrics(firstFont_).height();
    const int lineB = QFontMetrics(secondFont_).height();
    // This sum must match heightForWidth(), gap rule included, or the text would sit off centre in
    // the height asked for.
    const int total = static_cast<int>(a.size()) * lineA + (!a.isEmpty() && !b.isEmpty() ? kLineGap : 0) + static_cast<int>(b.size()) * lineB;
    int y = std::max(0, (height() - total) / 2);
    p.setFont(firstFont_);
    p.setPen(firstColor_);
    for (const QString& line : a) {
        p.drawText(QRect(0, y, width(), lineA), Qt::AlignCenter, line);
        y += lineA;
    }
    if (!a.isEmpty() && !b.isEmpty())
        y += kLineGap;
    p.setFont(secondFont_);
    p.setPen(secondColor_);
    for (const QString& line : b) {
        p.drawText(QRect(0, y, width(), lineB), Qt::AlignCenter, line);
        y += lineB;
    }
}

} // namespace olp
