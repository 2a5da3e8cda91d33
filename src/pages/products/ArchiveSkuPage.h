#pragma once

// ArchiveSkuPage: the confirmation page of archiving one SKU, with the points of sale
// where it is placed.

#include <memory>

#include <QWidget>

#include "products.pb.h"

class QLabel;
class QVBoxLayout;

namespace olp {

class ArchiveButton;
class ProductsBloc;

class ArchiveSkuPage : public QWidget {
    Q_OBJECT
public:
    ArchiveSkuPage(std::shared_ptr<ProductsBloc> bloc, products::ProductSku sku, QWidget* parent = nullptr);

    ArchiveButton* archiveButton() const { return archive_; }
    // "There are no Placements", or "Placements" and the points of sale, or nothing.
    QStringList placementTexts() const;
    // Archives after the confirmation: the SKU leaves the edited product and the page
    // closes when the backend took it.
    void archive();

private:
    std::shared_ptr<ProductsBloc> bloc_;
    products::ProductSku sku_;
    QWidget* placements_ = nullptr;
    QVBoxLayout* placementsLayout_ = nullptr;
    ArchiveButton* archive_ = nullptr;
};

} // namespace olp
