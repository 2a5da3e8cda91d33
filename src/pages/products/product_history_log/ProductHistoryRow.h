#pragma once

// ProductHistoryRow: one transaction of the product history table. A row with several inputs
// opens to one line per input; a visit row opens the visit, a pick order or count row its
// record through its page's opener.

#include <memory>

#include <QWidget>

#include "models/UIProductHistory.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

class UIProduct;
class UIWarehouse;

class ProductHistoryRow : public QWidget {
    Q_OBJECT
public:
    ProductHistoryRow(UIProductHistory row, std::shared_ptr<UIProduct> product, std::shared_ptr<UIWarehouse> warehouse,
                      QWidget* parent = nullptr);

    const UIProductHistory& transaction() const { return row_; }
    bool isExpanded() const { return expanded_; }
    // The record opens through its page's opener (none yet for some kinds).
    bool opensRecord() const;
    // The slot that opens the row's pick order or count; none for the other kinds.
    const PageOpeners::OpenRecord* recordOpener() const;
    void tapToggle();
    void tapTransaction();

private:
    void rebuild();

    UIProductHistory row_;
    std::shared_ptr<UIProduct> product_;
    std::shared_ptr<UIWarehouse> warehouse_;
    bool expanded_ = false;
};

} // namespace olp
