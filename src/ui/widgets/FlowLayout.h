/*
 * Declares a wrapping layout whose height depends on the width it is given.
 */
#pragma once

#include <QLayout>
#include <QList>

namespace olp {

// Lays its items out left to right and wraps them onto further lines.
class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr, int spacing = 6);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    // value() gives null past the end, which is how Qt's loops over a layout know where to stop.
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    void setGeometry(const QRect& rect) override;
    // The width asked for is that of the widest item; the height of the wrapped lines comes from
    // heightForWidth().
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override;

private:
    int arrange(const QRect& rect, bool apply) const;
    // Owned; the destructor deletes what takeAt() has not handed out.
    QList<QLayoutItem*> items_;
    // Used between items and between lines alike.
    int gap_;
};

} // namespace olp
