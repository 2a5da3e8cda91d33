#pragma once

// The cells of the product history table, shared by its header and its rows: the nine
// columns' flex weights, a flat cell with its content centred, and a centred label.

#include <functional>

#include <QColor>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace olp {

struct TextStyle;

// Flex weights of the nine columns; the header and the rows share them.
inline constexpr int kHistoryColumnFlex[] = {1, 4, 2, 2, 2, 2, 2, 2, 1};

// A flat cell with its content centred; a tap runs the callback when there is one.
class HistoryCell : public QWidget {
public:
    HistoryCell(QColor background, std::function<void()> onTap = {}, QWidget* parent = nullptr);
    QVBoxLayout* column() const { return column_; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onTap_;
    QVBoxLayout* column_ = nullptr;
};

// The text in the style, centred.
QLabel* centredHistoryLabel(const QString& text, const TextStyle& style);

} // namespace olp
