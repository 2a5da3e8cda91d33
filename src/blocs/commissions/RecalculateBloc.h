/*
 * Separates the recalculation state from the service behind it: the bloc reaches the backend
 * through three replaceable functions and publishes its state as streams. Inputs and actions write
 * into private subjects and the outputs read the same subjects. The task list waits until a date
 * range and one pair of input lists are both present.
 */
#pragma once

// The sales recalculation bloc: the tasks of the chosen range (the unfinished ones fetched
// again on each update), the creation form's target, date and errors, and the request.

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include <QObject>

#include "blocs/commissions/RecalculateRules.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "core/rx/Subscription.h"

namespace olp {

// The bloc calls these without testing them, so each one must be set; calling an empty
// std::function throws.
struct RecalculateBackend {
    // None after a failure.
    std::function<rx::Future<std::optional<std::vector<visits::RecalculateSalesTask>>>(const QStringList& dates)> listTasks;
    std::function<rx::Future<std::optional<std::vector<visits::RecalculateSalesTask>>>(const std::vector<int>& ids)> getTasks;
    // The new task, or none after a failure.
    std::function<rx::Future<std::optional<visits::RecalculateSalesTask>>(const visits::RecalculateSalesRequest&)> recalculate;

    static RecalculateBackend ridozudo();
};

class RecalculateBloc : public QObject {
    Q_OBJECT
public:
    explicit RecalculateBloc(RecalculateBackend backend, QObject* parent = nullptr);
    ~RecalculateBloc() override;

    // ---- outputs ------------------------------------------------------------------------
    // By id, highest first; none until the first list.
    rx::Stream<std::optional<std::vector<RecalculationTaskItem>>> recalculationTaskItems() const;
    rx::Stream<ReacalculationMode> reacalculationMode() const;
    rx::ValueStream<std::shared_ptr<UICustomer>> selectedCustomer() const { return selectedCustomer_; }
    rx::ValueStream<std::optional<UIPosList>> selectedPoses() const { return selectedPoses_; }
    rx::ValueStream<std::optional<QDate>> startDate() const { return startDate_; }
    rx::ValueStream<RecalculateErrorList> errors() const { return errors_; }
    rx::ValueStream<std::pair<QDate, QDate>> recalculationDateRange() const { return range_; }

    // ---- inputs the registry pipes in (77, 78) ------------------------------------------
    void inPoses(const UIPosList& poses);
    void inCustomers(const UICustomerList& customers);

    // ---- actions ------------------------------------------------------------------------
    void selectCustomer(const std::shared_ptr<UICustomer>& customer);
    void selectPoses(const std::optional<UIPosList>& poses);
    void selectStartDate(const std::optional<QDate>& date) { startDate_.add(date); }
    void clearErrors() { errors_.add({}); }
    void updateRecalculateTaskItems();
    void setDefaultRecalculationRange(const QDate& today);
    void selectRecalculationDateRange(const std::pair<QDate, QDate>& range);
    void clearData();
    bool validate();
    rx::Future<bool> upsertRecalculationTaskItem();

private:
    // Lookups by id, built from one list of each kind. Pending replies carry their own copy.
    struct Pair {
        std::map<int, std::shared_ptr<UIPos>> posById;
        std::map<int, std::shared_ptr<UICustomer>> customersById;
    };
    void pairUp();
    void loadList();
    void fetchUnfinished();

    RecalculateBackend backend_;
    rx::SubscriptionBag subscriptions_;
    // After pairUp() at least one of the two queues is empty; the other holds the lists still
    // waiting for a partner.
    std::deque<UIPosList> posQueue_;
    std::deque<UICustomerList> customerQueue_;
    // The latest pair. While it is none, neither the list nor the unfinished tasks are requested.
    std::optional<Pair> pair_;
    bool updateAsked_ = false;
    // Raised by one for each list request. If requests 1 and 2 are both open, the reply to 1 is
    // dropped, whichever comes in first.
    int listGeneration_ = 0;
    rx::BehaviorSubject<std::shared_ptr<UICustomer>> selectedCustomer_;
    rx::BehaviorSubject<std::optional<UIPosList>> selectedPoses_;
    rx::BehaviorSubject<std::optional<QDate>> startDate_;
    rx::BehaviorSubject<RecalculateErrorList> errors_;
    rx::BehaviorSubject<std::pair<QDate, QDate>> range_;
    // Unset until the first list or the first successful upsert, whichever comes first.
    rx::BehaviorSubject<std::optional<RecalculationTasksById>> tasks_;
};

} // namespace olp
