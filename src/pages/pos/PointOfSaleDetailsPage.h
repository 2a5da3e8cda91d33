#pragma once

#include <QPointer>
#include <QWidget>

#include "models/UIPos.h"
#include "pages/pos/PosPageBlocs.h"
#include "ui/EditDialog.h"

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace olp {

class ZizidAppBar;

// The page of one point of sale: its header, facts, last update and fill level, and its
// planogram (machines) or inventory (markets, non-revenue and delivery points of sale),
// with the actions that lead to its editor, builders, DEX reads, archiving and pinning. It
// selects the point of sale and its stock location when it opens and shows what the blocs
// publish.
class PointOfSaleDetailsPage : public QWidget {
    Q_OBJECT
public:
    PointOfSaleDetailsPage(PosPageBlocs blocs, UIPosPtr pos, QWidget* parent = nullptr);

    const UIPosPtr& shownPos() const { return shown_; }
    ZizidAppBar* appBar() const { return bar_; }
    QString titleText() const;
    // The action of that label in the app bar (null when absent).
    QWidget* action(const QString& label) const;
    // "POS Id 12 SkuLocation Id 40" goes to the clipboard.
    void copyIds();
    void editPos();
    void manageInventory();
    void showDexHistory();
    void syncVdi();
    const EditDialogHandle& editorHandle() const { return editor_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    PosPageBlocs blocs_;
    void rebuild();
    QString barKey() const;
    ZizidAppBar* buildBar();
    void placeToTop();
    QWidget* statusBlock(QWidget* parent);

    UIPosPtr opened_;
    UIPosPtr shown_;
    int viewType_ = 0;
    QVBoxLayout* layout_ = nullptr;
    ZizidAppBar* bar_ = nullptr;
    QString barKey_;
    QScrollArea* scroll_ = nullptr;
    QPointer<QWidget> toTop_;
    EditDialogHandle editor_;
};

} // namespace olp
