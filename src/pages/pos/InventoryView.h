#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "blocs/pos/LocationInfoRules.h"
#include "models/UIEnums.h"
#include "ui/EditDialog.h"

class QVBoxLayout;

namespace olp {

enum class InventorySource { micromarket, warehouseOrTruck };
enum class InventoryViewType { grid, list };

// The items a view shows: a point of sale other than a delivery one leaves out the lines
// whose capacity, par and amount are all 0; a warehouse or truck shows the lines with an
// amount; a delivery point of sale shows all. Sorted by product title ignoring case
// (lines without a product last).
std::vector<UIInventoryCellItem> inventoryViewItems(const std::vector<UIInventoryCellItem>& items, InventorySource source,
                                                    std::optional<PosType> kind);
// "No Next Order", "This POS Has No Data" or "Warehouse/Truck Has No Data".
QString inventoryViewEmptyText(InventorySource source, std::optional<PosType> kind);
// The table's cells of one item: code, title, price, amount, min, max, ADS.
QStringList inventoryViewRow(const UIInventoryCellItem& item, std::optional<PosType> kind);

// The stock of a location without a planogram, as a grid of product cells or a table; a
// point of sale's cell opens its item editor.
class InventoryView : public QWidget {
    Q_OBJECT
public:
    InventoryView(InventorySource source, InventoryViewType type, QWidget* parent = nullptr);

    int shownCount() const { return shown_; }
    const EditDialogHandle& itemEditorHandle() const { return itemEditor_; }
    void openItem(const locations::InventoryV2& line);
    // A warehouse's or truck's line: "Change PAR".
    void openParEditor(const UIInventoryCellItem& item);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    int gridColumns() const;

    InventorySource source_;
    InventoryViewType type_;
    std::optional<LocationInfoWithProducts> info_;
    QVBoxLayout* layout_ = nullptr;
    QWidget* content_ = nullptr;
    int shown_ = 0;
    int columns_ = 0; // of the grid as last built; 0 when no grid is shown
    EditDialogHandle itemEditor_;
};

} // namespace olp
