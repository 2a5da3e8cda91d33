#pragma once

// EditProductSkuPage: one SKU of the product being edited: unit, conversion factor,
// barcodes, price and the channels it is the default SKU for. "Done" hands the texts to the
// products bloc, which checks them and writes them into the SKU; the page closes when they
// were taken.

#include <memory>

#include <QSet>
#include <QWidget>

#include "products.pb.h"

class QPushButton;

namespace olp {

class AppTextField;
class ProductsBloc;

class EditProductSkuPage : public QWidget {
    Q_OBJECT
public:
    EditProductSkuPage(std::shared_ptr<ProductsBloc> bloc, std::shared_ptr<products::ProductSku> sku, QWidget* parent = nullptr);

    AppTextField* unitField() const { return unit_; }
    AppTextField* factorField() const { return factor_; }
    AppTextField* barcodesField() const { return barcodes_; }
    AppTextField* priceField() const { return price_; }
    QPushButton* doneButton() const { return done_; }
    QPushButton* chip(const QString& key) const;
    QStringList chosenKeys() const;

    // Runs "Done": true when the SKU was taken (the page then closes).
    bool done();

private:
    void restyleChips();

    std::shared_ptr<ProductsBloc> bloc_;
    std::shared_ptr<products::ProductSku> sku_;
    AppTextField* unit_ = nullptr;
    AppTextField* factor_ = nullptr;
    AppTextField* barcodes_ = nullptr;
    AppTextField* price_ = nullptr;
    QPushButton* done_ = nullptr;
    QList<QPushButton*> chips_;
    QSet<QString> chosen_;
};

} // namespace olp
