/*
 * Loads customer statements for one day and sends them out. Each date put into
 * customersStatemetsDataDateTime_ starts a summary load, and the answer, matched with customers
 * from the list, goes into statementsData_, which the filtered stream narrows by the search text.
 * Fetching full statements and sending them are separate requests that read the same date, so a
 * date has to be chosen first; without one they answer null or false at once.
 */
#include "blocs/receivables/CustomerStatementsState.h"

#include "blocs/receivables/StatementRules.h"
#include "models/Uuids.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace {

// The day is read in UTC, so it has to be built as a UTC midnight. A local midnight at UTC+2 is
// 22:00 of the day before in UTC and would give the previous date.
QString statementDayText(const QDateTime& day)
{
    return day.toUTC().date().toString(QStringLiteral("yyyy-MM-dd"));
}

OrderedMap<int, std::shared_ptr<UICustomer>> statementCustomersById(const UICustomerList& list, bool activeOnly)
{
    OrderedMap<int, std::shared_ptr<UICustomer>> out;
    for (const auto& c : list)
        if (c && (!activeOnly || c->active))
            out.insert(c->id, c);
    return out;
}

std::vector<int> statementCustomerIds(const UICustomerList& list)
{
    std::vector<int> ids;
    ids.reserve(list.size());
    // The list's stand-in for points of sale without an account (id 0) has no statement.
    for (const auto& c : list)
        if (c && c->id != 0)
            ids.push_back(c->id);
    return ids;
}

} // namespace

CustomerStatementsState::CustomerStatementsState(CustomerStatementsBackend backend) : backend_(std::move(backend))
{
    subscriptions_ += customersStatemetsDataDateTime_.stream().listen([this](const QDateTime& day) { loadStatementSummaries(day); });
}

void CustomerStatementsState::selectCustomersForStatements()
{
    statementsSearchTerm_.add(QString());
    const QDate today = Platform::instance().clock().now().toLocalTime().date();
    // The local calendar date is relabelled as UTC rather than converted, so statementDayText
    // returns that same date in every time zone.
    customersStatemetsDataDateTime_.add(QDateTime(today, QTime(0, 0), Qt::UTC));
}

void CustomerStatementsState::loadStatementSummaries(const QDateTime& day)
{
    // The count goes up before the checks, so even an invalid day makes answers still on their way
    // outdated.
    const int load = ++statementLoad_;
    statementsData_.add(nullptr);
    if (!backend_.getStatementSummaries || !day.isValid())
        return;
    // The list is read once per load. A later change of the list starts no new load, and a list
    // without a value yet gives a request with no ids.
    const UICustomerList list = backend_.customerList.valueOr(UICustomerList());
    auto customers = std::make_shared<const OrderedMap<int, std::shared_ptr<UICustomer>>>(statementCustomersById(list, true));
    const QString text = statementDayText(day);
    const auto self = guard_.watch(this);
    backend_.getStatementSummaries(statementCustomerIds(list), text)
        .then(
            [customers, text, load, self](const std::optional<std::vector<delivery::Statement>>& messages) {
                // Two quick dates give loads 1 and 2; when the answer to 1 arrives, statementLoad_
                // is 2 and the answer is dropped, whichever comes first.
                if (!self || load != self->statementLoad_)
                    return;
                if (!messages) {
                    Logger::instance().addToLog(QStringLiteral("customersStatementData no statements"));
                    return;
                }
                auto data = std::make_shared<CustomersStatementData>();
                data->uuid = newUuid();
                data->statements = statementrules::statementsFrom(*messages, *customers, text);
                self->statementsData_.add(data);
            },
            [](const rx::Error&) { Logger::instance().addToLog(QStringLiteral("customersStatementData failed")); });
}

rx::Stream<CustomerStatementsState::SharedStatementData> CustomerStatementsState::filteredCustomersStatemetsData() const
{
    return rx::combineLatest(statementsData_.stream(), statementsSearchTerm_.stream(),
                             [](const SharedStatementData& data, const QString& search) -> SharedStatementData {
                                 if (!data)
                                     return nullptr;
                                 // Filtering builds a new object; the loaded summaries stay whole
                                 // for the next search text.
                                 return std::make_shared<const CustomersStatementData>(statementrules::filtered(*data, search));
                             });
}

rx::Future<CustomerStatementsState::SharedStatementData> CustomerStatementsState::getCustomersStatementData(const std::vector<int>& customerIds)
{
    const auto day = customersStatemetsDataDateTime_.valueOrNull();
    if (!backend_.loadCustomersStatements || !day || !backend_.customerList.hasValue()) {
        Logger::instance().addToLog(QStringLiteral("customersStatementData no date or customers"));
        return rx::Future<SharedStatementData>::ready(nullptr);
    }
    // Unlike for the summaries, inactive customers are in this lookup, so a statement asked for
    // one of them can still be matched.
    auto customers = std::make_shared<const OrderedMap<int, std::shared_ptr<UICustomer>>>(statementCustomersById(backend_.customerList.value(), false));
    const QString text = statementDayText(*day);
    rx::Promise<SharedStatementData> done;
    backend_.loadCustomersStatements(customerIds, text)
        .then(
            [done, customers, text](const std::optional<std::vector<delivery::Statement>>& messages) {
                if (!messages) {
                    Logger::instance().addToLog(QStringLiteral("customersStatementData no statements"));
                    done.resolve(nullptr);
                    return;
                }
                auto data = std::make_shared<CustomersStatementData>();
                data->uuid = newUuid();
                data->statements = statementrules::statementsFrom(*messages, *customers, text);
                done.resolve(data);
            },
            [done](const rx::Error&) {
                Logger::instance().addToLog(QStringLiteral("customersStatementData failed"));
                // A failed call resolves with null just like a missing answer, so the caller's
                // future completes either way and null is the one sign of failure.
                done.resolve(nullptr);
            });
    return done.future();
}

rx::Future<bool> CustomerStatementsState::sendCustomersStatements(const std::vector<int>& customerIds)
{
    const auto day = customersStatemetsDataDateTime_.valueOrNull();
    if (!backend_.sendCustomersStatements || !day)
        return rx::Future<bool>::ready(false);
    rx::Promise<bool> done;
    // Neither callback uses the state object, so the result still arrives if the state is gone by
    // then.
    backend_.sendCustomersStatements(customerIds, statementDayText(*day))
        .then([done](const UpsertResponse<NoData>& r) { done.resolve(r.success); }, [done](const rx::Error&) { done.resolve(false); });
    return done.future();
}

} // namespace olp
