#pragma once

#include <memory>

#include <QWidget>

#include "pages/routes/RoutePageBlocs.h"

class QLabel;
class QVBoxLayout;

namespace olp {

class ArchiveButton;
class FlowLayout;
class UIRoute;

// One route: its code, driver, truck and warehouse, today's progress (completed visits
// over the points of sale due today), a grid of the points of sale due today and then of all
// of them, searched by code, its tags, "Edit", "Add POS" and the archive action (which goes
// back to the first page, then archives the route).
class RouteDetailsPage : public QWidget {
    Q_OBJECT
public:
    RouteDetailsPage(RoutePageBlocs blocs, int routeId, QWidget* parent = nullptr);

    QLabel* progressText() const { return progress_; }
    ArchiveButton* archiveButton() const { return archive_; }
    const std::shared_ptr<UIRoute>& route() const { return route_; }

private:
    void show(const std::shared_ptr<UIRoute>& route);
    void showGrid();
    void archive();

    RoutePageBlocs blocs_;
    int routeId_;
    std::shared_ptr<UIRoute> route_;
    QLabel* title_ = nullptr;
    QVBoxLayout* header_ = nullptr;
    QLabel* facts_ = nullptr;
    QVBoxLayout* tags_ = nullptr;
    ArchiveButton* archive_ = nullptr;
    QLabel* progress_ = nullptr;
    QVBoxLayout* lists_ = nullptr;
    FlowLayout* grid_ = nullptr;
    // The search over the codes; one blank (every point of sale) until the user types.
    QString search_ = QStringLiteral(" ");
};

} // namespace olp
