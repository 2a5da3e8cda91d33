/*
 * Declares the page that picks where a delivery's lines come from. The card taps lead to load() or
 * directly to openItems(), and setBusy() links the two by locking the cards during a load.
 */
#pragma once

#include <functional>

#include <QWidget>

#include "core/rx/Future.h"

class QLabel;
class QPushButton;

namespace olp {

class DeliveryPlanningState;
class VisitsBloc;

// Where the lines start: the last order (when the point of sale has a last visit), the
// standing order, or blank.
class PlanDeliverySelectorPage : public QWidget {
    Q_OBJECT
public:
    PlanDeliverySelectorPage(VisitsBloc& visits, std::function<void()> onSave, bool isScheduleDelivery, bool showPickOrderPrompt,
                             QWidget* parent = nullptr);
    ~PlanDeliverySelectorPage() override;

    QPushButton* backButton() const { return back_; }
    QLabel* promptLine() const { return prompt_; }
    QPushButton* lastOrderCard() const { return lastOrder_; }
    QPushButton* standingOrderCard() const { return standingOrder_; }
    QPushButton* blankCard() const { return blank_; }

private:
    void load(rx::Future<rx::Unit> loading);
    void openItems();
    void setBusy(bool busy);

    VisitsBloc& visits_;
    DeliveryPlanningState& planning_;
    // Kept for the lines page, since this page doesn't call it.
    std::function<void()> onSave_;
    bool isScheduleDelivery_;
    // True from the start of a load until it succeeds or fails. Handlers test it as well as the
    // cards being disabled.
    bool busy_ = false;
    QPushButton* back_ = nullptr;
    QLabel* prompt_ = nullptr;
    QPushButton* lastOrder_ = nullptr;
    QPushButton* standingOrder_ = nullptr;
    QPushButton* blank_ = nullptr;
};

} // namespace olp
