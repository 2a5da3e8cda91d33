#pragma once

#include <memory>

#include <QStringList>
#include <QWidget>

namespace olp {

class UIPos;
class UIVisit;

// A point of sale of the route's grid: code, location, title and address on the left; its
// type's letter box, today's state ("Completed" or "Scheduled") and, for a completed visit,
// the bag, the fill bar and the visit's exceptions on the right. A tap opens the point of sale.
class RoutePosCard : public QWidget {
    Q_OBJECT
public:
    RoutePosCard(std::shared_ptr<UIPos> pos, bool today, std::shared_ptr<UIVisit> visit, QWidget* parent = nullptr);
    bool isToday() const { return today_; }
    bool isCompleted() const { return completed_; }
    // The texts of its labels, top to bottom, left column first.
    QStringList texts() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<UIPos> pos_;
    bool today_;
    bool completed_ = false;
};

} // namespace olp
