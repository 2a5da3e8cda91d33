#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QWidget>

#include "pages/trucks/TrucksBlocs.h"

namespace olp {

class LazyListView;
class UITruck;

// Every truck in one card (a header row, then a row per truck: number, route, driver,
// license plate and an arrow) under the search; archived trucks only under "Archived".
// A tap calls the handler when there is one, else opens the truck.
class TrucksGrid : public QWidget {
    Q_OBJECT
public:
    using OnTap = std::function<void(const std::shared_ptr<UITruck>&)>;
    explicit TrucksGrid(TrucksBlocs blocs, OnTap onTap = {}, QWidget* parent = nullptr);

    const std::vector<std::shared_ptr<UITruck>>& shown() const { return *shown_; }

private:
    std::shared_ptr<std::vector<std::shared_ptr<UITruck>>> shown_;
    LazyListView* list_ = nullptr;
};

// Opens the truck page: the truck selected, its stock location shown by the location view.
void openTruckDetails(QWidget* from, const TrucksBlocs& blocs, const std::shared_ptr<UITruck>& truck);

} // namespace olp
