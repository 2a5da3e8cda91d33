#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>
#include <QWidget>


namespace olp {

class UIVisit;
class VisitsBloc;

// The visits of one location by month ("March, 2024"): the latest month first, each
// month's visits earliest first.
struct AccomplishedVisitMonth {
    QString title;
    std::vector<std::shared_ptr<UIVisit>> visits;
};
std::vector<AccomplishedVisitMonth> accomplishedVisitMonths(const std::vector<std::shared_ptr<UIVisit>>& visits);
// A tile's texts: the day of the month, and the first letter of the actual type of work
// upper-cased ("" when that is blank).
QString accomplishedVisitDayText(const UIVisit& visit);
QString accomplishedVisitTypeLetter(const UIVisit& visit);

// The location's visits as a calendar of day tiles, month by month (green: completed,
// orange otherwise); a tap hands the tile's visit to `onVisit`.
class AccomplishedVisitsWidget : public QWidget {
    Q_OBJECT
public:
    AccomplishedVisitsWidget(VisitsBloc& visits, std::function<void(const std::shared_ptr<UIVisit>&)> onVisit,
                       QWidget* parent = nullptr);

private:
    void rebuild(const std::vector<std::shared_ptr<UIVisit>>& visits);

    std::function<void(const std::shared_ptr<UIVisit>&)> onVisit_;
};

} // namespace olp
