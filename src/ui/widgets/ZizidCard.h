#pragma once

#include <QColor>
#include <QFrame>
#include <QMargins>

class QVBoxLayout;

namespace olp {

struct ZizidCardStyle {
    QColor color = Qt::white;
    QMargins margin = QMargins(0, 0, 0, 0);
    QMargins padding = QMargins(12, 12, 12, 12);
    int radius = 8;
    bool shadow = false;
};

// The card frame of lists, pickers and messages: a rounded panel with an optional shadow.
class ZizidCard : public QFrame {
    Q_OBJECT
public:
    using Style = ZizidCardStyle;

    explicit ZizidCard(QWidget* child = nullptr, Style style = Style(), QWidget* parent = nullptr);
    explicit ZizidCard(QWidget* child, bool shadow, QWidget* parent = nullptr);

    void setChild(QWidget* child);
    QWidget* child() const { return child_; }

private:
    void applyStyle();
    Style style_;
    QWidget* inner_ = nullptr;
    QVBoxLayout* innerLayout_ = nullptr;
    QWidget* child_ = nullptr;
};

} // namespace olp
