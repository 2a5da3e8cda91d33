// The pay-to half of the commissions bloc: the period, the pay-to list, the open
// statement with its adjustment, its save, the history and the statements' document.

#include <QPointer>

#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

// Delay between the latest reload request and the load itself, so that quick steps through several
// periods end in one backend request for the last of them.
constexpr int kReloadDebounceMs = 300;

// The details answer and the history answer are different messages that carry the same three
// lists. Copying the lists into one type lets paytorules::aggregate work on both.
template <class Answer>
commissions_subsidies::PayToDetailsResponse asDetails(const Answer& answer)
{
    commissions_subsidies::PayToDetailsResponse out;
    *out.mutable_statements() = answer.statements();
    *out.mutable_commission_items() = answer.commission_items();
    *out.mutable_commissions() = answer.commissions();
    return out;
}

// Takes the statements by value and moves them one by one into shared objects, so their groups are
// not copied. A history entry can then be opened as the very same object through
// selectAggregatedCommissions.
std::vector<AggregatedCommissionsPtr> shared(std::vector<AggregatedCommissions> statements)
{
    std::vector<AggregatedCommissionsPtr> out;
    out.reserve(statements.size());
    for (auto& s : statements)
        out.push_back(std::make_shared<AggregatedCommissions>(std::move(s)));
    return out;
}

} // namespace

// The old list is cleared before the new period is published, so a listener to the period never
// finds customers of the former one. The new list is not there on return: reloadPayToData only
// schedules its load.
void CommissionSubsidyBloc::setDefaultPayToRange()
{
    const auto [start, end] = paytorules::defaultPeriod(Platform::instance().clock().now());
    payToCustomers_.add(std::nullopt);
    payToRange_.add({start, end});
    reloadPayToData();
}

void CommissionSubsidyBloc::reloadPayToData()
{
    if (!reloadTimer_)
        reloadTimer_ = backend_.timers.makeTimer();
    // The callback may run after the bloc is destroyed; the QPointer is null by then and the load
    // is skipped.
    QPointer<CommissionSubsidyBloc> self(this);
    reloadTimer_->start(kReloadDebounceMs, false, [self]() {
        if (self)
            self->loadPayToList();
    });
}

void CommissionSubsidyBloc::loadPayToList()
{
    const auto range = payToRange_.valueOr({});
    // Raised before the early return below, so that an incomplete period also makes an answer
    // still under way outdated. If load 4 is waiting when load 5 starts, the answer to 4 finds 5
    // here and is dropped.
    const int generation = ++payToGeneration_;
    if (range.size() < 2 || !backend_.listPayTos) {
        payToCustomers_.add(std::nullopt);
        return;
    }
    QPointer<CommissionSubsidyBloc> self(this);
    backend_.listPayTos(range.front(), range.back())
        .then(
            [self, generation](const std::optional<std::vector<commissions_subsidies::PayToCustomer>>& answer) {
                if (!self || generation != self->payToGeneration_)
                    return;
                // No answer and an empty answer differ: the first publishes none, the second an
                // empty list, meaning a period without pay-to customers.
                if (!answer) {
                    self->payToCustomers_.add(std::nullopt);
                    return;
                }
                PayToCustomerList list;
                list.reserve(answer->size());
                for (const auto& c : *answer)
                    list.push_back(UIPayToCustomer::fromGrpc(c));
                self->payToCustomers_.add(std::move(list));
            },
            [self, generation](const rx::Error&) {
                if (self && generation == self->payToGeneration_)
                    self->payToCustomers_.add(std::nullopt);
            });
}

