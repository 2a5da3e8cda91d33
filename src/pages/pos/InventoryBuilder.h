#pragma once

#include <optional>
#include <vector>

#include <QWidget>

#include "blocs/pos/LocationInfoRules.h"
#include "models/UIEnums.h"
#include "pages/pos/InventoryBuilderRules.h"
#include "pages/pos/PosPageBlocs.h"
#include "ui/EditDialog.h"

class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace olp {

// The stock list of a market, non-revenue or delivery point of sale ("Order Builder" for a
// delivery one): add, edit, select and delete lines, import a market's list, save.
class InventoryBuilder : public QWidget {
    Q_OBJECT
public:
    InventoryBuilder(PosPageBlocs blocs, std::optional<PosType> kind, QWidget* parent = nullptr);
    ~InventoryBuilder() override;

    QString titleText() const;
    const std::vector<InventoryBuilderCell>& cells() const { return cells_; }
    void setSearch(const QString& text);
    void setSelectionMode(bool on);
    void tapCell(int shownIndex);
    void addItem();
    void deleteSelected();
    void save();
    void openImport();
    const EditDialogHandle& itemEditorHandle() const { return itemEditor_; }
    // Whether the editing list differs from the one the builder opened with.
    bool hasUnsavedChanges() const;
    // The columns of the grid as drawn.
    int gridColumns() const { return columns_; }
    // The columns the grid takes at the builder's width: tiles at most 350 wide, 16 apart,
    // inside a margin of 16.
    int columnsForWidth() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    void openEditor(const locations::InventoryV2& item);
    void close();

    PosPageBlocs blocs_;
    std::optional<PosType> kind_;
    bool selecting_ = false;
    int columns_ = 0;
    QString search_;
    std::vector<InventoryBuilderCell> cells_;
    QVBoxLayout* body_ = nullptr;
    QWidget* content_ = nullptr;
    QLineEdit* searchField_ = nullptr;
    QPushButton* select_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QToolButton* back_ = nullptr;
    // The editing list when the builder opened (set once the list is there).
    std::optional<std::optional<std::vector<locations::InventoryV2>>> opened_;
    EditDialogHandle itemEditor_;
    EditDialogHandle importDialog_;
};

} // namespace olp
