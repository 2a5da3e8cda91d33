#pragma once

// ProductFamiliesPage: the families list with "Add Product Family" (the settings' phone
// layout pushes it).

#include <memory>

#include <QWidget>

namespace olp {

class ProductsBloc;
class ProductFamiliesGrid;

class ProductFamiliesPage : public QWidget {
    Q_OBJECT
public:
    explicit ProductFamiliesPage(std::shared_ptr<ProductsBloc> bloc, QWidget* parent = nullptr);
    ProductFamiliesGrid* grid() const { return grid_; }

private:
    ProductFamiliesGrid* grid_ = nullptr;
};

} // namespace olp
