#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

#include "pages/routes/RoutePageBlocs.h"

namespace olp {

class LazyListView;
class UIPos;
class UIRoute;

// Every route as a card marking whether its schedule names the point of sale; a card
// opens the "Edit Schedule" page of the point of sale on that route.
class AddToRoutePage : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool showBackButton = false;
        // When given, the "Edit Schedule" page shows "Done", which calls it.
        std::function<void()> onDone;
        // Reload the routes and one-day overrides first.
        bool loadFirst = false;
    };
    AddToRoutePage(RoutePageBlocs blocs, std::shared_ptr<UIPos> pos, Options options, QWidget* parent = nullptr);

    const std::vector<std::shared_ptr<UIRoute>>& shown() const { return *shown_; }
    // Opens the point of sale's schedule on the route (what a card's tap does).
    void chooseRoute(const std::shared_ptr<UIRoute>& route);

private:
    RoutePageBlocs blocs_;
    std::shared_ptr<UIPos> pos_;
    Options options_;
    std::shared_ptr<std::vector<std::shared_ptr<UIRoute>>> shown_;
    LazyListView* list_ = nullptr;
};

// The "Edit Schedule" page of a point of sale on a route (the ranges and their editor).
QWidget* scheduleRangesPage(const RoutePageBlocs& blocs, const std::shared_ptr<UIPos>& pos, const std::shared_ptr<UIRoute>& route, std::function<void()> onDone);

} // namespace olp
