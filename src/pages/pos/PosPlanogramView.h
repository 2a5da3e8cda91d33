#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "blocs/pos/PlanogramRules.h"
#include "dex.pb.h"
#include "models/UIPos.h"
#include "pages/pos/PosPageBlocs.h"
#include "ui/EditDialog.h"
#include "ui/product_card/ProductCellRules.h"

class QVBoxLayout;

namespace olp {

class InventoryBloc;
class LocationInfoBloc;
class PlanogramBloc;
class PointOfSalesBloc;

// The saved planogram of a machine on its point of sale's page: its rows of slot cells
// with the last remote DEX read's sales, "Export to PDF", and a slot's item editor.
class PosPlanogramView : public QWidget {
    Q_OBJECT
public:
    PosPlanogramView(PosPageBlocs blocs, UIPosPtr pos, QWidget* parent = nullptr);

    // The cells shown, row by row (tests).
    int rowCount() const { return rows_; }
    const std::vector<DexRecord>& dexColumns() const { return dexColumns_; }
    const EditDialogHandle& itemEditorHandle() const { return itemEditor_; }
    // Opens the item editor of a line (a cell's tap).
    void openItem(const locations::InventoryV2& line);
    void exportToPdf();

private:
    void rebuild();

    PosPageBlocs blocs_;
    UIPosPtr pos_;
    std::optional<UIProductsBySkuId> products_;
    std::optional<std::optional<PlanogramData>> saved_;
    Shared<dex::Dex> dex_;
    std::vector<DexRecord> dexColumns_;
    QVBoxLayout* layout_ = nullptr;
    QWidget* content_ = nullptr;
    bool loadFailed_ = false;
    int rows_ = 0;
    EditDialogHandle itemEditor_;
};

} // namespace olp
