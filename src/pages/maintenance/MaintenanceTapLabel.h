#pragma once

// A clickable label of the maintenance pages (a photo, a link, a history entry): a left
// click runs its action.

#include <functional>

#include <QLabel>

namespace olp {

class MaintenanceTapLabel : public QLabel {
public:
    MaintenanceTapLabel(std::function<void()> onTap, QWidget* parent);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void()> onTap_;
};

} // namespace olp
