#pragma once

// MergeProductsPage ("Merge Tool" of the super-admin settings): the groups of duplicate
// products the backend proposes, as cards to search; a card opens its group.
// MergeProductCard is the group's card: the main product and how many duplicates it has.

#include <functional>
#include <memory>

#include <QWidget>

#include "blocs/products/ProductMergeRules.h"
#include "core/rx/Subscription.h"

class QLabel;
class QStackedLayout;

namespace olp {

class ProductsBloc;

class MergeProductCard : public QWidget {
    Q_OBJECT
public:
    explicit MergeProductCard(std::function<void(const std::shared_ptr<UIMergeProduct>&)> onTap, QWidget* parent = nullptr);
    void setGroup(const std::shared_ptr<UIMergeProduct>& group);
    const std::shared_ptr<UIMergeProduct>& group() const { return group_; }
    QString codeText() const;
    QString familyText() const;
    QString countText() const;
    // Green for an active main product, red otherwise.
    QColor dotColor() const;
    void tap();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::function<void(const std::shared_ptr<UIMergeProduct>&)> onTap_;
    std::shared_ptr<UIMergeProduct> group_;
    QLabel* code_ = nullptr;
    QWidget* dot_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* family_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* count_ = nullptr;
};

class MergeProductsPage : public QWidget {
    Q_OBJECT
public:
    explicit MergeProductsPage(std::shared_ptr<ProductsBloc> bloc, QWidget* parent = nullptr);
    ~MergeProductsPage() override;

    const UIMergeProductList& groups() const { return groups_; }
    bool showsNoDuplicates() const;
    // A card's tap: the group's main product becomes the target, nothing chosen yet.
    void openGroup(const std::shared_ptr<UIMergeProduct>& group);

private:
    std::shared_ptr<ProductsBloc> bloc_;
    UIMergeProductList groups_;
    QStackedLayout* body_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
