#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "models/UIWarehouse.h"

class QLabel;
class QLineEdit;

namespace olp {

// The count-line editor of one product: a row per count line with the counting user, the
// SKU's unit and conversion factor and the quantity. It edits copies of the lines, so
// Cancel changes nothing; every change hands the edited copies to onChange, or none while
// a row holds no whole number ("One of Sku has wrong quantity value").
class WarehouseCurrentInventoryEditPage : public QWidget {
    Q_OBJECT
public:
    using OnChange = std::function<void(const std::optional<std::vector<UIWarehouseInventoryItemPtr>>&)>;
    WarehouseCurrentInventoryEditPage(const std::vector<UIWarehouseInventoryItemPtr>& lines, OnChange onChange, QWidget* parent = nullptr);

    // The rows in their order (by line id) and their fields.
    const std::vector<UIWarehouseInventoryItemPtr>& rows() const { return copies_; }
    QLineEdit* field(int row) const;
    bool isInvalid() const { return invalid_; }

private:
    void update();

    std::vector<UIWarehouseInventoryItemPtr> copies_;
    std::vector<QLineEdit*> fields_;
    OnChange onChange_;
    QLabel* error_ = nullptr;
    bool invalid_ = false;
};

} // namespace olp
