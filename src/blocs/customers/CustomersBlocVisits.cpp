/*
 * Turns loaded visits into view models with the help of the cached products, locations and
 * customers. A holder owns the lookup maps and lends plain pointers to the builder. The three
 * loaders take the same path: answer at once if the backend function is absent, otherwise call it,
 * read the caches when the answer arrives, and convert. The list loaders log an error and answer
 * nullopt, while the single visit loader answers null.
 */
#include "blocs/customers/CustomersBlocVisits.h"

#include "blocs/customers/CustomersBloc.h"
#include "models/UIVisit.h"
#include "utils/Logger.h"

namespace olp {

namespace customervisits {

// The pointers are only lent, so a view must not outlive this holder. A missing map becomes a null
// pointer.
VisitLookups HeldVisitLookups::view() const
{
    VisitLookups l;
    l.routes = routes.get();
    l.locations = locations.get();
    l.customerLocations = customerLocations.get();
    l.customers = customers.get();
    l.productsBySkuId = products.get();
    return l;
}

HeldVisitLookups heldLookups(const SharedIdMap<products::Product>& products, const SharedIdMap<locations::Location>& locations,
                             const SharedIdMap<customers::Customer>& customers, const SharedIdMap<routes::Route>& routes)
{
    HeldVisitLookups held;
    held.products = products;
    held.locations = locations;
    held.customers = customers;
    // This map is derived from the customers here, so the holder has to keep it alive for its
    // views.
    held.customerLocations = customers ? customerLocationsById(*customers) : nullptr;
    held.routes = routes;
    return held;
}

std::shared_ptr<UIVisit> invoiceVisit(const visits::Visit& visit, const HeldVisitLookups& lookups)
{
    // The caller's lookups outlive this call, which keeps the pointers in the temporary view
    // valid.
    return buildVisitViewModel(visit, lookups.view(), VisitListKind::other);
}

} // namespace customervisits

namespace {

// Takes the values held at the moment of the call; a cache that has no value yet counts as null.
customervisits::HeldVisitLookups currentVisitLookups(const rx::BehaviorSubject<SharedIdMap<products::Product>>& products,
                                                const rx::BehaviorSubject<SharedIdMap<locations::Location>>& locations,
                                                const rx::BehaviorSubject<SharedIdMap<customers::Customer>>& customers)
{
    // The other subsystems' view models carry no route.
    return customervisits::heldLookups(products.valueOr(nullptr), locations.valueOr(nullptr), customers.valueOr(nullptr), nullptr);
}

// The text can only be reached by throwing the stored exception again. No error, or one not
// derived from std::exception, gives an empty text.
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

rx::Future<std::optional<std::vector<std::shared_ptr<UIVisit>>>> CustomersBloc::getFullVisitsByIds(const std::vector<int>& ids) const
{
    using Result = std::optional<std::vector<std::shared_ptr<UIVisit>>>;
    if (!backend_.loadFullVisitsById)
        return rx::Future<Result>::ready(std::nullopt);
    // The subjects are captured, not their present values, so the lookups are as fresh as the
    // answer and the callback doesn't need the bloc.
    auto products = productsBySkuId_;
    auto locations = locationsBySkuLocationId_;
    auto customers = customersById_;
    rx::Promise<Result> done;
    backend_.loadFullVisitsById(ids).then(
        [products, locations, customers, done](const std::optional<SharedList<visits::Visit>>& visits) {
            // Both a missing answer and a null list inside it count as failure. An empty list is a
            // success with no visits.
            if (!visits || !*visits) {
                done.resolve(std::nullopt);
                return;
            }
            // Made once for the whole list, since each call derives the customer locations anew.
            const auto lookups = currentVisitLookups(products, locations, customers);
            std::vector<std::shared_ptr<UIVisit>> out;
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

rx::Future<std::optional<std::vector<std::shared_ptr<UIVisit>>>> CustomersBloc::getVisitsByIds(const std::vector<int>& ids) const
{
    using Result = std::optional<std::vector<std::shared_ptr<UIVisit>>>;
    if (!backend_.loadVisitsByIds)
        return rx::Future<Result>::ready(std::nullopt);
    auto products = productsBySkuId_;
    auto locations = locationsBySkuLocationId_;
    auto customers = customersById_;
    rx::Promise<Result> done;
    backend_.loadVisitsByIds(ids).then(
        [products, locations, customers, done](const SharedList<visits::Visit>& visits) {
            std::vector<std::shared_ptr<UIVisit>> out;
            // Unlike in getFullVisitsByIds, a null list gives an empty result here, and nullopt is
            // left for errors and an absent backend function.
            if (visits) {
                const auto lookups = currentVisitLookups(products, locations, customers);
                for (const auto& v : *visits) {
                    if (!v)
                        continue;
                    // Lower-cased before the comparison, so "Voided" and "VOIDED" are both left
                    // out.
                    const QString status = QString::fromStdString(v->status()).toLower();
                    if (status == QLatin1String("discarded") || status == QLatin1String("skipped") || status == QLatin1String("voided"))
                        continue;
                    auto visit = customervisits::invoiceVisit(*v, lookups);
                    if (!visit)
                        continue;
                    // The result carries visits without their items; getFullVisitsByIds keeps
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

rx::Future<std::shared_ptr<UIVisit>> CustomersBloc::uiVisitById(int id) const
{
    if (!backend_.loadFullVisitById)
        return rx::Future<std::shared_ptr<UIVisit>>::ready(nullptr);
    auto products = productsBySkuId_;
    auto locations = locationsBySkuLocationId_;
    auto customers = customersById_;
    rx::Promise<std::shared_ptr<UIVisit>> done;
    backend_.loadFullVisitById(id).then(
        [products, locations, customers, done](const std::optional<visits::Visit>& visit) {
            // The caches are read only if a visit came. To the caller an unknown visit, an error
            // and an absent backend function look the same.
            done.resolve(visit ? customervisits::invoiceVisit(*visit, currentVisitLookups(products, locations, customers)) : nullptr);
        },
        [done](const rx::Error&) { done.resolve(nullptr); });
    return done.future();
}

} // namespace olp