// Indexes the customers, points of sale and rule lines by id for paytorules::aggregate. Gives none
// until all three sources have a value, because a statement regrouped earlier would lack names and
// rates.
std::optional<paytorules::Lookups> CommissionSubsidyBloc::lookups() const
{
    const auto rules = rules_.valueOr(nullptr);
    if (!rules || !customers_.hasValue() || !allPoses_.hasValue())
        return std::nullopt;
    paytorules::Lookups l;
    for (const auto& c : customers_.value())
        if (c)
            l.customersById[c->id] = c;
    for (const auto& p : allPoses_.value())
        if (p)
            l.posById[p->id] = p;
    // Flattens the lines of all rules into one map. Null lines are skipped, but an entry of the
    // rules is expected to hold a rule.
    for (const auto& entry : *rules)
        for (const auto& item : entry.second->items)
            if (item)
                l.cachedItemsById[item->id] = item;
    return l;
}

void CommissionSubsidyBloc::loadStatement()
{
    // Counts up even when nothing can be requested, otherwise a late answer for the former
    // customer would reopen a statement after it was closed here.
    const int generation = ++statementGeneration_;
    const auto customer = selectedPayTo_.valueOr(std::nullopt);
    const auto range = payToRange_.valueOr({});
    auto found = lookups();
    if (!customer || range.size() < 2 || !found || !backend_.payToDetails) {
        aggregated_.add(nullptr);
        return;
    }
    QPointer<CommissionSubsidyBloc> self(this);
    // The answer is regrouped with the lookups as they were at the request. The shared pointer
    // keeps them alive until then and spares copying three maps along with the handler.
    auto maps = std::make_shared<paytorules::Lookups>(std::move(*found));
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
                // One customer was asked for, so the first statement is the one to open; an empty
                // answer leaves none open.
                self->aggregated_.add(statements.empty() ? nullptr : std::make_shared<AggregatedCommissions>(std::move(statements.front())));
            },
            [self, generation](const rx::Error&) {
                if (self && generation == self->statementGeneration_)
                    self->aggregated_.add(nullptr);
            });
}

void CommissionSubsidyBloc::selectAggregatedCommissions(const AggregatedCommissionsPtr& statement)
{
    // Without this step the answer to an earlier loadStatement would still count as current and
    // replace the statement chosen here.
    ++statementGeneration_;
    aggregated_.add(statement);
}

// Writes the parsed adjustment into the shared open statement, so other holders of the same object
// see it too. With 120 owed and "(20)" typed, the adjustment is -20 and the total 100. Text that
// is missing or unreadable raises wrongAdjustment_ and leaves the statement as it was.
bool CommissionSubsidyBloc::applyAdjustment() const
{
    const auto open = aggregated_.valueOr(nullptr);
    const auto value = adjustmentEditor_.adjustment ? paytorules::parseAdjustment(*adjustmentEditor_.adjustment) : std::nullopt;
    if (!open || !value) {
        wrongAdjustment_.add(true);
        return false;
    }
    open->statement.adjustment = *value;
    open->statementTotal = open->amountOwed + *value;
    open->statement.adjustmentNote = adjustmentEditor_.adjustmentNote.value_or(QString());
    // The pointer in the subject is unchanged, only the object behind it, so listeners have to be
    // told explicitly.
    aggregated_.refresh();
    wrongAdjustment_.add(false);
    return true;
}

// Sends the statement's own period and customer, not the ones selected at the moment, with the
// save flag set. The adjustment and note do not go along; updateCommisionSubsidy sends them, with
// the id stored here once the save has succeeded.
rx::Future<bool> CommissionSubsidyBloc::saveCommissionPayment(const AggregatedCommissionsPtr& statement) const
{
    if (!statement || statement->period.size() < 2 || !statement->statement.payToCustomerId)
        return rx::Future<bool>::ready(false);
    QPointer<const CommissionSubsidyBloc> self(this);
    // Copied out of the bloc so that a failed save is still reported when the bloc is gone before
    // the answer.
    auto report = backend_.reportError;
    return backend_
        .payToDetails(statement->period.front(), statement->period.back(), {*statement->statement.payToCustomerId}, true)
        .map([self, statement, report](const UpsertResponse<commissions_subsidies::PayToDetailsResponse>& answer) {
            // A success without statements counts as a failure, since there is no id to take over.
            if (!answer.success || !answer.data || answer.data->statements_size() == 0) {
                if (report)
                    report(QStringLiteral("Error saving commission statement: ") +
                           (answer.success ? QStringLiteral("no statement was returned") : answer.error.value_or(QString())));
                return false;
            }
            statement->statement.id = answer.data->statements(0).id();
            // The id is written in either case, but listeners hear of it only while this statement
            // is still the open one.
            if (self && self->aggregated_.valueOr(nullptr) == statement)
                self->aggregated_.refresh();
            return true;
        });
}

