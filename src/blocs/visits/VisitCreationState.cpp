/*
 * Runs a visit made by hand from the choice of a location to the push. createVisit() empties the
 * streams, loads the location and publishes one shared UIVisit in both visit streams; the change
 * methods edit that object in place and publish it again; save() turns it into a message and sends
 * it on its route. A creation counter drops answers to an earlier createVisit(), and pushingVisit_
 * keeps a second push from starting while one runs.
 */
#include "blocs/visits/VisitCreationState.h"

#include <QDateTime>

#include "blocs/visits/VisitCreationRules.h"
#include "models/ModelText.h"
#include "models/Uuids.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

VisitCreationState::VisitCreationState(VisitCreationBackend backend) : backend_(std::move(backend)) {}

rx::Future<rx::Unit> VisitCreationState::createVisit(int skuLocationId)
{
    // The previous creation goes first, so that Save never acts on it.
    const std::uint64_t number = ++creationNumber_;
    // With null in the edited stream canSaveNewVisit() is false until publish() below has run.
    newUIVisit_.add(nullptr);
    editedNewUIVisit_.add(nullptr);
    newVisitError_.add(QString());
    if (backend_.setLoading)
        backend_.setLoading(true);

    rx::Promise<rx::Unit> done;
    const auto self = guard_.watch(this);
    // The one way out for every outcome of the load. An outdated creation still resolves its
    // future but leaves the streams and the loading flag to the newer one: when location 8 is
    // chosen while 5 loads, the answer for 5 carries number 1 against a counter of 2 and is
    // dropped.
    auto publish = [self, number, skuLocationId, done](const locations::LocationV2* location, const QString& error) {
        if (!self || number != self->creationNumber_) {
            done.resolve(rx::Unit{});
            return;
        }
        if (!error.isEmpty())
            consolePrint(QStringLiteral("error loading location inventory in visits bloc: ") + error);
        const auto products = self->backend_.productsBySkuId.valueOr(nullptr);
        auto visit = std::make_shared<UIVisit>(newVisitForLocation(skuLocationId, location, products.get()));
        // Published before the visit, so that a listener woken by the visit already finds the
        // matching error text.
        self->newVisitError_.add(error.isEmpty() ? QString()
                                                 : QStringLiteral("The stock of this point of sale could not be loaded: ") + error);
        if (self->backend_.setLoading)
            self->backend_.setLoading(false);
        self->newUIVisit_.add(visit);
        self->editedNewUIVisit_.add(visit);
        done.resolve(rx::Unit{});
    };
    if (!backend_.getLocationsV2) {
        publish(nullptr, QStringLiteral("no location service"));
        return done.future();
    }
    backend_.getLocationsV2({skuLocationId})
        .then(
            [publish](const std::optional<std::vector<locations::LocationV2>>& locations) {
                if (!locations || locations->empty())
                    publish(nullptr, QStringLiteral("the location was not found"));
                else
                    publish(&locations->front(), QString());
            },
            [publish](const rx::Error& e) { publish(nullptr, rx::errorMessage(e)); });
    return done.future();
}

void VisitCreationState::changeVisitType(UIVisitType type)
{
    if (auto visit = editedNewUIVisit_.valueOr(nullptr)) {
        // A type other than collect is stored as service.
        visit->typeOfWork = type == UIVisitType::collect ? QStringLiteral("collect") : QStringLiteral("service");
        // The pointer is unchanged, so adding it again is what tells the listeners of the edit.
        editedNewUIVisit_.add(visit);
    }
}

void VisitCreationState::changeVisitCashbagNumber(const QString& text)
{
    if (auto visit = editedNewUIVisit_.valueOr(nullptr)) {
        visit->cashBagNumber = text;
        editedNewUIVisit_.add(visit);
    }
}

void VisitCreationState::changeVisitRoute(const std::shared_ptr<UIRoute>& route)
{
    if (auto visit = editedNewUIVisit_.valueOr(nullptr)) {
        // 0 marks a visit without a route, whether the route is null or has no id; save() refuses
        // it.
        visit->routeId = route && route->id ? *route->id : 0;
        editedNewUIVisit_.add(visit);
    }
}

bool VisitCreationState::canSaveNewVisit() const
{
    return editedNewUIVisit_.valueOr(nullptr) != nullptr && !pushingVisit_;
}

rx::Future<bool> VisitCreationState::save()
{
    const auto visit = editedNewUIVisit_.valueOr(nullptr);
    if (!canSaveNewVisit() || !visit || visit->routeId == 0 || !backend_.pushVisit)
        return rx::Future<bool>::ready(false);
    // Built before the push starts, so edits made while it runs do not reach the message sent.
    const visits::PushVisit push =
        buildPushVisit(*visit, platform().clock().now().toSecsSinceEpoch(), []() { return newUuid(); });
    // Set before the backend is called: an answer that came at once would otherwise clear the flag
    // first and leave it set for good.
    pushingVisit_ = true;
    rx::Promise<bool> done;
    const auto self = guard_.watch(this);
    auto pushed = [self](const Shared<visits::Visit>& stored) {
        if (!self)
            return;
        self->pushingVisit_ = false;
        if (self->backend_.visitPushed)
            self->backend_.visitPushed(stored);
    };
    backend_.pushVisit(push, visit->routeId)
        .then(
            [pushed, done](const UpsertResponse<visits::Visit>& response) {
                // A success without data still makes save() answer true, while visitPushed is told
                // null.
                pushed(response.success && response.data ? std::make_shared<const visits::Visit>(*response.data) : nullptr);
                done.resolve(response.success);
            },
            [pushed, done](const rx::Error&) {
                // Runs before the future resolves, so that whoever waits on save() finds the flag
                // already cleared.
                pushed(nullptr);
                done.resolve(false);
            });
    return done.future();
}

} // namespace olp
