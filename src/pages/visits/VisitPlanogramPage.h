#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QByteArray>
#include <QWidget>

#include "models/UIPos.h"
#include "models/UIVisit.h"
#include "pages/visits/VisitPlanogramRules.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QStackedLayout;

namespace olp {

class PlanogramBloc;
class PlanogramItem;
class UIProduct;
class VisitsBloc;

// The planogram recorded at one visit: the slots of each row with their products, stockouts
// and mismatches marked while the bloc's two switches are on, the share of both in the
// header, and a menu with the switches and "Export to PDF".
class VisitPlanogramPage : public QWidget {
    Q_OBJECT
public:
    struct Options {
        // Writes the exported document (the file name without extension); the file saver
        // by default.
        std::function<void(const QString& fileName, const QByteArray& bytes)> savePdf;
    };
    VisitPlanogramPage(VisitsBloc& visits, PlanogramBloc& planogram, UIVisit visit, Options options = {},
                       QWidget* parent = nullptr);
    ~VisitPlanogramPage() override;

    QLabel* stockoutLabel() const { return stockoutLine_; }
    QLabel* mismatchLabel() const { return mismatchLine_; }
    QWidget* menuButton() const { return menuButton_; }
    // The menu (created on the first opening).
    QWidget* menu() const { return menu_; }
    QCheckBox* stockoutSwitch() const { return stockoutSwitch_; }
    QCheckBox* mismatchSwitch() const { return mismatchSwitch_; }
    QPushButton* exportButton() const { return exportButton_; }
    void openMenu();
    // Exports the shown planogram; nothing until the products and the planogram are in.
    void exportPdf();

    bool isLoading() const;
    QLabel* emptyLabel() const { return empty_; }
    // The grid's frame and its cells, row by row.
    QWidget* frame() const { return frame_; }
    const std::vector<std::vector<PlanogramItem*>>& cells() const { return cells_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildGrid();
    bool stockoutFlag() const { return stockoutOn_.value_or(true); }
    bool mismatchFlag() const { return mismatchOn_.value_or(true); }

    VisitsBloc& visits_;
    UIVisit visit_;
    Options options_;
    std::optional<PlanogramData> data_;
    std::shared_ptr<const OrderedMap<int, std::shared_ptr<UIProduct>>> products_;
    bool productsIn_ = false;
    std::optional<bool> stockoutOn_;
    std::optional<bool> mismatchOn_;
    int builtWidth_ = -1;

    QLabel* stockoutLine_ = nullptr;
    QLabel* mismatchLine_ = nullptr;
    QWidget* menuButton_ = nullptr;
    QWidget* menu_ = nullptr;
    QCheckBox* stockoutSwitch_ = nullptr;
    QCheckBox* mismatchSwitch_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QStackedLayout* stack_ = nullptr;
    QWidget* spinner_ = nullptr;
    QLabel* empty_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* frame_ = nullptr;
    std::vector<std::vector<PlanogramItem*>> cells_;
};

} // namespace olp
