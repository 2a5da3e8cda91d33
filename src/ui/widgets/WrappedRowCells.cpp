#include "ui/widgets/WrappedRowCells.h"

#include <algorithm>
#include <numeric>

#include <QFontMetrics>
#include <QLabel>

#include "ui/theme/ZizidTheme.h"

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
    if (columns == 0 || total <= 0)
        return shape.minHeight;
    const int inner = std::max(1, width - shape.chrome.left() - shape.chrome.right() - shape.spacing * (columns - 1));
    const QFontMetrics metrics(font);
    int tallest = 0;
    for (int i = 0; i < texts.size() && i < columns; ++i) {
        // A pixel less than the share: the layout rounds the shares down.
        const int column = std::max(1, inner * shape.weights[static_cast<std::size_t>(i)] / total - 1);
        const QRect r = metrics.boundingRect(QRect(0, 0, column, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, texts[i]);
        tallest = std::max(tallest, r.height());
    }
    return std::max(shape.minHeight, tallest + shape.chrome.top() + shape.chrome.bottom());
}

} // namespace olp
