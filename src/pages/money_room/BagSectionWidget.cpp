/*
 * Keeps the bags of one section with one card slot per bag, and fills a slot only when its row
 * comes near the visible part. A new list resets the slots and places the section again, while
 * resizing, moving and showing each look for rows that have come into view. All geometry comes
 * from the same column count and ratio, chosen by the shape of the window, so the height given to
 * the layout and the cell rectangles must keep using the same formula.
 */
#include "pages/money_room/BagSectionWidget.h"

#include <algorithm>
#include <cmath>

#include <QLabel>
#include <QScreen>

#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {
constexpr int kHeadingHeight = 28;
constexpr int kSpacing = 8;
} // namespace

BagSectionWidget::BagSectionWidget(const QString& heading, Grid grid, BagCardWidget::OnTap onTap, QWidget* parent)
    : QWidget(parent), heading_(heading), grid_(grid), onTap_(std::move(onTap))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    headingLabel_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(16, 600, QColor(ZizidTheme::kGrey)), this);
    noItems_ = ZizidTheme::label(QStringLiteral("No Items"), ZizidTheme::bodyText(15, 400, Qt::black), this);
    noItems_->setAlignment(Qt::AlignCenter);
    // Writes to both labels, so it must come after they are made; it also puts the section in its
    // empty state.
    setReports({});
}

// Deletes the cards at once, so a pointer got from cardAt must not be kept across this call. The
// slots are sized again to match the new bags, since the two lists share their indexes.
void BagSectionWidget::setReports(const moneyroom::ReportList& reports)
{
    for (auto* card : cards_)
        delete card;
    reports_ = reports;
    cards_.assign(reports_.size(), nullptr);
    headingLabel_->setText(heading_ + QString::number(reports_.size()));
    noItems_->setVisible(reports_.empty());
    // The height depends on the number of bags, so the parent's layout has to ask again. If the
    // size stays the same no resize event follows, which is why place() is also called directly.
    updateGeometry();
    place();
}

BagCardWidget* BagSectionWidget::cardAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    return makeCard(index);
}

int BagSectionWidget::madeCards() const
{
    return static_cast<int>(std::count_if(cards_.begin(), cards_.end(), [](const BagCardWidget* c) { return c != nullptr; }));
}

BagCardWidget* BagSectionWidget::makeCard(int index)
{
    auto& slot = cards_[static_cast<std::size_t>(index)];
    if (!slot) {
        // A child made after its parent is shown stays hidden until show() is called, and no
        // layout gives it a place, so both are done here.
        slot = new BagCardWidget(reports_[static_cast<std::size_t>(index)], onTap_, this);
        slot->setGeometry(cellRect(index));
        slot->show();
    }
    return slot;
}

void BagSectionWidget::showVisibleCards()
{
    // Before the section is shown nothing is made; showEvent calls again.
    if (cards_.empty() || !isVisible())
        return;
    const QRect seen = visibleRegion().boundingRect();
    if (seen.isEmpty())
        return;
    // A screen more above and below, so that a scroll finds its cards made.
    const int top = seen.top() - seen.height();
    const int bottom = seen.bottom() + seen.height();
    const int cols = columns();
    const int rowHeight = cellRect(0).height() + kSpacing;
    if (rowHeight <= 0)
        return;
    // With rows of 104 and the visible part from 1000 to 1499, the range widens to 500..1999,
    // giving rows 4 to 18; in 4 columns that is cards 16 to 75.
    const int firstRow = std::max(0, (top - kHeadingHeight) / rowHeight);
    const int lastRow = std::max(0, (bottom - kHeadingHeight) / rowHeight);
    for (int i = firstRow * cols; i < std::min(count(), (lastRow + 1) * cols); ++i)
        makeCard(i);
}

QString BagSectionWidget::headingText() const
{
    return headingLabel_->text();
}

bool BagSectionWidget::showsNoItems() const
{
    // Tests the label's own hidden flag, so the answer is right even while the page itself is not
    // shown.
    return !noItems_->isHidden();
}

int BagSectionWidget::columns() const
{
    const QWidget* w = window();
    const bool portrait = w && w->height() > w->width();
    return portrait ? grid_.portraitColumns : grid_.landscapeColumns;
}

double BagSectionWidget::ratio() const
{
    const QWidget* w = window();
    const bool portrait = w && w->height() > w->width();
    return portrait ? grid_.portraitRatio : grid_.landscapeRatio;
}

int BagSectionWidget::heightForWidth(int width) const
{
    if (cards_.empty())
        return kHeadingHeight + 40;
    const int cols = columns();
    const double cellWidth = (width - kSpacing * (cols - 1)) / static_cast<double>(cols);
    const int cellHeight = static_cast<int>(cellWidth / ratio());
    // Rounds up to whole rows. At width 600 in 4 columns with ratio 1.5, a cell is 144 by 96; 10
    // bags need 3 rows, so the height is 28 + 3 * 96 + 2 * 8 = 332.
    const int rows = (static_cast<int>(cards_.size()) + cols - 1) / cols;
    return kHeadingHeight + rows * cellHeight + (rows - 1) * kSpacing;
}

QRect BagSectionWidget::cellRect(int index) const
{
    const int cols = columns();
    const double cellWidth = (width() - kSpacing * (cols - 1)) / static_cast<double>(cols);
    const int cellHeight = static_cast<int>(cellWidth / ratio());
    const int r = index / cols;
    const int c = index % cols;
    return QRect(static_cast<int>(c * (cellWidth + kSpacing)), kHeadingHeight + r * (cellHeight + kSpacing), static_cast<int>(cellWidth),
                 cellHeight);
}

void BagSectionWidget::place()
{
    headingLabel_->setGeometry(0, 0, width(), kHeadingHeight);
    noItems_->setGeometry(0, kHeadingHeight, width(), 40);
    for (std::size_t i = 0; i < cards_.size(); ++i)
        if (cards_[i])
            cards_[i]->setGeometry(cellRect(static_cast<int>(i)));
    showVisibleCards();
}

void BagSectionWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

void BagSectionWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    showVisibleCards();
}

void BagSectionWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    showVisibleCards();
}

} // namespace olp
