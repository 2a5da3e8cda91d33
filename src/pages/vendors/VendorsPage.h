#pragma once

#include <memory>

#include <QWidget>

namespace olp {

class ProductsBloc;
class VendorsBloc;
class VendorsGrid;

// The vendors as a page (the settings hub pushes it on phones), with "Add Vendor".
class VendorsPage : public QWidget {
    Q_OBJECT
public:
    VendorsPage(std::shared_ptr<VendorsBloc> bloc, std::shared_ptr<ProductsBloc> products, QWidget* parent = nullptr);

    VendorsGrid* grid() const { return grid_; }

private:
    VendorsGrid* grid_ = nullptr;
};

} // namespace olp
