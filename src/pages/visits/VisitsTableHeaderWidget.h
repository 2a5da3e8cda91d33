#pragma once

#include <vector>

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

class QHeaderView;
class QPushButton;

namespace olp {

// The visits table's header row as a widget of its own, which the page pins above the
// scrolling rows: the 15 titled cells, lined up with the table's columns. A tap reports
// the cell's column (0 to 14); the page decides the direction.
class VisitsTableHeaderWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 42;
    // The space at the left and right of the cells (the table's own inset in the page).
    static constexpr int kInset = 8;
    explicit VisitsTableHeaderWidget(QWidget* parent = nullptr);
    // Follows the columns of that table header (none: the table's sizing rule).
    void alignTo(const QHeaderView* header);
    QPushButton* cell(int column) const;

Q_SIGNALS:
    void sortTapped(int column);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeCells();
    void placeCell(int column, const QRect& r);

    struct Fitted {
        QSize size;
        QString fontKey;
    };

    std::vector<QPushButton*> cells_;
    // What each cell's heading was last fitted to.
    std::vector<Fitted> fitted_;
    QPointer<const QHeaderView> header_;
};

} // namespace olp
