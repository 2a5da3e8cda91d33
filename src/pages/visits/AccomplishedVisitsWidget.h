#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

namespace olp {

class UIVisit;
class VisitsBloc;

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
