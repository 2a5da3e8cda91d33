#pragma once

// MergeDuplicateCard: one duplicate of a proposed group, to tick: its picture (not on a
// phone), code, title, family and first SKUs, with a badge once it is ticked.

#include <functional>
#include <memory>

#include <QWidget>

namespace olp {

class UIProduct;

class MergeDuplicateCard : public QWidget {
    Q_OBJECT
public:
    MergeDuplicateCard(std::shared_ptr<UIProduct> product, bool withImage, std::function<void()> onTap, QWidget* parent = nullptr);
    const std::shared_ptr<UIProduct>& product() const { return product_; }
    bool showsBadge() const;
    // The SKU lines shown (the first two only when the product has more than three).
    QStringList skuLines() const;
    void tap();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<UIProduct> product_;
    std::function<void()> onTap_;
};

} // namespace olp
