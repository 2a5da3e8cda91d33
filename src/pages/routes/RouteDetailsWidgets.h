#pragma once

// The route details page's parts: the route's title with its driver, truck and number of
// points of sale; the day's progress; and the page that adds a point of sale to the route.

#include <memory>

#include <QWidget>

#include <QString>

class QLabel;
class QProgressBar;

namespace olp {

class UIPos;
class UIRoute;
class UIVisit;

// Whether a point of sale passes the route page's search: every one for no text or the one
// blank the page starts with, else those whose code holds the text (any case).
bool routePosPasses(const UIPos& pos, const QString& search);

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

// The driver and truck line: "Ann, T4, IL 123", "No driver assigned, No truck assigned".
QString routeSubtitle(const UIRoute& route);
// Today's completed visits of the route.
int completedVisits(const UIRoute& route);
// The route's points of sale, each once: the details route keeps today's apart from the
// others, so both lists count.
int routePosCount(const UIRoute& route);

// The tag chips of the route: "category: value" for every value of every category, in map
// order then list order.
QStringList routeTagChipTexts(const UIRoute& route);

// "Tags" and the route's tag chips, wrapping 8 apart.
class RouteTagsLine : public QWidget {
    Q_OBJECT
public:
    explicit RouteTagsLine(const UIRoute& route, QWidget* parent = nullptr);
    QStringList chipTexts() const;
};

class RouteTitle : public QWidget {
    Q_OBJECT
public:
    explicit RouteTitle(const UIRoute& route, QWidget* parent = nullptr);
    QString subtitle() const;
    QString count() const;

private:
    QLabel* subtitle_ = nullptr;
    QLabel* count_ = nullptr;
};

class RouteProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit RouteProgressBar(const UIRoute& route, QWidget* parent = nullptr);
    // "No planned visits", or the completed count over the points of sale due today.
    QString text() const;

private:
    QLabel* text_ = nullptr;
    QProgressBar* bar_ = nullptr;
};

// The points of sale to pick from; a pick opens its schedule ranges on the route.
class AddPosPage : public QWidget {
    Q_OBJECT
public:
    explicit AddPosPage(std::shared_ptr<UIRoute> route, QWidget* parent = nullptr);

private:
    std::shared_ptr<UIRoute> route_;
};

} // namespace olp
