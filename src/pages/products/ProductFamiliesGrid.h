#pragma once

// ProductFamiliesGrid: the active families in the category search, under a header card; a
// tap on a family opens the family editor.

#include <memory>
#include <vector>

#include <QWidget>

#include "core/rx/Subscription.h"

namespace olp {

class LazyListView;
class ProductsBloc;
class UIProductFamily;

class ProductFamiliesGrid : public QWidget {
    Q_OBJECT
public:
    explicit ProductFamiliesGrid(std::shared_ptr<ProductsBloc> bloc, QWidget* parent = nullptr);

    LazyListView* list() const { return list_; }
    // The families shown now (the header card comes first when there are any).
    const std::vector<std::shared_ptr<UIProductFamily>>& shown() const { return *shown_; }

private:
    std::shared_ptr<ProductsBloc> bloc_;
    LazyListView* list_ = nullptr;
    std::shared_ptr<std::vector<std::shared_ptr<UIProductFamily>>> shown_;
};

// The family editor for an existing family ("Done") or a new one ("Create Product
// Family"), 460 wide; Done checks, saves and closes after a save.
void openFamilyEditor(QWidget* from, const std::shared_ptr<ProductsBloc>& bloc, const std::shared_ptr<UIProductFamily>& family);

} // namespace olp
