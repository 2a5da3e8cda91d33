#pragma once

// StockProductDetailPage: one product as the warehouses see it. The app bar carries the
// product actions ("Product Inventory", "POS Placement", "Add to Markets", "Edit", archive or
// unarchive, "Product History Log", the pin). The body waits for the vendors bloc's stock of
// the product, then shows the warehouse switcher, the picture with "Change Image" and the
// information box, the figures of the chosen warehouse, the SKUs, tags, vendor products and
// the warehouse's activity. Opened for a warehouse it starts on that warehouse.

#include <memory>
#include <optional>

#include <QWidget>

#include "pages/products/ProductPageBlocs.h"

class QBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace olp {

class ProductsBloc;
class SegmentedControl;
class StockActivitySection;
class UIProduct;
struct UIProductStock;
class UIWarehouse;
class VendorsBloc;
class ZizidAppBar;

class StockProductDetailPage : public QWidget {
    Q_OBJECT
public:
    // Without a vendors bloc no stock arrives and the page keeps waiting for it.
    StockProductDetailPage(ProductPageBlocs blocs, std::shared_ptr<UIProduct> product, std::shared_ptr<UIWarehouse> warehouse = nullptr,
                           QWidget* parent = nullptr);

    const std::shared_ptr<UIProduct>& product() const { return product_; }
    const std::shared_ptr<UIWarehouse>& warehouse() const { return warehouse_; }
    ZizidAppBar* appBar() const { return bar_; }
    QPushButton* action(const QString& text) const;
    QString titleText() const;
    QStringList infoTexts() const;

    // True while no stock of the product has arrived (the progress indicator shows).
    bool isWaitingForStock() const;
    // The switcher: a control for two or more warehouses, else none; the plain code of a
    // single warehouse; the chosen position.
    SegmentedControl* warehouseSwitcher() const { return warehouseSwitcher_; }
    QString warehouseCodeText() const;
    int selectedWarehouseIndex() const { return selectedWarehouseIndex_; }
    void chooseWarehouse(int index);
    // The figure's value by its label ("On Hand"); empty when not shown.
    QString figure(const QString& label) const;
    // The activity section; none while it is absent.
    StockActivitySection* activity() const { return activity_; }
    void chooseActivity(int representation);
    // The sections shown under the figures, by object name ("stockSkus", "stockTags", ...).
    QWidget* section(const QString& name) const;

    // "Change Image": the image picker for this page's product.
    void changeImage();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showProduct();
    void takeStock(const std::shared_ptr<UIProductStock>& stock);
    void showStock();

    ProductPageBlocs blocs_;
    std::shared_ptr<ProductsBloc> bloc_;
    std::shared_ptr<UIProduct> product_;
    std::shared_ptr<UIWarehouse> warehouse_;
    std::shared_ptr<VendorsBloc> vendors_;
    std::shared_ptr<UIProductStock> stock_;
    bool startPlaced_ = false;
    int selectedWarehouseIndex_ = 0;
    std::optional<int> activityRepresentation_;

    ZizidAppBar* bar_ = nullptr;
    QLabel* title_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    QWidget* switcherRow_ = nullptr;
    SegmentedControl* warehouseSwitcher_ = nullptr;
    QLabel* warehouseCode_ = nullptr;
    QBoxLayout* contentRow_ = nullptr;
    QWidget* wide_ = nullptr;
    QVBoxLayout* wideLayout_ = nullptr;
    StockActivitySection* activity_ = nullptr;
    QLabel* picture_ = nullptr;
    QWidget* info_ = nullptr;
    QVBoxLayout* infoLayout_ = nullptr;
    QList<QPushButton*> actions_;
};

} // namespace olp
