/*
 * Keeps the pay-to list, one open statement and the saved history as published values fed by
 * backend answers. A new period reaches loadPayToList through the debounced reloadPayToData, while
 * a change of pay-to customer, rules, points of sale or customers reaches loadStatement through
 * the constructor's subscription. The list and the open statement have a counter each, by which a
 * handler recognises an outdated answer. The open statement is a shared object that
 * applyAdjustment and saveCommissionPayment change in place and publish again.
 * updateCommisionSubsidy sends what that object holds, so an adjustment has to be applied first.
 */
#include "blocs/commissions/PayToState.h"

#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

constexpr int kReloadDebounceMs = 300;

// Brings the history answer into the shape paytorules::aggregate expects; it works for a message
// type that has the same three lists.
template <class Answer>
commissions_subsidies::PayToDetailsResponse asDetails(const Answer& answer)
{
    commissions_subsidies::PayToDetailsResponse out;
    *out.mutable_statements() = answer.statements();
    *out.mutable_commission_items() = answer.commission_items();
    *out.mutable_commissions() = answer.commissions();
    return out;
}

// Each statement is moved, not copied, into an object of its own, which the history list and the
// open statement can then share.
std::vector<AggregatedCommissionsPtr> sharedStatements(std::vector<AggregatedCommissions> statements)
{
    std::vector<AggregatedCommissionsPtr> out;
    out.reserve(statements.size());
    for (auto& s : statements)
        out.push_back(std::make_shared<AggregatedCommissions>(std::move(s)));
    return out;
}

} // namespace

PayToState::PayToState(PayToBackend backend) : backend_(std::move(backend))
{
    // The open statement follows the chosen pay-to customer, the points of sale, the rules
    // and the customers.
    subscriptions_ += rx::combineLatest(selectedPayTo_.stream(), backend_.poses.stream(), backend_.rules.stream(),
                                        backend_.customers.stream(),
                                        [](const std::optional<UIPayToCustomer>&, const UIPosList&, const SharedCommissionRules&,
                                           const UICustomerList&) { return rx::Unit(); })
                          .listen([this](const rx::Unit&) { loadStatement(); }, [](const rx::Error&) {});
    // Comes last, when the subscription is in place. The first list is requested after the
    // debounce and not within the constructor.
    setDefaultPayToRange();
}

PayToState::~PayToState() = default;

void PayToState::setDefaultPayToRange()
{
    const auto [start, end] = paytorules::defaultPeriod(Platform::instance().clock().now());
    // Cleared before the period changes, so that the customers of the old period are never shown
    // beside the new one.
    payToCustomers_.add(std::nullopt);
    payToRange_.add({start, end});
    reloadPayToData();
}

void PayToState::reloadPayToData()
{
    // One timer is made at first use and started again by later calls, which is what lets a burst
    // of them end in a single load.
    if (!reloadTimer_)
        reloadTimer_ = backend_.timers.makeTimer();
    const auto self = guard_.watch(this);
    reloadTimer_->start(kReloadDebounceMs, false, [self]() {
        if (self)
            self->loadPayToList();
    });
}

void PayToState::loadPayToList()
{
    // Read when the timer fires and not when the reload was asked for, so a period selected in the
    // meantime is the one loaded.
    const auto range = payToRange_.valueOr({});
    // Also raised when nothing can be requested, so that an older answer cannot fill the list
    // after it was cleared.
    const int generation = ++payToGeneration_;
    if (range.size() < 2 || !backend_.listPayTos) {
        payToCustomers_.add(std::nullopt);
        return;
    }
    // Takes back the failure of the previous load; the check avoids publishing false again to
    // listeners that already have it.
    if (payToLoadFailed_.value())
        payToLoadFailed_.add(false);
    const auto self = guard_.watch(this);
    // Shared by the answer without a list and by the error handler. It checks the counter itself
    // because the error handler calls it directly, and an outdated failure must not clear a newer
    // list. The list is cleared before the flag goes up, so a listener to the flag finds no old
    // customers.
    const auto failed = [self, generation]() {
        if (!self || generation != self->payToGeneration_)
            return;
        self->payToCustomers_.add(std::nullopt);
        self->payToLoadFailed_.add(true);
    };
    backend_.listPayTos(range.front(), range.back())
        .then(
            [self, generation, failed](const std::optional<std::vector<commissions_subsidies::PayToCustomer>>& answer) {
                if (!self || generation != self->payToGeneration_)
                    return;
                if (!answer) {
                    failed();
                    return;
                }
                PayToCustomerList list;
                list.reserve(answer->size());
                for (const auto& c : *answer)
                    list.push_back(UIPayToCustomer::fromGrpc(c));
                self->payToCustomers_.add(std::move(list));
            },
            [failed](const rx::Error&) { failed(); });
}

