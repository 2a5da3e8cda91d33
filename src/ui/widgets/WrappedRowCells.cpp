/*
 * Builds list rows whose texts wrap in weighted columns, and predicts their height without
 * creating widgets. wrappedRowHeight() repeats by arithmetic what wrappedRowCard() leaves to its
 * layout, so both have to be given the same shape, and the font measured should be the one the
 * cells use. WrappedRowSlot then holds the finished cards and turns clicks into taps.
 */
#include "ui/widgets/WrappedRowCells.h"

#include <algorithm>
#include <numeric>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

QLabel* wrappedRowCell(const QString& text, const TextStyle& style)
{
    auto* label = ZizidTheme::label(text, style);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The column's share comes from the weights alone, never from the text's length.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setMinimumWidth(0);
    return label;
}

int wrappedRowHeight(const QStringList& texts, const QFont& font, const WrappedRowShape& shape, int width)
{
    const int columns = static_cast<int>(shape.weights.size());
    const int total = std::accumulate(shape.weights.begin(), shape.weights.end(), 0);
    // Without usable weights there is no share to compute, and the division by total below would
    // fail for 0.
    if (columns == 0 || total <= 0)
        return shape.minHeight;
    // The spacing counts every weighted column, including an arrow column that has no text. With
    // weights 3, 2, 1, width 330, side chrome of 13 each and spacing 6, inner is 330 - 26 - 12 =
    // 292, and the first text is measured at 292 * 3 / 6 - 1 = 145.
    const int inner = std::max(1, width - shape.chrome.left() - shape.chrome.right() - shape.spacing * (columns - 1));
    const QFontMetrics metrics(font);
    int tallest = 0;
    for (int i = 0; i < texts.size() && i < columns; ++i) {
        // A pixel less than the share: the layout rounds the shares down.
        const int column = std::max(1, inner * shape.weights[static_cast<std::size_t>(i)] / total - 1);
        // The huge height leaves the wrapped text unbounded, so the result is the height it needs.
        const QRect r = metrics.boundingRect(QRect(0, 0, column, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, texts[i]);
        tallest = std::max(tallest, r.height());
    }
    return std::max(shape.minHeight, tallest + shape.chrome.top() + shape.chrome.bottom());
}

QWidget* wrappedRowCard(const QStringList& texts, const WrappedRowShape& shape, const WrappedRowLook& look)
{
    auto* content = new QWidget();
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(shape.spacing);
    // A text beyond the listed weights still gets a column, with weight 1.
    const auto weight = [&shape](int column) {
        const auto i = static_cast<std::size_t>(column);
        return i < shape.weights.size() ? shape.weights[i] : 1;
    };
    for (int i = 0; i < texts.size(); ++i) {
        TextStyle style = look.style;
        if (const auto c = static_cast<std::size_t>(i); c < look.colors.size() && look.colors[c].isValid())
            style.color = look.colors[c];
        // A long text wraps in its column and the row grows to hold it.
        auto* label = wrappedRowCell(texts[i], style);
        label->setObjectName(look.cellName + QString::number(i));
        row->addWidget(label, weight(i));
    }
    // Without an arrow an empty label still takes the column, so the texts line up with those of
    // rows that have one.
    row->addWidget(ZizidTheme::label(look.arrow ? QStringLiteral("›") : QString(), ZizidTheme::bodyText(15, 400, QColor(ZizidTheme::kGrey))),
                   shape.weights.empty() ? 1 : shape.weights.back(), Qt::AlignRight);
    ZizidCardStyle s;
    // Margin and padding add up to 13 at each side and 10 above and below. The shape's chrome has
    // to state the same sums, or wrappedRowHeight() gives a height that does not match this card.
    s.margin = QMargins(1, 0, 1, 0);
    s.padding = QMargins(12, 10, 12, 10);
    s.borderRadius = look.radii;
    return new ZizidCard(content, s);
}

WrappedRowSlot::WrappedRowSlot(QWidget* parent) : QWidget(parent)
{
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    setCursor(Qt::PointingHandCursor);
}

void WrappedRowSlot::show(const std::vector<QWidget*>& cards, int titlesHeight, std::function<void(QWidget*)> tap)
{
    tap_ = std::move(tap);
    // A single card has no titles above it, so the whole slot is tappable whatever height was
    // passed.
    titlesHeight_ = cards.size() > 1 ? titlesHeight : 0;
    // takeAt() hands over the layout item, and deleting that does not delete its widget, so the
    // two are disposed of separately. Detaching removes the old card at once, while deleteLater()
    // lets an event still being handled in it finish. Cards shown earlier are destroyed this way,
    // so each call needs new ones.
    while (auto* item = layout_->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    for (auto* w : cards)
        layout_->addWidget(w);
}

void WrappedRowSlot::mouseReleaseEvent(QMouseEvent* event)
{
    // With a titles height of 40, a release at y = 39 does nothing and one at y = 40 runs the tap.
    QWidget::mouseReleaseEvent(event);
    // The titles above the first row open nothing.
    if (event->button() != Qt::LeftButton || !tap_ || event->position().y() < titlesHeight_)
        return;
    tap_(this);
}

} // namespace olp
