#pragma once

// ProductCard: one product of the catalogue grid (its code with an active dot, title,
// family, picture and SKU lines). A tap calls the card's tap action with the product.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace olp {

class UIProduct;
class ZizidCard;

class ProductCard : public QWidget {
    Q_OBJECT
public:
    using OnTap = std::function<void(const std::shared_ptr<UIProduct>&)>;
    explicit ProductCard(OnTap onTap = {}, QWidget* parent = nullptr);

    void setProduct(const std::shared_ptr<UIProduct>& product);
    const std::shared_ptr<UIProduct>& product() const { return product_; }

    // Tests: the texts shown, top to bottom.
    QStringList texts() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    OnTap onTap_;
    std::shared_ptr<UIProduct> product_;
    // One SKU line: its unit on the left, its barcodes on the right.
    struct SkuRow {
        QWidget* row = nullptr;
        QLabel* unit = nullptr;
        QLabel* barcodes = nullptr;
    };

    QLabel* code_ = nullptr;
    QWidget* dot_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* family_ = nullptr;
    QLabel* picture_ = nullptr;
    // The picture's address as last shown (a new pixmap lays the card out again).
    std::optional<QString> pictureAddress_;
    QWidget* skus_ = nullptr;
    QVBoxLayout* skuRows_ = nullptr;
    // Made once and bound again: a card in the grid shows product after product.
    std::vector<SkuRow> rows_;
};

} // namespace olp
