/*
 * Asks the backend for visits by id and turns each answer into view models, using the products,
 * locations and customers that are current when the answer arrives. The callbacks capture copies
 * of the three streams and the promise, not the object, so they never touch its members. A missing
 * backend function or a failed call resolves to no result, so callers get no error to handle.
 */
#include "blocs/accounts/CustomerVisitsState.h"

#include "blocs/accounts/CustomerVisitRules.h"
#include "models/UIVisit.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// A stream without a value yet gives a null map, so an early answer is still built.
customervisits::HeldVisitLookups currentVisitLookups(const rx::ValueStream<SharedIdMap<products::Product>>& products,
                                                     const rx::ValueStream<SharedIdMap<locations::Location>>& locations,
                                                     const rx::ValueStream<SharedIdMap<customers::Customer>>& customers)
{
    // The other subsystems' view models carry no route.
    return customervisits::heldLookups(products.valueOr(nullptr), locations.valueOr(nullptr), customers.valueOr(nullptr), nullptr);
}

// The message can only be reached by throwing the error again. A null error, or one not derived
// from std::exception, gives an empty string.
QString visitsErrorText(const rx::Error& e)
{
    try {
        if (e)
            std::rethrow_exception(e);
    } catch (const std::exception& x) {
        return QString::fromUtf8(x.what());
    } catch (...) {
    }
    return {};
}

} // namespace

CustomerVisitsState::CustomerVisitsState(CustomerVisitsBackend backend) : backend_(std::move(backend)) {}

rx::Future<std::optional<CustomerVisitsState::UIVisitList>> CustomerVisitsState::getFullVisitsByIds(const std::vector<int>& ids)
{
    using Result = std::optional<UIVisitList>;
    if (!backend_.loadFullVisitsById)
        return rx::Future<Result>::ready(std::nullopt);
    auto products = backend_.productsBySkuId;
    auto locations = backend_.locationsBySkuLocationId;
    auto customers = backend_.customers;
    rx::Promise<Result> done;
    backend_.loadFullVisitsById(ids).then(
        [products, locations, customers, done](const std::optional<SharedList<visits::Visit>>& visits) {
            // An absent answer and a null list both count as a failure; an empty list does not,
            // and resolves to an empty result.
            if (!visits || !*visits) {
                done.resolve(std::nullopt);
                return;
            }
            // Made once per answer, so the customer locations are derived once and all its visits
            // see the same caches.
            const auto lookups = currentVisitLookups(products, locations, customers);
            UIVisitList out;
            for (const auto& v : **visits) {
                if (v)
                    out.push_back(customervisits::invoiceVisit(*v, lookups));
            }
            done.resolve(out);
        },
        [done](const rx::Error& e) {
            Logger::instance().addToLog(QStringLiteral("getVistsByIds ") + visitsErrorText(e));
            done.resolve(std::nullopt);
        });
    return done.future();
}

rx::Future<std::optional<CustomerVisitsState::UIVisitList>> CustomerVisitsState::getVisitsByIds(const std::vector<int>& ids)
{
    using Result = std::optional<UIVisitList>;
    if (!backend_.loadVisitsByIds)
        return rx::Future<Result>::ready(std::nullopt);
    auto products = backend_.productsBySkuId;
    auto locations = backend_.locationsBySkuLocationId;
    auto customers = backend_.customers;
    rx::Promise<Result> done;
    backend_.loadVisitsByIds(ids).then(
        [products, locations, customers, done](const SharedList<visits::Visit>& visits) {
            UIVisitList out;
            // Unlike in getFullVisitsByIds, a null list here resolves to an empty result, not to
            // none.
            if (visits) {
                const auto lookups = currentVisitLookups(products, locations, customers);
                for (const auto& v : *visits) {
                    if (!v)
                        continue;
                    // Lowercased first, so that "Voided" and "VOIDED" are left out just like
                    // "voided".
                    const QString status = QString::fromStdString(v->status()).toLower();
                    if (status == QLatin1String("discarded") || status == QLatin1String("skipped") || status == QLatin1String("voided"))
                        continue;
                    auto visit = customervisits::invoiceVisit(*v, lookups);
                    if (!visit)
                        continue;
                    // The shared builder also makes lines, while this call promises visits without
                    // them.
                    visit->items.clear();
                    out.push_back(std::move(visit));
                }
            }
            done.resolve(out);
        },
        [done](const rx::Error& e) {
            Logger::instance().addToLog(QStringLiteral("getVistsByIds ") + visitsErrorText(e));
            done.resolve(std::nullopt);
        });
    return done.future();
}

rx::Future<std::shared_ptr<UIVisit>> CustomerVisitsState::uiVisitById(int id)
{
    if (!backend_.loadFullVisitById)
        return rx::Future<std::shared_ptr<UIVisit>>::ready(nullptr);
    auto products = backend_.productsBySkuId;
    auto locations = backend_.locationsBySkuLocationId;
    auto customers = backend_.customers;
    rx::Promise<std::shared_ptr<UIVisit>> done;
    backend_.loadFullVisitById(id).then(
        [products, locations, customers, done](const std::optional<visits::Visit>& visit) {
            // The temporary lookups live until the whole expression ends, so the raw pointers
            // taken from them stay valid during the build. A missing visit skips the build and
            // gives null, the same result as a failed call, which is not logged here.
            done.resolve(visit ? customervisits::invoiceVisit(*visit, currentVisitLookups(products, locations, customers)) : nullptr);
        },
        [done](const rx::Error&) { done.resolve(nullptr); });
    return done.future();
}

} // namespace olp
