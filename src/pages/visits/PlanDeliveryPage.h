#pragma once

// "Schedule Delivery" and "Create Invoice": the day, route and point of sale of a planned
// delivery, then "Add Items", which looks up what exists for them and opens the lines (or
// first the choice of where the lines start). Everything shown comes from VisitsBloc's
// planned delivery and delivery errors.

#include <functional>
#include <optional>

#include <QWidget>

#include "blocs/visits/DeliveryPlanningRules.h"
#include "core/rx/Future.h"
#include "core/rx/Subscription.h"

class QFrame;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace olp {

class ShrinkToFitLabel;
class VisitsBloc;

namespace plandelivery {

// Opens the lines of the planned delivery on the navigator of `from`: the save callback,
// whether it is a scheduled delivery, and the lookup's answer that led there (none from
// the source choice). Pushes PlanDeliveryItemsPage unless replaced.
using OpenItems = std::function<void(QWidget* from, VisitsBloc& visits, std::function<void()> onSave, bool isScheduleDelivery,
                                     std::optional<DeliveryPickOrderState> pickOrderState)>;
OpenItems& openItems();

// What "Add Items" does after a lookup's answer.
enum class AddItemsStep { sourceChoice, sourceChoiceWithPrompt, items, nothing };
AddItemsStep addItemsStepOf(DeliveryPickOrderState state);

// The last day the date picker offers: a year ahead for a scheduled delivery, today for an invoice.
QDateTime lastPlannableDay(const QDateTime& today, bool isScheduleDelivery);

// Opens the page in an editor from `from`, after publishing a fresh planned delivery and no
// errors; after a successful save the editor closes and a notice says so.
void openPlanDelivery(QWidget* from, bool isScheduleDelivery, VisitsBloc& visits);

} // namespace plandelivery

// One section of the page: a label, the "+ Add" card or the chosen value with its red
// cancel icon, and the error line.
class PlanDeliverySection : public QWidget {
    Q_OBJECT
public:
    PlanDeliverySection(const QString& label, const QString& errorText, QWidget* parent = nullptr);

    // No value: the "Add" card; a value: its bold title and the smaller line under it.
    void showValue(const std::optional<QString>& title, const QString& subtitle = {});
    void showError(bool shown);

    QPushButton* addCard() const { return add_; }
    QFrame* valueCard() const { return value_; }
    QToolButton* cancelButton() const { return cancel_; }
    QLabel* errorLine() const { return error_; }
    QString valueTitle() const;
    QString valueSubtitle() const;

Q_SIGNALS:
    void addTapped();
    void cancelTapped();

private:
    QPushButton* add_ = nullptr;
    QFrame* value_ = nullptr;
    QLabel* title_ = nullptr;
    ShrinkToFitLabel* subtitle_ = nullptr;
    QToolButton* cancel_ = nullptr;
    QLabel* error_ = nullptr;
};

class PlanDeliveryPage : public QWidget {
    Q_OBJECT
public:
    PlanDeliveryPage(VisitsBloc& visits, std::function<void()> onSave, bool isScheduleDelivery, QWidget* parent = nullptr);
    ~PlanDeliveryPage() override;

    PlanDeliverySection* dateSection() const { return date_; }
    PlanDeliverySection* routeSection() const { return route_; }
    PlanDeliverySection* posSection() const { return pos_; }
    QPushButton* addItemsCard() const { return addItems_; }

    void openDatePicker();
    void openRoutePicker();
    void openPosPicker();
    void addItems();

private:
    void refresh();

    VisitsBloc& visits_;
    std::function<void()> onSave_;
    bool isScheduleDelivery_;
    bool lookingUp_ = false;
    QWidget* content_ = nullptr;
    PlanDeliverySection* date_ = nullptr;
    PlanDeliverySection* route_ = nullptr;
    PlanDeliverySection* pos_ = nullptr;
    QPushButton* addItems_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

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
    std::function<void()> onSave_;
    bool isScheduleDelivery_;
    bool busy_ = false;
    QPushButton* back_ = nullptr;
    QLabel* prompt_ = nullptr;
    QPushButton* lastOrder_ = nullptr;
    QPushButton* standingOrder_ = nullptr;
    QPushButton* blank_ = nullptr;
    rx::SubscriptionBag subscriptions_;
};

} // namespace olp