// None means that the rules, customers or points of sale have not arrived yet; the callers then do
// without a statement instead of showing one without names and rates. The maps share the models
// with the backend's lists and do not copy them.
std::optional<paytorules::Lookups> PayToState::lookups() const
{
    const auto rules = backend_.rules.valueOr(nullptr);
    if (!rules || !backend_.customers.hasValue() || !backend_.poses.hasValue())
        return std::nullopt;
    paytorules::Lookups l;
    for (const auto& c : backend_.customers.value())
        if (c)
            l.customersById[c->id] = c;
    for (const auto& p : backend_.poses.value())
        if (p)
            l.posById[p->id] = p;
    for (const auto& entry : *rules)
        for (const auto& item : entry.second->items)
            if (item)
                l.cachedItemsById[item->id] = item;
    return l;
}

void PayToState::loadStatement()
{
    // With load 7 under way and the customer changed, this becomes 8, and the answer to 7 is
    // dropped by the comparison in the handlers.
    const int generation = ++statementGeneration_;
    const auto customer = selectedPayTo_.valueOr(std::nullopt);
    const auto range = payToRange_.valueOr({});
    auto found = lookups();
    // Closes the open statement when a part of the request is missing, so that the former
    // customer's figures do not stay on display.
    if (!customer || range.size() < 2 || !found || !backend_.payToDetails) {
        aggregated_.add(nullptr);
        return;
    }
    const auto self = guard_.watch(this);
    // Fixes the lookups at the time of the request. Should one of their sources change before the
    // answer, the subscription starts a new load and this one becomes outdated.
    auto maps = std::make_shared<paytorules::Lookups>(std::move(*found));
    // The last argument is false: the statement is computed for display and not stored.
    // saveCommissionPayment makes the same request with true.
    backend_.payToDetails(range.front(), range.back(), {customer->id}, false)
        .then(
            [self, generation, maps](const UpsertResponse<commissions_subsidies::PayToDetailsResponse>& answer) {
                if (!self || generation != self->statementGeneration_)
                    return;
                if (!answer.success || !answer.data) {
                    self->aggregated_.add(nullptr);
                    return;
                }
                auto statements = paytorules::aggregate(*maps, *answer.data);
                self->aggregated_.add(statements.empty() ? nullptr : std::make_shared<AggregatedCommissions>(std::move(statements.front())));
            },
            [self, generation](const rx::Error&) {
                if (self && generation == self->statementGeneration_)
                    self->aggregated_.add(nullptr);
            });
}

void PayToState::selectAggregatedCommissions(const AggregatedCommissionsPtr& statement)
{
    // Makes a running loadStatement outdated, so its answer cannot replace the statement opened
    // here.
    ++statementGeneration_;
    aggregated_.add(statement);
}

bool PayToState::applyAdjustment()
{
    const auto open = aggregated_.valueOr(nullptr);
    // A fresh editor without text is treated like unreadable text: the open statement keeps its
    // adjustment and note.
    const auto value = adjustmentEditor_.adjustment ? paytorules::parseAdjustment(*adjustmentEditor_.adjustment) : std::nullopt;
    if (!open || !value) {
        wrongAdjustment_.add(true);
        return false;
    }
    open->statement.adjustment = *value;
    // Computed from the owed amount and not from the former total, so applying twice does not add
    // up: 80 owed with 5 and then 10 typed gives 90, not 95.
    open->statementTotal = open->amountOwed + *value;
    open->statement.adjustmentNote = adjustmentEditor_.adjustmentNote.value_or(QString());
    aggregated_.refresh();
    wrongAdjustment_.add(false);
    return true;
}

