#pragma once

// The lines of a planned delivery: search, estimated total, one drawn cell per line with
// its counter, "Delete" on a hovered line's button and in its context menu, notes, and
// "Create"/"Update". Everything comes from VisitsBloc and every change goes back there.

#include <functional>
#include <optional>

#include <QWidget>

#include "blocs/visits/DeliveryPlanningRules.h"
#include "models/UIVisit.h"
#include "pages/visits/PlanDeliveryItemsRules.h"

class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace olp {

class DeliveryPlanningState;
class PlanDeliveryLinesModel;
class VisitsBloc;

namespace plandelivery {

// Opens the line editor on the navigator of `from` for the line (none: a new line); pushes
// EditPlannedDeliveryItemPage unless replaced.
using OpenLineEditor = std::function<void(QWidget* from, VisitsBloc& visits, const std::optional<UIVisitItem>& line)>;
OpenLineEditor& openLineEditor();

} // namespace plandelivery

class PlanDeliveryItemsPage : public QWidget {
    Q_OBJECT
public:
    PlanDeliveryItemsPage(VisitsBloc& visits, std::function<void()> onSave, bool isScheduleDelivery,
                          std::optional<DeliveryPickOrderState> pickOrderState, QWidget* parent = nullptr);
    ~PlanDeliveryItemsPage() override;

    QPushButton* backButton() const { return back_; }
    QPushButton* addButton() const { return add_; }
    QPushButton* saveButton() const { return save_; }
    QLabel* totalLabel() const { return total_; }
    QLineEdit* searchField() const { return search_; }
    QListView* linesView() const { return lines_; }
    PlanDeliveryLinesModel* linesModel() const { return model_; }
    QLabel* noItemsLine() const { return noItems_; }
    QPushButton* discardCard() const { return discard_; }
    QPlainTextEdit* notesField() const { return notes_; }

    // A press on a part of the shown line.
    void pressLine(int row, plandelivery::LineCellPart part);
    void addLine();
    void leave();
    // The warning before the order is left; proceed(true) leaves.
    void askToLeave(std::function<void(bool)> proceed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void showLineMenu(const QPoint& at);

    VisitsBloc& visits_;
    DeliveryPlanningState& planning_;
    std::function<void()> onSave_;
    bool isScheduleDelivery_;
    std::optional<DeliveryPickOrderState> pickOrderState_;
    QPushButton* back_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* save_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    QLabel* total_ = nullptr;
    QLineEdit* search_ = nullptr;
    QListView* lines_ = nullptr;
    PlanDeliveryLinesModel* model_ = nullptr;
    QLabel* noItems_ = nullptr;
    QPushButton* discard_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
    bool discarding_ = false;
};

} // namespace olp
