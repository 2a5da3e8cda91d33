#pragma once

// One visit as a row: a day tile (green once completed, orange otherwise, with the day of
// the month and the first letter of the work done), the point of sale's code and title, the
// route and the status. With a tap function a tap only calls it with the visit; without one
// the card opens the visit (its pick order loaded first) through the visits family's
// openers, and does nothing while they are not registered.

#include <functional>
#include <memory>

#include <QStringList>
#include <QWidget>

namespace olp {

class UIVisit;

// The card's lines: "CODE - Title" (a blank part left out), then the route and the
// status joined by " · ", then the day the visit started, or was planned for, as
// "Dec 14, 2026" (none without either).
QStringList visitCardLines(const UIVisit& visit);

class VisitCard : public QWidget {
    Q_OBJECT
public:
    VisitCard(std::shared_ptr<UIVisit> visit, std::function<void(const std::shared_ptr<UIVisit>&)> onTap = {},
              QWidget* parent = nullptr);
    void tap();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<UIVisit> visit_;
    std::function<void(const std::shared_ptr<UIVisit>&)> onTap_;
};

} // namespace olp
