#pragma once

#include <memory>

#include <QHash>
#include <QWidget>

#include "models/ModelLists.h"

namespace olp {

class LazyGridView;
class LocationPickerWidget;
class PointOfSalesBloc;
class TaxesBloc;

// The "Tax Areas" tab: the State, County and City chips, the search over the areas and a
// grid of area cards (a list on phones), by code, each with its points of sale counted.
class TaxAreasGrid : public QWidget {
    Q_OBJECT
public:
    // The points of sale give each card its count.
    TaxAreasGrid(std::shared_ptr<TaxesBloc> bloc, std::shared_ptr<PointOfSalesBloc> poses, QWidget* parent = nullptr);

    // The shown areas, in order.
    const UITaxAreaList& shown() const { return *shown_; }
    LazyGridView* grid() const { return grid_; }
    LocationPickerWidget* stateChip() const { return chips_[0]; }
    LocationPickerWidget* countyChip() const { return chips_[1]; }
    LocationPickerWidget* cityChip() const { return chips_[2]; }

private:
    std::shared_ptr<UITaxAreaList> shown_;
    std::shared_ptr<QHash<int, int>> counts_;
    LazyGridView* grid_ = nullptr;
    LocationPickerWidget* chips_[3] = {};
};

} // namespace olp
