/*
 * Paints the totals band by hand from one optional VisitsTotal. Without totals it draws an arc;
 * with them it asks visitsTotalsTiles for the texts on each paint and lays them out in two rows,
 * the first tile as a progress bar. The bar's rectangle and font come from public methods that
 * paintEvent itself uses, so what they report is what is drawn.
 */
#include "pages/visits/VisitsTotalsWidget.h"

#include <algorithm>

#include <QPainter>

#include "pages/visits/VisitPainting.h"
#include "pages/visits/VisitsTotalsRules.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp {

VisitsTotalsWidget::VisitsTotalsWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("visitsTotals"));
    // The rows of 60 start at 10 and 90 and end at 150, which leaves 10 below. The band widget
    // takes its own height from this one.
    setFixedHeight(160);
}

void VisitsTotalsWidget::setTotals(const std::optional<VisitsTotal>& totals)
{
    // Passing no totals brings the arc back, since paintEvent looks only at this field.
    totals_ = totals;
    update();
}

QString VisitsTotalsWidget::valueOf(const QString& caption) const
{
    if (!totals_)
        return QString();
    // Builds the tiles anew and searches by exact caption; an unknown one gives an empty text, as
    // do missing totals.
    for (const auto& [c, v] : visitsTotalsTiles(*totals_))
        if (c == caption)
            return v;
    return QString();
}

namespace {

constexpr int kTilesLeft = 16;
constexpr int kTilesTop = 10;
constexpr int kFirstRowTiles = 6;

} // namespace

QRect VisitsTotalsWidget::progressBarRect() const
{
    // The bar is at most 100 wide and keeps 8 free within its tile. At width 932 a tile is 150 and
    // the bar 100; at width 500 they are 78 and 70. The max keeps a very narrow widget from giving
    // a negative width.
    const int w = (width() - 2 * kTilesLeft) / kFirstRowTiles;
    return QRect(kTilesLeft, kTilesTop + 26, std::max(0, std::min(100, w - 8)), 22);
}

QFont VisitsTotalsWidget::progressFont() const
{
    QFont value = font();
    value.setPixelSize(16);
    value.setBold(true);
    const QString figure = valueOf(QStringLiteral("Visit Progress"));
    // Four-digit counts ("1594 of 1594") are made smaller to stay whole on the bar.
    const QRect bar = progressBarRect();
    return ShrinkToFitLabel::fittedFont(figure, value, QSizeF(std::max(0, bar.width() - 4), bar.height()), 1, 8);
}

void VisitsTotalsWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (!totals_) {
        p.setPen(QPen(kVisitsGrey, 4));
        // Qt measures arc angles in sixteenths of a degree, so this is three quarters of a circle.
        p.drawArc(QRect(width() / 2 - 20, height() / 2 - 20, 40, 40), 0, 270 * 16);
        return;
    }
    const auto all = visitsTotalsTiles(*totals_);
    QFont caption = font();
    caption.setPixelSize(13);
    QFont value = font();
    value.setPixelSize(16);
    value.setBold(true);
    const int rowHeight = 60;
    for (int row = 0; row < 2; ++row) {
        // The second row starts at index 6 of the tiles and shares the width among five, so its
        // tiles are wider and do not line up with those above: 180 against 150 at width 932.
        const int first = row == 0 ? 0 : 6;
        const int count = row == 0 ? 6 : 5;
        const int w = (width() - 32) / count;
        for (int i = 0; i < count; ++i) {
            const auto& [c, v] = all[static_cast<std::size_t>(first + i)];
            const QRect r(kTilesLeft + i * w, kTilesTop + row * (rowHeight + 20), w, rowHeight);
            p.setFont(caption);
            p.setPen(kVisitsGrey);
            p.drawText(QRect(r.left(), r.top(), r.width(), 22), Qt::AlignLeft | Qt::AlignVCenter, c);
            p.setFont(value);
            QColor color(ZizidTheme::kIndigo900);
            switch (visitsTotalsTileTone(*totals_, c)) {
            case VisitFigureTone::green:
                color = kVisitsGreen;
                break;
            case VisitFigureTone::red:
                color = kVisitsRed;
                break;
            case VisitFigureTone::plain:
            // overShort keeps the default indigo, just as plain does.
            case VisitFigureTone::overShort:
                break;
            }
            p.setPen(color);
            const QRect valueRect(r.left(), r.top() + 24, r.width(), 26);
            if (i == 0 && row == 0) {
                const QRect bar = progressBarRect();
                p.fillRect(bar, QColor(ZizidTheme::kGrey300));
                // No visits means an empty bar instead of a division by zero. With 3 of 4
                // completed the share is 0.75, filling 75 of a 100 wide bar.
                const double share = totals_->visits < 1 ? 0 : static_cast<double>(totals_->completed) / totals_->visits;
                p.fillRect(QRectF(bar.left(), bar.top(), bar.width() * share, bar.height()), kVisitsGreen);
                p.setPen(Qt::black);
                p.setFont(progressFont());
                p.drawText(bar, Qt::AlignCenter, v);
                // The progress tile has drawn its text on the bar; going on would draw it a second
                // time at the left.
                continue;
            }
            p.drawText(valueRect, Qt::AlignLeft | Qt::AlignVCenter, v);
        }
    }
}

} // namespace olp
