#pragma once

// Rows of texts side by side whose cells wrap inside their columns (the list rows of the
// trucks and vendors lists): the cell's label, and the row height that the wrapped texts
// need, so a long text makes its row taller instead of running into its neighbours.

#include <vector>

#include <QMargins>
#include <QStringList>

class QFont;
class QLabel;

namespace olp {

struct TextStyle;

// A label that wraps its words and takes exactly its column's share of the row.
QLabel* wrappedRowCell(const QString& text, const TextStyle& style);

struct WrappedRowShape {
    // The columns' stretch weights, texts first (a last column without text, an arrow, may
    // follow).
    std::vector<int> weights;
    // What lies around the texts inside the row: the card's margins and padding.
    QMargins chrome;
    // The layout's spacing between columns.
    int spacing = 6;
    // The height of a row whose texts take one line.
    int minHeight = 0;
};

// The height of a row of those texts at that width: the tallest wrapped text and the chrome,
// at least the shape's minimum.
int wrappedRowHeight(const QStringList& texts, const QFont& font, const WrappedRowShape& shape, int width);

} // namespace olp
