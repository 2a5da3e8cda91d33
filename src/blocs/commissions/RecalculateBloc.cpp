/*
 * Keeps the sales recalculation tasks of a date range and the form that creates a new one. Lists
 * of points of sale and customers are queued and joined in pairs; the task list is requested once
 * both a pair and a range exist. Replies become items with the help of the pair's maps and land in
 * tasks_, which the sorted output stream reads. The form's target and date have their own
 * subjects, which the validation and the request read, and a created task joins the same map.
 */
#include "blocs/commissions/RecalculateBloc.h"

#include <QPointer>

#include "clients/Ridozudo.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"

namespace olp {

RecalculateBackend RecalculateBackend::ridozudo()
{
    RecalculateBackend b;
    b.listTasks = [](const QStringList& dates) { return Ridozudo::instance().loadRecalculateSalesTasks(dates); };
    b.getTasks = [](const std::vector<int>& ids) { return Ridozudo::instance().getRecalculateSalesTask(ids); };
    // Reduces the response to one optional: a refused write and a successful one without data both
    // become none.
    b.recalculate = [](const visits::RecalculateSalesRequest& request) {
        return Ridozudo::instance().upsertRecalculateSalesTask(request).map(
            [](const UpsertResponse<visits::RecalculateSalesTask>& r) { return r.success ? r.data : std::nullopt; });
    };
    return b;
}

RecalculateBloc::RecalculateBloc(RecalculateBackend backend, QObject* parent) : QObject(parent), backend_(std::move(backend))
{
    // The form's subjects get a starting value, so the mode can be combined before anything is
    // chosen. range_ and tasks_ stay unset.
    selectedCustomer_.add(nullptr);
    selectedPoses_.add(std::nullopt);
    startDate_.add(std::nullopt);
    errors_.add({});
}

RecalculateBloc::~RecalculateBloc() = default;

rx::Stream<std::optional<std::vector<RecalculationTaskItem>>> RecalculateBloc::recalculationTaskItems() const
{
    return tasks_.stream().map([](const std::optional<RecalculationTasksById>& tasks) {
        return tasks ? std::optional<std::vector<RecalculationTaskItem>>(recalcrules::sortedTasks(*tasks)) : std::nullopt;
    });
}

rx::Stream<ReacalculationMode> RecalculateBloc::reacalculationMode() const
{
    return rx::combineLatest(selectedCustomer_.stream(), selectedPoses_.stream(),
                             [](const std::shared_ptr<UICustomer>& c, const std::optional<UIPosList>& p) { return recalcrules::modeOf(c, p); });
}

// The points of sale and the customers are paired in order of arrival: the first list of
// each, then the second of each, and so on.
void RecalculateBloc::inPoses(const UIPosList& poses)
{
    posQueue_.push_back(poses);
    pairUp();
}

void RecalculateBloc::inCustomers(const UICustomerList& customers)
{
    customerQueue_.push_back(customers);
    pairUp();
}

void RecalculateBloc::pairUp()
{
    // Example: two lists of points of sale arrive before any customers. The first is used with the
    // first customer list, the second waits for the next one.
    while (!posQueue_.empty() && !customerQueue_.empty()) {
        Pair p;
        for (const auto& pos : posQueue_.front())
            p.posById[pos->id] = pos;
        for (const auto& c : customerQueue_.front())
            p.customersById[c->id] = c;
        posQueue_.pop_front();
        customerQueue_.pop_front();
        pair_ = std::move(p);
        loadList();
        if (updateAsked_)
            fetchUnfinished();
    }
}

void RecalculateBloc::selectCustomer(const std::shared_ptr<UICustomer>& customer)
{
    selectedCustomer_.add(customer);
}

void RecalculateBloc::selectPoses(const std::optional<UIPosList>& poses)
{
    selectedPoses_.add(poses);
}

void RecalculateBloc::setDefaultRecalculationRange(const QDate& today)
{
    selectRecalculationDateRange(recalcrules::defaultRange(today));
}

void RecalculateBloc::selectRecalculationDateRange(const std::pair<QDate, QDate>& range)
{
    // The range must be in the subject before loadList() reads it. Without a pair yet, pairUp()
    // starts the load later.
    range_.add(range);
    loadList();
}

void RecalculateBloc::loadList()
{
    if (!pair_ || !range_.hasValue())
        return;
    const auto range = range_.value();
    const int generation = ++listGeneration_;
    // Copied, so a pair that arrives while the request runs does not change the maps this reply is
    // matched with.
    const Pair maps = *pair_;
    QPointer<RecalculateBloc> self(this);
    backend_.listTasks({range.first.toString(QStringLiteral("yyyy-MM-dd")), range.second.toString(QStringLiteral("yyyy-MM-dd"))})
        .then([self, generation, maps](const std::optional<std::vector<visits::RecalculateSalesTask>>& tasks) {
            // A later load of the list wins over this one.
            if (!self || !tasks || generation != self->listGeneration_)
                return;
            RecalculationTasksById byId;
            for (const auto& t : *tasks)
                byId[t.id()] = RecalculationTaskItem::fromGrpc(t, maps.posById, maps.customersById);
            // Replaces the whole map. A failed load has returned above and keeps the old one.
            self->tasks_.add(byId);
        });
}

void RecalculateBloc::updateRecalculateTaskItems()
{
    // Stays set from now on, so each later pair fetches the unfinished tasks as well.
    updateAsked_ = true;
    fetchUnfinished();
}

void RecalculateBloc::fetchUnfinished()
{
    if (!pair_)
        return;
    const auto current = tasks_.valueOr(std::nullopt);
    const auto ids = current ? recalcrules::unfinishedIds(*current) : std::vector<int>();
    // With nothing left to fetch, the same map is published again, so listeners still get an event
    // for the update.
    if (ids.empty()) {
        if (current)
            tasks_.add(current);
        return;
    }
    const Pair maps = *pair_;
    QPointer<RecalculateBloc> self(this);
    backend_.getTasks(ids).then([self, maps](const std::optional<std::vector<visits::RecalculateSalesTask>>& tasks) {
        if (!self || !tasks)
            return;
        // Merged into the map as it is now, not as it was when asked: tasks added meanwhile stay.
        auto map = self->tasks_.valueOr(std::nullopt).value_or(RecalculationTasksById());
        for (const auto& t : *tasks)
            map[t.id()] = RecalculationTaskItem::fromGrpc(t, maps.posById, maps.customersById);
        self->tasks_.add(map);
    });
}

// Resets the form's choices only; errors, range and tasks keep their values.
void RecalculateBloc::clearData()
{
    selectedCustomer_.add(nullptr);
    startDate_.add(std::nullopt);
    selectedPoses_.add(std::nullopt);
}

// New errors are appended to those in errors_, so clearErrors() has to come before a fresh check.
// With an empty form a first call publishes three errors, a second one six.
bool RecalculateBloc::validate()
{
    const auto mode = recalcrules::modeOf(selectedCustomer_.valueOr(nullptr), selectedPoses_.valueOr(std::nullopt));
    const auto errors = recalcrules::validate(errors_.valueOr({}), startDate_.valueOr(std::nullopt), selectedCustomer_.valueOr(nullptr),
                                              selectedPoses_.valueOr(std::nullopt), mode);
    errors_.add(errors);
    return errors.empty();
}

rx::Future<bool> RecalculateBloc::upsertRecalculationTaskItem()
{
    // Only a missing date stops the request here; validate() is not called from this method.
    const auto date = startDate_.valueOr(std::nullopt);
    if (!date)
        return rx::Future<bool>::ready(false);
    const auto customer = selectedCustomer_.valueOr(nullptr);
    const auto poses = selectedPoses_.valueOr(std::nullopt);
    const auto request = recalcrules::request(*date, recalcrules::modeOf(customer, poses), customer, poses);
    const Pair maps = pair_.value_or(Pair());
    QPointer<RecalculateBloc> self(this);
    return backend_.recalculate(request).map([self, maps](const std::optional<visits::RecalculateSalesTask>& task) {
        if (!task)
            return false;
        // The result reports the write itself, so it is true even when the bloc is gone and no map
        // is updated.
        if (self) {
            auto map = self->tasks_.valueOr(std::nullopt).value_or(RecalculationTasksById());
            map[task->id()] = RecalculationTaskItem::fromGrpc(*task, maps.posById, maps.customersById);
            self->tasks_.add(map);
        }
        return true;
    });
}

} // namespace olp
