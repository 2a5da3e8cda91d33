// The pinned twin of the visits table's header, the totals band and the layouts of the
// exceptions row.

#include "pages/visits/VisitsWidgets.h"

#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>

#include "pages/visits/VisitStops.h"
#include "ui/Navigator.h"

namespace olp {

namespace {

constexpr int kExceptionsLabelHeight = 20;
constexpr int kExceptionsLabelGap = 6;
constexpr int kExceptionsLineGap = 2;
constexpr int kExceptionsCardInset = 8;
constexpr int kExceptionsPadding = 8;

QFont exceptionsLabelFont()
{
    QFont f;
    f.setPixelSize(11);
    return f;
}

} // namespace

// ---- exceptions row ------------------------------------------------------------------

std::vector<QRect> VisitExceptionsRow::labelRects(const QStringList& labels, const QSize& size, bool phone)
{
    // Each rect sits at its label's own index, whatever order the placing below runs in; no labels
    // give an empty result.
    std::vector<QRect> rects(static_cast<std::size_t>(labels.size()));
    if (labels.isEmpty())
        return rects;
    // QRect::right() is the last pixel inside, not one past it: a width of 400 gives a card from 8
    // to 391 and right = 383. Labels are placed at x - w with width w, so the last one covers
    // pixels up to 382.
    const QRect card = QRect(QPoint(0, 0), size).adjusted(kExceptionsCardInset, 2, -kExceptionsCardInset, -2);
    const QFontMetrics fm(exceptionsLabelFont());
    auto widthOf = [&fm](const QString& text) { return fm.horizontalAdvance(text) + 16; };
    const int right = card.right() - kExceptionsPadding;
    if (!phone) {
        // One row at the right end, centred vertically.
        int x = right;
        // Goes from the last label to the first because x moves leftwards from the right end; on
        // screen the labels still read in list order.
        for (int i = static_cast<int>(labels.size()) - 1; i >= 0; --i) {
            const int w = widthOf(labels[i]);
            rects[static_cast<std::size_t>(i)] = QRect(x - w, card.center().y() - kExceptionsLabelHeight / 2, w, kExceptionsLabelHeight);
            x -= w + kExceptionsLabelGap;
        }
        return rects;
    }
    // Beside the text column, wrapped over as many lines as needed, each line aligned to
    // the right end; a label wider than the area takes a line of its own.
    const int left = card.left() + 10 + kPhoneTextWidth + kExceptionsPadding;
    // In a narrow widget left can lie beyond right; the clamp keeps the label widths capped by
    // this area from turning negative.
    const int area = std::max(0, right - left);
    std::vector<std::vector<int>> lines(1);
    int used = 0;
    for (int i = 0; i < labels.size(); ++i) {
        const int w = std::min(widthOf(labels[i]), area);
        // The gap counts only between labels of one line. With an area of 200 and widths 90, 80
        // and 60, used runs 90, then 90 + 6 + 80 = 176; the third would need 242, so it opens a
        // new line with used = 60.
        const int need = lines.back().empty() ? w : used + kExceptionsLabelGap + w;
        if (!lines.back().empty() && need > area) {
            lines.emplace_back();
            used = w;
        } else {
            used = need;
        }
        lines.back().push_back(i);
    }
    int y = card.top() + kExceptionsPadding;
    for (const auto& line : lines) {
        int x = right;
        for (auto it = line.rbegin(); it != line.rend(); ++it) {
            // Must be the same cap as in the wrapping pass, or a line could come out wider than it
            // was measured.
            const int w = std::min(widthOf(labels[*it]), area);
            rects[static_cast<std::size_t>(*it)] = QRect(x - w, y, w, kExceptionsLabelHeight);
            x -= w + kExceptionsLabelGap;
        }
        y += kExceptionsLabelHeight + kExceptionsLineGap;
    }
    return rects;
}

std::vector<QRect> VisitExceptionsRow::labelRects() const
{
    return labelRects(labels_, size(), isMobile(this));
}

int VisitExceptionsRow::heightFor(const UIVisit& visit, int width, bool phone)
{
    if (!phone)
        return kHeight;
    // On a phone the rects hang from the card's top and depend on the width, so the kHeight passed
    // here doesn't influence the result.
    const auto rects = labelRects(exceptionRowLabels(visit), QSize(width, kHeight), true);
    int bottom = 0;
    for (const auto& r : rects)
        bottom = std::max(bottom, r.bottom() + 1);
    // Two lines start at 10 and 32, so bottom is 52 and the row needs 52 + 8 + 2 = 62: the padding
    // plus the card's 2-pixel inset. kHeight is the lower limit.
    return std::max(kHeight, bottom + kExceptionsPadding + 2);
}

// ---- totals band ---------------------------------------------------------------------

VisitsTotalsBand::VisitsTotalsBand(QWidget* parent) : QScrollArea(parent), totals_(new VisitsTotalsView())
{
    setObjectName(QStringLiteral("visitsTotalsBand"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(totals_);
    // Needs totals_ already in place, as the band's height is taken from it.
    setPhone(false);
}

void VisitsTotalsBand::setPhone(bool phone)
{
    // Stored before the sizes change, so a resize event caused by them finds the new mode and
    // doesn't switch again.
    phone_ = phone;
    // A resizable scroll area fits its widget to the viewport but not below the widget's minimum
    // width, so this minimum is what makes the totals scroll sideways on a phone.
    totals_->setMinimumWidth(phone ? kPhoneWidth : 0);
    setHorizontalScrollBarPolicy(phone ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setFixedHeight(totals_->height() + (phone ? horizontalScrollBar()->sizeHint().height() : 0));
}

void VisitsTotalsBand::resizeEvent(QResizeEvent* event)
{
    // Switching ahead of the base call lets the scroll area lay itself out with the new minimum
    // width and scroll bar policy.
    if (isMobile(this) != phone_)
        setPhone(!phone_);
    QScrollArea::resizeEvent(event);
}

// ---- pinned table header -------------------------------------------------------------

VisitsTableHeader::VisitsTableHeader(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("visitsTableHeader"));
    setFixedHeight(kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    for (int column = 0; column < kVisitColumnCount; ++column) {
        auto* cell = new QPushButton(visitColumnTitle(column), this);
        cell->setObjectName(QStringLiteral("pinnedHeaderCell"));
        cell->setToolTip(visitColumnTitle(column));
        cell->setFlat(true);
        cell->setFocusPolicy(Qt::NoFocus);
        cell->setStyleSheet(QStringLiteral("QPushButton { border: none; color: black; background: ")
                            + (column % 2 == 0 ? QStringLiteral("#F5F5F5") : QStringLiteral("#EEEEEE")) + QStringLiteral("; }"));
        connect(cell, &QPushButton::clicked, this, [this, column]() { Q_EMIT sortTapped(column); });
        cells_.push_back(cell);
    }
    // Runs after the loop because placeCell indexes cells_ without a range check.
    placeCells();
}

QPushButton* VisitsTableHeader::cell(int column) const
{
    return column >= 0 && column < static_cast<int>(cells_.size()) ? cells_[static_cast<std::size_t>(column)] : nullptr;
}

void VisitsTableHeader::alignTo(const QHeaderView* header)
{
    // Connecting the same header again would run placeCells twice for each signal.
    if (header_ == header)
        return;
    if (header_)
        disconnect(header_, nullptr, this, nullptr);
    header_ = header;
    if (header) {
        connect(header, &QHeaderView::sectionResized, this, [this]() { placeCells(); });
        connect(header, &QHeaderView::geometriesChanged, this, [this]() { placeCells(); });
    }
    // Also runs for a null header, which moves the cells back to the computed shares.
    placeCells();
}

void VisitsTableHeader::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeCells();
}

void VisitsTableHeader::placeCell(int column, const QRect& r)
{
    // The title shrinks to 12 pixels, then ends with an ellipsis.
    QPushButton* cell = cells_[static_cast<std::size_t>(column)];
    cell->setGeometry(r);
    const QString title = visitColumnTitle(column);
    QFont f = cell->font();
    int size = 14;
    // Measures at 14 and 13 only; 12 is the floor and is taken unmeasured. A title 104 wide at 14
    // and 97 at 13 in a cell of 100 (96 usable) ends at 12. Starting from 14 each time lets the
    // title grow back when the column widens.
    for (; size > 12; --size) {
        f.setPixelSize(size);
        if (QFontMetrics(f).horizontalAdvance(title) <= r.width() - 4)
            break;
    }
    f.setPixelSize(size);
    cell->setFont(f);
    cell->setText(QFontMetrics(f).elidedText(title, Qt::ElideRight, std::max(0, r.width() - 4)));
}

void VisitsTableHeader::placeCells()
{
    const int first = VisitsTableModel::kFirstValueColumn;
    // The header is followed only once it has all the value columns and a real width; until then
    // its section positions are of no use here.
    if (header_ && header_->count() >= first + kVisitColumnCount && header_->width() > 0) {
        // Where the table's own header draws each column, in this widget's coordinates.
        for (int column = 0; column < kVisitColumnCount; ++column) {
            const int section = first + column;
            // Both widgets are mapped to window coordinates and subtracted, since they needn't
            // share a parent. The viewport position includes the table's sideways scrolling.
            const int x = header_->mapTo(header_->window(), QPoint(header_->sectionViewportPosition(section), 0)).x()
                - mapTo(window(), QPoint(0, 0)).x();
            placeCell(column, QRect(x, 0, header_->sectionSize(section), kHeight));
        }
        return;
    }
    // The table's sizing rule: the point-of-sale card 300 wide, the 8-pixel gap, then the
    // columns share the rest.
    const int left = kInset + 300 + 8;
    const int rest = std::max(0, width() - kInset - left);
    for (int column = 0; column < kVisitColumnCount; ++column) {
        // Multiplying before dividing spreads the rounding: 100 pixels over 3 columns would give
        // edges 0, 33, 66 and 100. Each x1 is the next x0, so no gap or overlap appears.
        const int x0 = left + rest * column / kVisitColumnCount;
        const int x1 = left + rest * (column + 1) / kVisitColumnCount;
        placeCell(column, QRect(x0, 0, x1 - x0, kHeight));
    }
}

} // namespace olp
