#pragma once

#include <memory>
#include <QWidget>

#include "models/UIPos.h"

class QLabel;
class QVBoxLayout;

namespace olp {

class WarehousesBloc;

class AppTextField;

// "Change PAR" of a warehouse's or a truck's stock line: the product, its price, the "Par"
// (which the warehouses bloc's edited line takes at every change) and the capacity.
class InventoryParEditor : public QWidget {
    Q_OBJECT
public:
    InventoryParEditor(std::shared_ptr<WarehousesBloc> warehouses, const UIInventoryCellItem& item, QWidget* parent = nullptr);

    AppTextField* parField() const { return par_; }
    // The text of a save that failed (empty hides it).
    void setSaveError(const QString& text);
    QLabel* saveError() const { return error_; }

private:
    AppTextField* par_ = nullptr;
    QLabel* error_ = nullptr;
};

} // namespace olp
