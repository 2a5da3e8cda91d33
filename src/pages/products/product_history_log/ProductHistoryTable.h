#pragma once

// ProductHistoryTable: the transactions of one product at one stock location, newest
// first, one ProductHistoryRow each, under a header that stays in place.

#include <memory>
#include <vector>

#include <QWidget>

#include "models/UIProductHistory.h"

class QScrollArea;
class QVBoxLayout;

namespace olp {

class ProductHistoryRow;
class UIProduct;
class UIWarehouse;

class ProductHistoryTable : public QWidget {
    Q_OBJECT
public:
    ProductHistoryTable(QWidget* parent = nullptr);
    void setRows(const std::vector<UIProductHistory>& rows, const std::shared_ptr<UIProduct>& product,
                 const std::shared_ptr<UIWarehouse>& warehouse);
    std::vector<ProductHistoryRow*> rows() const { return rows_; }
    QScrollArea* scrollArea() const { return scroll_; }

private:
    QScrollArea* scroll_ = nullptr;
    QVBoxLayout* list_ = nullptr;
    std::vector<ProductHistoryRow*> rows_;
};

} // namespace olp
