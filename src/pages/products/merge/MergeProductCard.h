#pragma once

// MergeProductCard: a group's card in the merge tool: the main product's code, title, family
// and picture, a dot green for an active main product, and how many duplicates it has.

#include <functional>
#include <memory>

#include <QWidget>

#include "blocs/products/ProductMergeRules.h"

class QLabel;

namespace olp {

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

} // namespace olp
