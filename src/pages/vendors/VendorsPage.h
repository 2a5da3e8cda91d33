#pragma once

#include <QWidget>

namespace olp {

class VendorsGrid;

// The vendors as a page (the settings hub pushes it on phones), with "Add Vendor".
class VendorsPage : public QWidget {
    Q_OBJECT
public:
    explicit VendorsPage(QWidget* parent = nullptr);

    VendorsGrid* grid() const { return grid_; }

private:
    VendorsGrid* grid_ = nullptr;
};

} // namespace olp
