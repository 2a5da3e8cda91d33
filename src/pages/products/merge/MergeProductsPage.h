#pragma once

// MergeProductsPage ("Merge Tool" of the super-admin settings): the groups of duplicate
// products the backend proposes, as cards to search; a card opens its group.

#include <memory>

#include <QWidget>

#include "blocs/products/ProductMergeRules.h"

class QStackedLayout;

namespace olp {

class ProductsBloc;

class MergeProductsPage : public QWidget {
    Q_OBJECT
public:
    explicit MergeProductsPage(std::shared_ptr<ProductsBloc> bloc, QWidget* parent = nullptr);

    const UIMergeProductList& groups() const { return groups_; }
    bool showsNoDuplicates() const;
    // A card's tap: the group's main product becomes the target, nothing chosen yet.
    void openGroup(const std::shared_ptr<UIMergeProduct>& group);

private:
    std::shared_ptr<ProductsBloc> bloc_;
    UIMergeProductList groups_;
    QStackedLayout* body_ = nullptr;
};

} // namespace olp
