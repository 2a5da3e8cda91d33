// The visits bloc's hand-made visits: the new visit of a location and its push.

#include "blocs/VisitsBloc.h"

#include <QDateTime>
#include <QPointer>

#include "blocs/visits/VisitCreationRules.h"
#include "models/Uuids.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

// Each call takes a new number, and a reply publishes only while its number is the latest. If a
// second call starts before the first is answered, the first reply finds 1 against 2 and only
// resolves its own future; loading stays true until the second reply.
rx::Future<rx::Unit> VisitsBloc::createVisit(int skuLocationId)
{
    // The previous creation goes first, so that Save never acts on it.
    const std::uint64_t number = ++creationNumber_;
    newUIVisit.add(nullptr);
    editedNewUIVisit.add(nullptr);
    newVisitError.add(QString());
    loading.add(true);

    rx::Promise<rx::Unit> done;
    QPointer<VisitsBloc> self(this);
    auto publish = [self, number, skuLocationId, done](const locations::LocationV2* location, const QString& error) {
        if (!self || number != self->creationNumber_) {
            done.resolve(rx::Unit{});
            return;
        }
        if (!error.isEmpty())
            consolePrint(QStringLiteral("error loading location inventory in visits bloc: ") + error);
        const auto products = self->productsBySkuId.valueOr(nullptr);
        // A visit is made even when the location failed to load, with a null location, so the user
        // gets a visit together with the error text.
        auto visit = std::make_shared<UIVisit>(newVisitForLocation(skuLocationId, location, products.get()));
        self->newVisitError.add(error.isEmpty() ? QString() : QStringLiteral("The stock of this point of sale could not be loaded: ") + error);
        self->loading.add(false);
        // Both subjects receive the same object, so later edits also show in the visit held by
        // newUIVisit. The error and the loading flag go first and are up to date when listeners
        // hear of the visit.
        self->newUIVisit.add(visit);
        self->editedNewUIVisit.add(visit);
        done.resolve(rx::Unit{});
    };
    if (!backend_.getLocationsV2) {
        publish(nullptr, QStringLiteral("no location service"));
        return done.future();
    }
    backend_.getLocationsV2({skuLocationId})
        .then(
            [publish](const std::optional<std::vector<locations::LocationV2>>& locations) {
                // The pointer to the first location is valid only during this callback; publish
                // uses it before returning.
                if (!locations || locations->empty())
                    publish(nullptr, QStringLiteral("the location was not found"));
                else
                    publish(&locations->front(), QString());
            },
            [publish](const rx::Error& e) { publish(nullptr, rx::errorMessage(e)); });
    return done.future();
}

void VisitsBloc::changeVisitType(UIVisitType type) const
{
    if (auto visit = editedNewUIVisit.valueOr(nullptr)) {
        // Any type other than collect is stored as service. The shared visit is changed in place,
        // and adding it again is what tells the listeners.
        visit->typeOfWork = type == UIVisitType::collect ? QStringLiteral("collect") : QStringLiteral("service");
        editedNewUIVisit.add(visit);
    }
}

void VisitsBloc::changeVisitCashbagNumber(const QString& text) const
{
    if (auto visit = editedNewUIVisit.valueOr(nullptr)) {
        visit->cashBagNumber = text;
        editedNewUIVisit.add(visit);
    }
}

bool VisitsBloc::canSaveNewVisit() const
{
    // False while a push is pending, which keeps a second tap from sending the same visit twice.
    return editedNewUIVisit.valueOr(nullptr) != nullptr && !pushingVisit_;
}

rx::Future<bool> VisitsBloc::save()
{
    const auto visit = editedNewUIVisit.valueOr(nullptr);
    // A refused save resolves to false at once and leaves pushedVisit as it was; a visit without a
    // route is refused too.
    if (!canSaveNewVisit() || !visit || visit->routeId == 0 || !backend_.pushVisit)
        return rx::Future<bool>::ready(false);
    const visits::PushVisit push =
        buildPushVisit(*visit, platform().clock().now().toSecsSinceEpoch(), []() { return newUuid(); });
    // Set before the call, since a reply that came at once would otherwise clear the flag first
    // and leave it stuck at true.
    pushingVisit_ = true;
    rx::Promise<bool> done;
    QPointer<VisitsBloc> self(this);
    backend_.pushVisit(push, visit->routeId)
        .then(
            [self, done](const UpsertResponse<visits::Visit>& response) {
                if (self) {
                    // Cleared before pushedVisit is published, so its listeners can already save
                    // again. A success without data publishes null although the future gives true.
                    self->pushingVisit_ = false;
                    self->pushedVisit.add(response.success && response.data ? std::make_shared<const visits::Visit>(*response.data)
                                                                             : nullptr);
                }
                done.resolve(response.success);
            },
            [self, done](const rx::Error&) {
                // An error ends as a null pushedVisit and a false result; the caller's future does
                // not fail.
                if (self) {
                    self->pushingVisit_ = false;
                    self->pushedVisit.add(nullptr);
                }
                done.resolve(false);
            });
    return done.future();
}

} // namespace olp
