/*
 * Keeps the delivery being planned, the line draft and the error list in subjects, and applies the
 * planning rules to them. The delivery and the draft are shared objects: methods change them in
 * place and publish the same pointer again so that subscribers see the change.
 * beginPlannedDelivery has to supply a delivery first, as the other methods do nothing or report
 * failure without one. Lines then come from a pending order, the day's pick order, the standing
 * order or the last visit. The mode set on the way decides which backend call saves the delivery.
 */
#include "blocs/visits/DeliveryPlanningState.h"

#include "models/PlannedDeliveryMessages.h"
#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "models/Uuids.h"
#include "utils/Logger.h"

namespace olp {

DeliveryPlanningState::DeliveryPlanningState(DeliveryPlanningBackend backend) : backend_(std::move(backend)) {}

// The result holds raw pointers and owns nothing, so callers take it right before use, inside the
// callback, and do not carry it across a wait. A cache without a value gives a null pointer, which
// the line rules accept.
PlannedLineLookups DeliveryPlanningState::lookups() const
{
    return PlannedLineLookups{backend_.productsBySkuId.valueOr(nullptr).get(), backend_.productImages.valueOr(nullptr).get()};
}

// Errors of the previous delivery are cleared first, so the new one is not published beside them.
void DeliveryPlanningState::beginPlannedDelivery(std::shared_ptr<PlannedDelivery> planned)
{
    plannedDeliveryErrors_.add({});
    plannedDelivery_.add(std::move(planned));
}

void DeliveryPlanningState::clearDeliveryErrors()
{
    plannedDeliveryErrors_.add({});
}

// Drops the error from the list as it stands (an empty one when none was published).
void DeliveryPlanningState::dropError(DeliveryErrors error)
{
    auto errors = plannedDeliveryErrors_.valueOr({});
    removeDeliveryError(errors, error);
    plannedDeliveryErrors_.add(errors);
}

// Only noDate is dropped, since the other findings still hold. The planned lines stay as they are;
// nothing is looked up again for the new day.
void DeliveryPlanningState::selectDeliveryDate(const QDateTime& date)
{
    auto planned = plannedDelivery_.valueOr(nullptr);
    if (!planned)
        return;
    planned->date = date;
    dropError(DeliveryErrors::noDate);
    plannedDelivery_.add(planned);
}

void DeliveryPlanningState::selectDeliveryRoute(std::shared_ptr<UIRoute> route)
{
    auto planned = plannedDelivery_.valueOr(nullptr);
    if (!planned)
        return;
    planned->route = std::move(route);
    dropError(DeliveryErrors::noRoute);
    plannedDelivery_.add(planned);
}

void DeliveryPlanningState::selectDeliveryPos(std::shared_ptr<UIPos> pos)
{
    auto planned = plannedDelivery_.valueOr(nullptr);
    if (!planned)
        return;
    planned->pos = std::move(pos);
    dropError(DeliveryErrors::noPos);
    plannedDelivery_.add(planned);
}

// Switching to create empties the lines, while switching to edit keeps them. Without a planned
// delivery the mode does not change either.
void DeliveryPlanningState::setPlanDeliveryMode(PlanDeliveryMode mode)
{
    auto planned = plannedDelivery_.valueOr(nullptr);
    if (!planned)
        return;
    if (mode == PlanDeliveryMode::create) {
        planned->items.clear();
        plannedDelivery_.add(planned);
    }
    planDeliveryMode_ = mode;
}

// Adds to the errors already published and returns whether this check found anything new to
// append. Without a planned delivery a default one is checked, so the gaps are reported instead of
// passed over.
bool DeliveryPlanningState::validatePlannedDeliveryPickOrderInfo()
{
    auto planned = plannedDelivery_.valueOr(nullptr);
    auto errors = plannedDeliveryErrors_.valueOr({});
    const bool ok = appendPickOrderInfoErrors(planned ? *planned : PlannedDelivery{}, errors);
    plannedDeliveryErrors_.add(errors);
    return ok;
}

// Differs from the pick order check by also requiring at least one line, so it belongs before
// saving, once the lines are in.
bool DeliveryPlanningState::validatePlannedDelivery()
{
    auto planned = plannedDelivery_.valueOr(nullptr);
    auto errors = plannedDeliveryErrors_.valueOr({});
    const bool ok = appendPlannedDeliveryErrors(planned ? *planned : PlannedDelivery{}, errors);
    plannedDeliveryErrors_.add(errors);
    return ok;
}

// Looks for existing data in a fixed order: first a pending delivery order of the point of sale,
// then the pick order of the day. The first hit fills the planned delivery and decides the answer.
// Failures are delivered as the error state, not as a failed future.
rx::Future<DeliveryPickOrderState> DeliveryPlanningState::hasDeliveryOrderData()
{
    using Result = rx::Future<DeliveryPickOrderState>;
    auto planned = plannedDelivery_.valueOr(nullptr);
    const auto products = backend_.productsBySkuId.valueOr(nullptr);
    if (!planned || !products)
        return Result::ready(DeliveryPickOrderState::error);
    // Create is the starting point for every outcome. Only a day's pick order without a related
    // visit turns it into edit below.
    planDeliveryMode_ = PlanDeliveryMode::create;
    // A delivery that creates an invoice skips both lookups and reports that no order exists.
    if (planned->createInvoice)
        return Result::ready(DeliveryPickOrderState::notExist);
    if (!planned->pos || !backend_.getPendingDeliveryOrder || !backend_.findPickOrder)
        return Result::ready(DeliveryPickOrderState::error);

    rx::Promise<DeliveryPickOrderState> done;
    // The answers may arrive after this object is gone, so each callback tests self before
    // touching a member. It must still resolve done on that path, or the caller would wait
    // forever.
    const auto self = guard_.watch(this);
    const int posId = planned->pos->id;
    // The second lookup is a lambda because two paths lead to it: no usable pending order, and a
    // failed request for one.
    auto lookDayPickOrder = [self, planned, done, posId]() {
        if (!self) {
            done.resolve(DeliveryPickOrderState::error);
            return;
        }
        self->backend_.findPickOrder(planned->date, posId)
            .then(
                [self, planned, done](const UpsertResponse<pick_orders::FindPickOrderResponse>& answer) {
                    if (!self || !answer.success || !answer.data) {
                        done.resolve(DeliveryPickOrderState::error);
                        return;
                    }
                    // A successful answer without a pick order is a normal outcome; the planned
                    // delivery keeps its contents.
                    if (!answer.data->has_pick_order()) {
                        done.resolve(DeliveryPickOrderState::notExist);
                        return;
                    }
                    const auto& order = answer.data->pick_order();
                    const PlannedLineLookups lookups = self->lookups();
                    planned->uuid = uuidTextOf(order.uuid()).value_or(QString());
                    planned->note = qs(order.note());
                    planned->status = qs(order.status());
                    planned->items = plannedLinesOfDayPickOrder(order, lookups);
                    const bool hasVisit = answer.data->has_related_visit();
                    // With a related visit the pick order serves only as a source of lines and
                    // saving creates a new delivery. Without one, saving updates that pick order.
                    self->planDeliveryMode_ = hasVisit ? PlanDeliveryMode::create : PlanDeliveryMode::edit;
                    self->plannedDelivery_.add(planned);
                    done.resolve(hasVisit ? DeliveryPickOrderState::alreadyHasVisit : DeliveryPickOrderState::withoutVisitYet);
                },
                [done](const rx::Error&) { done.resolve(DeliveryPickOrderState::error); });
    };
    backend_.getPendingDeliveryOrder(posId).then(
        [self, planned, done, lookDayPickOrder](const std::optional<delivery::DeliveryOrder>& pending) {
            if (!self) {
                done.resolve(DeliveryPickOrderState::error);
                return;
            }
            // A pending order wins over the day's pick order, which is then not requested. The
            // mode stays create from above.
            if (pending && isPendingDeliveryOrder(*pending)) {
                const PlannedLineLookups lookups = self->lookups();
                planned->uuid = qs(pending->uuid());
                // No note is taken from the pending order, so one left from earlier contents is
                // cleared.
                planned->note = QString();
                planned->status = qs(pending->status());
                planned->items = plannedLinesOfPendingOrder(*pending, lookups);
                self->plannedDelivery_.add(planned);
                done.resolve(DeliveryPickOrderState::withNextOrder);
                return;
            }
            // An absent order, or one that is not pending, leaves the planned delivery untouched
            // up to here.
            lookDayPickOrder();
        },
        [lookDayPickOrder](const rx::Error&) { lookDayPickOrder(); });
    return done.future();
}

// Replaces uuid, note, status and lines with those of the forecast. A missing precondition or an
// empty forecast completes the future just the same with nothing changed, so its completion does
// not tell whether lines were loaded.
rx::Future<rx::Unit> DeliveryPlanningState::loadStandingOrder()
{
    auto planned = plannedDelivery_.valueOr(nullptr);
    if (!planned || !backend_.productsBySkuId.valueOr(nullptr) || !planned->pos || !backend_.getForecastPickOrder)
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    const auto self = guard_.watch(this);
    return backend_.getForecastPickOrder(planned->pos->id, planned->date)
        .map([self, planned](const std::optional<pick_orders::PickOrder>& forecast) {
            if (!self || !forecast)
                return;
            const PlannedLineLookups lookups = self->lookups();
            planned->uuid = uuidTextOrNew(forecast->uuid());
            planned->note = qs(forecast->note());
            planned->status = qs(forecast->status());
            planned->items = plannedLinesOfStandingOrder(*forecast, lookups);
            // Set even if the plan was in edit mode before, so that saving creates a delivery
            // instead of updating the day's pick order.
            self->planDeliveryMode_ = PlanDeliveryMode::create;
            self->plannedDelivery_.add(planned);
        });
}

// Unlike the standing order this also waits for the image cache to have a value, and needs a last
// visit on the point of sale. Note and status stay as they were.
rx::Future<rx::Unit> DeliveryPlanningState::loadLastOrder()
{
    auto planned = plannedDelivery_.valueOr(nullptr);
    if (!planned || !planned->pos || !planned->pos->lastVisitId || !backend_.productsBySkuId.valueOr(nullptr) ||
        !backend_.productImages.valueOr(nullptr) || !backend_.loadFullVisitById)
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    const auto self = guard_.watch(this);
    return backend_.loadFullVisitById(*planned->pos->lastVisitId).map([self, planned](const std::optional<visits::Visit>& visit) {
        if (!self || !visit)
            return;
        const PlannedLineLookups lookups = self->lookups();
        // The visit supplies only the lines; the delivery gets an identity of its own.
        planned->uuid = newUuid();
        planned->items = plannedLinesOfLastVisit(*visit, lookups);
        self->planDeliveryMode_ = PlanDeliveryMode::create;
        self->plannedDelivery_.add(planned);
    });
}

// The draft is copied into a new shared object, so later edits reach neither the caller's draft
// nor the delivery until addItem.
void DeliveryPlanningState::selectItem(const PlannedLineDraft& draft)
{
    selectedItem_.add(std::make_shared<PlannedLineDraft>(draft));
    plannedDeliveryErrors_.add({});
}

// Errors are cleared on each edit of the draft because they describe its former state; addItem
// checks it afresh.
void DeliveryPlanningState::changeItemProduct(const UIProduct& product, const products::ProductSku& sku)
{
    auto draft = selectedItem_.valueOr(nullptr);
    if (!draft)
        return;
    changePlannedLineProduct(*draft, product, sku);
    selectedItem_.add(draft);
    plannedDeliveryErrors_.add({});
}

// Text that is no quantity makes the figure absent instead of keeping the last valid one, so
// addItem refuses it.
void DeliveryPlanningState::changeItemQuantity(const QString& text)
{
    auto draft = selectedItem_.valueOr(nullptr);
    if (!draft)
        return;
    draft->quantity = plannedQuantityOfText(text);
    selectedItem_.add(draft);
    plannedDeliveryErrors_.add({});
}

void DeliveryPlanningState::changeItemPrice(const QString& text)
{
    auto draft = selectedItem_.valueOr(nullptr);
    if (!draft)
        return;
    draft->price = plannedPriceOfText(text);
    selectedItem_.add(draft);
    plannedDeliveryErrors_.add({});
}

// On failure the findings replace the published list and the delivery stays unchanged. On success
// the draft remains selected, and its lines are published without touching the error list.
bool DeliveryPlanningState::addItem()
{
    auto draft = selectedItem_.valueOr(nullptr);
    auto planned = plannedDelivery_.valueOr(nullptr);
    if (!draft || !planned)
        return false;
    const auto errors = plannedLineErrors(*draft, planned->items);
    if (!errors.empty()) {
        plannedDeliveryErrors_.add(errors);
        return false;
    }
    mergePlannedLine(planned->items, *draft);
    plannedDelivery_.add(planned);
    return true;
}

// The new quantity starts from the line passed in, not from the stored one, so callers should pass
// the line as last published.
void DeliveryPlanningState::plusItemQuantity(const UIVisitItem& line)
{
    auto planned = plannedDelivery_.valueOr(nullptr);
    if (!planned || !stepPlannedLineQuantity(planned->items, line, +1))
        return;
    plannedDelivery_.add(planned);
    plannedDeliveryErrors_.add({});
}

// At a quantity of 0 or below nothing is published and the errors stay. Going from 1 to 0 keeps
// the line in the delivery; only deleteItem removes it.
void DeliveryPlanningState::minusItemQuantity(const UIVisitItem& line)
{
    auto planned = plannedDelivery_.valueOr(nullptr);
    if (!planned || !stepPlannedLineQuantity(planned->items, line, -1))
        return;
    plannedDelivery_.add(planned);
    plannedDeliveryErrors_.add({});
}

void DeliveryPlanningState::deleteItem(const UIVisitItem& line)
{
    auto planned = plannedDelivery_.valueOr(nullptr);
    if (!planned)
        return;
    // By value: the line given may be one of those being erased.
    const auto uuid = line.uuid;
    std::erase_if(planned->items, [&uuid](const UIVisitItem& item) { return item.uuid == uuid; });
    plannedDelivery_.add(planned);
    plannedDeliveryErrors_.add({});
}

// Errors are left alone, since no check looks at the note.
void DeliveryPlanningState::changeDeliveryNote(const QString& note)
{
    auto planned = plannedDelivery_.valueOr(nullptr);
    if (!planned)
        return;
    planned->note = note;
    plannedDelivery_.add(planned);
}

// Gives the success flag of the backend's answer, or false at once when there is no planned
// delivery or no backend function for the mode.
rx::Future<bool> DeliveryPlanningState::upsertPlannedDelivery()
{
    auto planned = plannedDelivery_.valueOr(nullptr);
    if (!planned)
        return rx::Future<bool>::ready(false);
    const auto self = guard_.watch(this);
    // Runs after the answer, when this object may be gone, hence the test of self. Reloading the
    // days is optional for the backend.
    auto refreshDays = [self]() {
        if (self && self->backend_.reloadSelectedDays)
            self->backend_.reloadSelectedDays();
    };
    if (planDeliveryMode_ == PlanDeliveryMode::create) {
        if (!backend_.planDelivery)
            return rx::Future<bool>::ready(false);
        // Creating reloads the days whatever the answer says, while updating a pick order below
        // does so only on success.
        return backend_.planDelivery(*planned).map([refreshDays](const UpsertResponse<NoData>& response) {
            refreshDays();
            return response.success;
        });
    }
    if (!backend_.upsertPickOrder)
        return rx::Future<bool>::ready(false);
    return backend_.upsertPickOrder(pickOrderOfPlannedDelivery(*planned))
        .map([refreshDays](const UpsertResponse<pick_orders::PickOrder>& response) {
            if (response.success)
                refreshDays();
            return response.success;
        });
}

// Sends the discarded form of the planned delivery and returns the backend's result. The local
// plan is neither changed nor cleared, so that is left to the caller.
rx::Future<bool> DeliveryPlanningState::discardNextDeliveryOrder()
{
    auto planned = plannedDelivery_.valueOr(nullptr);
    if (!planned || !planned->pos) {
        Logger::instance().addToLog(QStringLiteral("discardNextDeliveryOrder there is no planned delivery with a point of sale"));
        return rx::Future<bool>::ready(false);
    }
    if (!backend_.upsertNextDeliveryOrder)
        return rx::Future<bool>::ready(false);
    return backend_.upsertNextDeliveryOrder(discardedDeliveryOrderOf(*planned));
}

} // namespace olp