// Sends what the open statement holds, so a typed adjustment has to pass through applyAdjustment
// first. An id or customer the statement lacks stays unset in the message instead of going out as
// 0.
rx::Future<bool> CommissionSubsidyBloc::updateCommisionSubsidy() const
{
    const auto open = aggregated_.valueOr(nullptr);
    if (!open || !backend_.updateStatement)
        return rx::Future<bool>::ready(false);
    commissions_subsidies::CommissionStatement message;
    if (open->statement.id)
        message.set_id(*open->statement.id);
    if (open->statement.payToCustomerId)
        message.set_pay_to_customer_id(*open->statement.payToCustomerId);
    message.set_adjustment(open->statement.adjustment);
    message.set_adjustment_note(open->statement.adjustmentNote.toStdString());
    return backend_.updateStatement(message);
}

rx::Future<std::optional<std::vector<AggregatedCommissionsPtr>>> CommissionSubsidyBloc::loadCommissionsStatememtsHistory() const
{
    using Result = std::optional<std::vector<AggregatedCommissionsPtr>>;
    if (!backend_.history)
        return rx::Future<Result>::ready(std::nullopt);
    QPointer<const CommissionSubsidyBloc> self(this);
    return backend_.history().map([self](const std::optional<commissions_subsidies::StatementsHistoryResponse>& answer) -> Result {
        if (!self || !answer)
            return std::nullopt;
        // The lookups are taken when the answer arrives, not at the request as in loadStatement.
        // If they are not complete by then the result is none, and the history published before
        // stays.
        const auto maps = self->lookups();
        if (!maps || self->payToRange_.valueOr({}).size() < 2)
            return std::nullopt;
        auto list = shared(paytorules::aggregate(*maps, asDetails(*answer)));
        self->history_.add(list);
        return list;
    });
}

rx::Future<rx::Unit> CommissionSubsidyBloc::generateCommissionsSubsidiesReport(const std::vector<int>& payToCustomerIds,
                                                                               std::shared_ptr<const accounts::Account> account) const
{
    const auto range = payToRange_.valueOr({});
    if (range.size() < 2 || !backend_.payToDetails || !backend_.writeStatements)
        return rx::Future<rx::Unit>::ready(rx::Unit());
    QPointer<const CommissionSubsidyBloc> self(this);
    auto report = backend_.reportError;
    auto write = backend_.writeStatements;
    return backend_.payToDetails(range.front(), range.back(), payToCustomerIds, false)
        .map([self, report, write, account](const UpsertResponse<commissions_subsidies::PayToDetailsResponse>& answer) {
            // A failed load is reported here and the future still completes normally, so the
            // caller cannot tell it from a finished document by the result.
            if (!answer.success || !answer.data) {
                if (report)
                    report(QStringLiteral("Error loading commission statements: ") + answer.error.value_or(QString()));
                return rx::Future<rx::Unit>::ready(rx::Unit());
            }
            const auto maps = self ? self->lookups() : std::nullopt;
            if (!maps)
                return rx::Future<rx::Unit>::ready(rx::Unit());
            auto statements = paytorules::aggregate(*maps, *answer.data);
            if (statements.empty())
                return rx::Future<rx::Unit>::ready(rx::Unit());
            // The writer's own future is handed on, so the report completes when the writing does
            // and a failure to write reaches the caller.
            return write(statements, account);
        });
}

} // namespace olp
