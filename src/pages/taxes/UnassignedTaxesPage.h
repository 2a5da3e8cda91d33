#pragma once

#include <memory>

#include <QWidget>

#include "models/ModelLists.h"

namespace olp {

class LazyGridView;
class TaxesBloc;

// The "Unassigned Taxes" tab: a grid of the taxes no area holds, by code; a card opens the
// tax's details.
class UnassignedTaxesPage : public QWidget {
    Q_OBJECT
public:
    explicit UnassignedTaxesPage(std::shared_ptr<TaxesBloc> bloc, QWidget* parent = nullptr);

    const UITaxList& shown() const { return *shown_; }
    LazyGridView* grid() const { return grid_; }
    QWidget* progress() const { return progress_; }

private:
    std::shared_ptr<UITaxList> shown_;
    LazyGridView* grid_ = nullptr;
    QWidget* progress_ = nullptr;
};

} // namespace olp