rx::Future<bool> PayToState::saveCommissionPayment(const AggregatedCommissionsPtr& statement)
{
    // The request is built from the statement itself, so both ends of its period and its pay-to
    // customer are needed; without them the result is false and nothing is sent.
    if (!statement || statement->period.size() < 2 || !statement->statement.payToCustomerId)
        return rx::Future<bool>::ready(false);
    const auto self = guard_.watch(this);
    // A copy, because the failure has to reach the user even if this object no longer exists when
    // the answer comes.
    auto report = backend_.reportError;
    return backend_
        .payToDetails(statement->period.front(), statement->period.back(), {*statement->statement.payToCustomerId}, true)
        .map([self, statement, report](const UpsertResponse<commissions_subsidies::PayToDetailsResponse>& answer) {
            if (!answer.success || !answer.data || answer.data->statements_size() == 0) {
                if (report)
                    report(QStringLiteral("Error saving commission statement: ") +
                           (answer.success ? QStringLiteral("no statement was returned") : answer.error.value_or(QString())));
                return false;
            }
            // The handler holds the statement itself, so the id is stored even after another
            // statement was opened; just the republishing depends on it still being the open one.
            statement->statement.id = answer.data->statements(0).id();
            if (self && self->aggregated_.valueOr(nullptr) == statement)
                self->aggregated_.refresh();
            return true;
        });
}

rx::Future<bool> PayToState::updateCommisionSubsidy()
{
    const auto open = aggregated_.valueOr(nullptr);
    if (!open || !backend_.updateStatement)
        return rx::Future<bool>::ready(false);
    commissions_subsidies::CommissionStatement message;
    // A statement that was not saved yet may have no id. The field then stays unset, which differs
    // from an id of 0.
    if (open->statement.id)
        message.set_id(*open->statement.id);
    if (open->statement.payToCustomerId)
        message.set_pay_to_customer_id(*open->statement.payToCustomerId);
    message.set_adjustment(open->statement.adjustment);
    message.set_adjustment_note(open->statement.adjustmentNote.toStdString());
    return backend_.updateStatement(message);
}

rx::Future<std::optional<std::vector<AggregatedCommissionsPtr>>> PayToState::loadCommissionsStatememtsHistory()
{
    using Result = std::optional<std::vector<AggregatedCommissionsPtr>>;
    if (!backend_.history)
        return rx::Future<Result>::ready(std::nullopt);
    const auto self = guard_.watch(this);
    return backend_.history().map([self](const std::optional<commissions_subsidies::StatementsHistoryResponse>& answer) -> Result {
        if (!self || !answer)
            return std::nullopt;
        // Uses the rules, customers and points of sale current at the answer. A none result leaves
        // history_ untouched, so the last good list stays published.
        const auto maps = self->lookups();
        if (!maps || self->payToRange_.valueOr({}).size() < 2)
            return std::nullopt;
        auto list = sharedStatements(paytorules::aggregate(*maps, asDetails(*answer)));
        self->history_.add(list);
        return list;
    });
}

rx::Future<rx::Unit> PayToState::generateCommissionsSubsidiesReport(const std::vector<int>& payToCustomerIds,
                                                                               std::shared_ptr<const accounts::Account> account)
{
    const auto range = payToRange_.valueOr({});
    if (range.size() < 2 || !backend_.payToDetails || !backend_.writeStatements)
        return rx::Future<rx::Unit>::ready(rx::Unit());
    const auto self = guard_.watch(this);
    auto report = backend_.reportError;
    // The writer and the reporter are copied into the handler, which therefore does not reach into
    // backend_ after the object is gone.
    auto write = backend_.writeStatements;
    return backend_.payToDetails(range.front(), range.back(), payToCustomerIds, false)
        .map([self, report, write, account](const UpsertResponse<commissions_subsidies::PayToDetailsResponse>& answer) {
            if (!answer.success || !answer.data) {
                if (report)
                    report(QStringLiteral("Error loading commission statements: ") + answer.error.value_or(QString()));
                return rx::Future<rx::Unit>::ready(rx::Unit());
            }
            // Regrouping needs this object's lookups, so if it is gone, or they are incomplete,
            // the future completes without a document.
            const auto maps = self ? self->lookups() : std::nullopt;
            if (!maps)
                return rx::Future<rx::Unit>::ready(rx::Unit());
            auto statements = paytorules::aggregate(*maps, *answer.data);
            // An answer without statements ends here, so the writer is never called with an empty
            // list.
            if (statements.empty())
                return rx::Future<rx::Unit>::ready(rx::Unit());
            return write(statements, account);
        });
}

} // namespace olp
