#pragma once

// Rows of texts side by side whose cells wrap inside their columns (the list rows of the
// trucks and vendors lists): the cell's label, and the row height that the wrapped texts
// need, so a long text makes its row taller instead of running into its neighbours.

#include <functional>
#include <vector>

#include <QColor>
#include <QMargins>
#include <QStringList>
#include <QWidget>

#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/BoxShadow.h"

class QFont;
class QLabel;
class QVBoxLayout;

namespace olp {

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

// How a row card shows its texts: their style, a colour of its own for a text where `colors`
// holds a valid one, the arrow (or an empty arrow column), the card's corners, and the
// cells' object names ("<cellName><column>").
struct WrappedRowLook {
    TextStyle style;
    std::vector<QColor> colors;
    bool arrow = true;
    CornerRadii radii = CornerRadii::all(0);
    QString cellName;
};

// A row of a list as a card: each text wrapped in its column by the shape's weights, then
// the arrow's column with the last weight.
QWidget* wrappedRowCard(const QStringList& texts, const WrappedRowShape& shape, const WrappedRowLook& look);

// One row of a lazy list of row cards: it shows the cards it is given (the column titles'
// card above the first row's) and runs its tap on a left click below the titles.
class WrappedRowSlot : public QWidget {
public:
    explicit WrappedRowSlot(QWidget* parent = nullptr);

    // The slot's cards, top first; with two, the first is the titles' card, `titlesHeight`
    // tall, which a click does not tap through. An empty tap makes the row inert.
    void show(const std::vector<QWidget*>& cards, int titlesHeight, std::function<void(QWidget* from)> tap);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QVBoxLayout* layout_;
    std::function<void(QWidget*)> tap_;
    int titlesHeight_ = 0;
};

} // namespace olp
