#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "blocs/pos/LocationInfoRules.h"
#include "models/UIEnums.h"
#include "pages/pos/InventoryViewRules.h"
#include "pages/pos/PosPageBlocs.h"
#include "ui/EditDialog.h"

class QVBoxLayout;

namespace olp {

// The stock of a location without a planogram, as a grid of product cells or a table; a
// point of sale's cell opens its item editor.
class InventoryView : public QWidget {
    Q_OBJECT
public:
    InventoryView(PosPageBlocs blocs, InventorySource source, InventoryViewType type, QWidget* parent = nullptr);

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

    PosPageBlocs blocs_;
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
