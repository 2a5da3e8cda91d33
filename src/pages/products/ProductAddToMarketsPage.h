#pragma once

// ProductAddToMarketsPage ("Add to Markets" of the product hub): one SKU of the product,
// its default price, Min (restock) and Max (capacity), put into every ticked micromarket
// by "Apply". Apply stays grey while a field shows its error; the page closes once the
// backend took the placements and shows its error otherwise.

#include <memory>
#include <vector>

#include <QWidget>

#include "models/UIProduct.h"
#include "products.pb.h"
#include "ui/EditDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;

namespace olp {

class AppTable;
class ProductsBloc;
class UIPos;

class ProductAddToMarketsPage : public QWidget {
    Q_OBJECT
public:
    ProductAddToMarketsPage(std::shared_ptr<ProductsBloc> bloc, std::shared_ptr<UIProduct> product, QWidget* parent = nullptr);
    ~ProductAddToMarketsPage() override;

    const ProductSkuPtr& chosenSku() const { return sku_; }
    const products::Placement& draft() const { return draft_; }
    QLineEdit* priceField() const { return price_; }
    QLineEdit* minField() const { return min_; }
    QLineEdit* maxField() const { return max_; }
    QPushButton* skuLink() const { return skuLink_; }
    QPushButton* applyButton() const { return apply_; }
    QStringList errorTexts() const;
    // Whether a value was changed or a market ticked since the page opened.
    bool hasChanges() const;
    AppTable* table() const { return table_; }
    const std::vector<std::shared_ptr<UIPos>>& markets() const { return markets_; }

    void tapMarket(int index);
    void tapSelectAll();
    void openSkuPicker();
    void chooseSku(const ProductSkuPtr& sku);
    void apply();

private:
    void showMarkets();
    void showDraft();

    std::shared_ptr<ProductsBloc> bloc_;
    std::shared_ptr<UIProduct> product_;
    ProductSkuPtr sku_;
    products::Placement draft_;
    products::Placement opening_;
    std::vector<std::shared_ptr<UIPos>> markets_;
    std::vector<int> selected_;
    bool sending_ = false;
    QLineEdit* price_ = nullptr;
    QLineEdit* min_ = nullptr;
    QLineEdit* max_ = nullptr;
    QLabel* priceError_ = nullptr;
    QLabel* minError_ = nullptr;
    QLabel* maxError_ = nullptr;
    QPushButton* skuLink_ = nullptr;
    QPushButton* apply_ = nullptr;
    QStackedLayout* body_ = nullptr;
    AppTable* table_ = nullptr;
    EditDialogHandle dialog_;
};

} // namespace olp
