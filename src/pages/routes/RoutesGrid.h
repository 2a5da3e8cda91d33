#pragma once

#include <memory>
#include <vector>

#include <QWidget>

#include "pages/routes/RouteCard.h"

namespace olp {

class LazyListView;
class UIRoute;

// Every route of the account in one card (header row, then one row per route sorted by
// code) under a search by code, driver and truck name; "No Data" when nothing is left.
class RoutesGrid : public QWidget {
    Q_OBJECT
public:
    explicit RoutesGrid(RoutePageBlocs blocs, RouteCard::OnTap onTap = {}, QWidget* parent = nullptr);

    const std::vector<std::shared_ptr<UIRoute>>& shown() const { return *shown_; }

private:
    std::shared_ptr<std::vector<std::shared_ptr<UIRoute>>> shown_;
    LazyListView* list_ = nullptr;
};

} // namespace olp
