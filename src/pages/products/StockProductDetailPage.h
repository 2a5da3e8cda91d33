#pragma once

// StockProductDetailPage: the product hub: the product's picture with "Change Image", its
// code, family, prekit zone and SKUs, and the product actions ("Edit", archive or unarchive,
// the pin). The stock figures and the placement pages come with the warehouse pages.

#include <memory>

#include <QWidget>

#include "core/rx/Subscription.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace olp {

class ProductsBloc;
class UIProduct;
class ZizidAppBar;

class StockProductDetailPage : public QWidget {
    Q_OBJECT
public:
    StockProductDetailPage(std::shared_ptr<ProductsBloc> bloc, std::shared_ptr<UIProduct> product, QWidget* parent = nullptr);
    ~StockProductDetailPage() override;

    const std::shared_ptr<UIProduct>& product() const { return product_; }
    ZizidAppBar* appBar() const { return bar_; }
    QPushButton* action(const QString& text) const;
    QString titleText() const;
    QStringList infoTexts() const;

    // "Change Image": the image picker for this page's product.
    void changeImage();

private:
    void showProduct();

    std::shared_ptr<ProductsBloc> bloc_;
    std::shared_ptr<UIProduct> product_;
    ZizidAppBar* bar_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* picture_ = nullptr;
    QWidget* info_ = nullptr;
    QVBoxLayout* infoLayout_ = nullptr;
    QList<QPushButton*> actions_;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
