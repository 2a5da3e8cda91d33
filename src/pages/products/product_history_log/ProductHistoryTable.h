#pragma once

// ProductHistoryTable: the transactions of one product at one stock location, newest
// first, under a header that stays in place. A row with several inputs opens to one line
// per input; a visit row opens the visit.

#include <memory>
#include <vector>

#include <QWidget>

#include "models/UIProductHistory.h"
#include "ui/shell/PageOpeners.h"

class QLabel;
class QScrollArea;
class QVBoxLayout;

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
