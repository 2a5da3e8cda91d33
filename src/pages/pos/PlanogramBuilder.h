#pragma once

#include <optional>

#include <QWidget>

#include "models/UIPos.h"
#include "pages/pos/PosPageBlocs.h"
#include "ui/EditDialog.h"

class QScrollArea;
class QVBoxLayout;

namespace olp {

namespace planogram {
struct PlanogramItem;
}

// The builder of a machine's planogram: rows of slot cells, a row's plus and minus, a new
// row, "Import" of another machine's planogram and "Save", which closes the page once the
// backend took it (the edit stays on a failure).
class PlanogramBuilder : public QWidget {
    Q_OBJECT
public:
    explicit PlanogramBuilder(PosPageBlocs blocs, QWidget* parent = nullptr);
    ~PlanogramBuilder() override;

    void save();
    void openImport();
    void openCell(const planogram::PlanogramItem& item);
    // The cells shown (tests): their labels, row by row, and how many are marked changed.
    QStringList cellLabels() const { return labels_; }
    int changedCells() const { return changed_; }
    QString bodyText() const { return bodyText_; }
    const EditDialogHandle& itemEditorHandle() const { return itemEditor_; }
    // Whether the rows or the lines differ from what the builder opened with.
    bool hasUnsavedChanges() const;

    // The height of each row and of the add-row band.
    int rowHeight() const { return rowHeight_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void rebuild();
    void close();
    void placeToTop();

    bool importChosen_ = false;
    PosPageBlocs blocs_;
    std::optional<PlanogramData> opened_;
    QVBoxLayout* body_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* toTop_ = nullptr;
    int rowHeight_ = 0;
    int lastWindowWidth_ = 0;
    QWidget* content_ = nullptr;
    QStringList labels_;
    int changed_ = 0;
    QString bodyText_;
    EditDialogHandle itemEditor_;
    EditDialogHandle importDialog_;
};

} // namespace olp
