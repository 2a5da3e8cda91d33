#pragma once

// A menu on a sheet at the bottom of its parent that the user drags up and down (between
// a tenth and all of the parent's height). By convention the first two entries are a
// header row and a thin divider, shown as they are; the others form one rounded white
// group.
//
//     auto menu = showDraggableBottomMenu(this, {header, divider, editAction, archiveAction});
//     // an entry closes it with menu.close()
//
// The sheet places itself at the bottom of its parent and follows the parent's size.

#include <optional>

#include <QList>
#include <QPointer>
#include <QWidget>

#include "ui/EditDialog.h"

class QVBoxLayout;
class QScrollArea;

namespace olp {

// The share of the height the sheet opens at: the given one, else 0.3 for exactly two
// entries and 0.35 for any other count.
double bottomMenuInitialSize(int itemCount, std::optional<double> initialSize);

// How entry `index` of `itemCount` is framed: the first two as they are; from the third
// on in the white group, its top corners rounded for the third and its bottom corners for
// the last.
struct BottomMenuEntryShape {
    bool grouped = false;
    bool topRounded = false;
    bool bottomRounded = false;
    bool operator==(const BottomMenuEntryShape&) const = default;
};
BottomMenuEntryShape bottomMenuEntryShape(int index, int itemCount);

class DraggableBottomMenu : public QWidget {
    Q_OBJECT
public:
    static constexpr double kMinSize = 0.1;
    static constexpr double kMaxSize = 1.0;

    DraggableBottomMenu(QList<QWidget*> items, std::optional<double> initialSize, QWidget* parent);

    double sheetSize() const { return size_; }
    // A share of the parent's height, kept between 0.1 and 1.
    void setSheetSize(double size);
    // The frames around the entries, in order.
    QList<QWidget*> entryFrames() const { return frames_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void place();

    double size_ = 0.35;
    QList<QWidget*> frames_;
    QPointer<QWidget> host_;
    int dragStartY_ = 0;
    double dragStartSize_ = 0;
};

// Shows the menu as a bottom sheet over the window; a tap above the sheet closes it.
ModalRouteHandle showDraggableBottomMenu(QWidget* from, QList<QWidget*> items, std::optional<double> initialSize = std::nullopt);

} // namespace olp
