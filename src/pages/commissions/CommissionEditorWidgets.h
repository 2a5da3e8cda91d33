#pragma once

// What the rule editor, its line editor and the rate type picker are built of: a tappable
// area, the thin dividers of the grid and the lists, and the header of a page pushed inside
// the editor.

#include <functional>

#include <QWidget>

class QFrame;

namespace olp {

// A tappable area (a grid cell, a row of a picker).
class CommissionTappable : public QWidget {
public:
    explicit CommissionTappable(std::function<void()> onTap);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onTap_;
};

QFrame* commissionEditorDivider(Qt::Orientation orientation);

// The header of a page pushed inside the editor: a back arrow that closes it, the title.
QWidget* commissionPanelHeader(QWidget* page, const QString& title);

} // namespace olp
