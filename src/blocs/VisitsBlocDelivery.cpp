// The visits bloc's delivery planning: the delivery being planned, what already exists for
// its point of sale and day, the line being edited, the checks and the saves. The rules
// themselves are in blocs/visits/DeliveryPlanningRules and models/PlannedDeliveryMessages.
#include "blocs/VisitsBloc.h"

#include <QPointer>

#include "models/PlannedDeliveryMessages.h"
#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "models/UIProduct.h"
#include "models/UIRoute.h"
#include "models/Uuids.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// The error list as it stands (an empty one when none was published).
std::vector<DeliveryErrors> currentDeliveryErrors(const rx::BehaviorSubject<std::vector<DeliveryErrors>>& subject)
{
    // Returned by value, so a caller edits its own list and nothing is seen until it is added back
    // to the subject.
    return subject.valueOr({});
}

} // namespace

// Changes the shared planned delivery in place and adds it again so that listeners hear of it. The
// other edits of the plan work the same way and do nothing while no delivery is being planned.
void VisitsBloc::selectDeliveryDate(const QDateTime& date)
{
    auto planned = plannedDelivery.valueOr(nullptr);
    if (!planned)
        return;
    planned->date = date;
    auto errors = currentDeliveryErrors(plannedDeliveryErrors);
    // Choosing a date settles only noDate, so a list of noDate and noRoute has to keep noRoute.
    // That is why the list is trimmed here and not emptied, as the line edits do.
    removeDeliveryError(errors, DeliveryErrors::noDate);
    plannedDeliveryErrors.add(errors);
    plannedDelivery.add(planned);
}

void VisitsBloc::selectDeliveryRoute(std::shared_ptr<UIRoute> route)
{
    auto planned = plannedDelivery.valueOr(nullptr);
    if (!planned)
        return;
    planned->route = std::move(route);
    auto errors = currentDeliveryErrors(plannedDeliveryErrors);
    removeDeliveryError(errors, DeliveryErrors::noRoute);
    plannedDeliveryErrors.add(errors);
    plannedDelivery.add(planned);
}

void VisitsBloc::selectDeliveryPos(std::shared_ptr<UIPos> pos)
{
    auto planned = plannedDelivery.valueOr(nullptr);
    if (!planned)
        return;
    planned->pos = std::move(pos);
    auto errors = currentDeliveryErrors(plannedDeliveryErrors);
    removeDeliveryError(errors, DeliveryErrors::noPos);
    plannedDeliveryErrors.add(errors);
    plannedDelivery.add(planned);
}

void VisitsBloc::setPlanDeliveryMode(PlanDeliveryMode mode)
{
    auto planned = plannedDelivery.valueOr(nullptr);
    if (!planned)
        return;
    // Create empties the lines, so this has to be called before an order is loaded, not after. The
    // loading methods set planDeliveryMode directly, which keeps the lines they have just filled.
    if (mode == PlanDeliveryMode::create) {
        planned->items.clear();
        plannedDelivery.add(planned);
    }
    planDeliveryMode = mode;
}

bool VisitsBloc::validatePlannedDeliveryPickOrderInfo()
{
    auto planned = plannedDelivery.valueOr(nullptr);
    // Errors already published are carried into the check, and the list goes out again even when
    // the check passes. With no delivery, a default one is checked in its place.
    auto errors = currentDeliveryErrors(plannedDeliveryErrors);
    const bool ok = appendPickOrderInfoErrors(planned ? *planned : PlannedDelivery{}, errors);
    plannedDeliveryErrors.add(errors);
    return ok;
}

bool VisitsBloc::validatePlannedDelivery()
{
    auto planned = plannedDelivery.valueOr(nullptr);
    auto errors = currentDeliveryErrors(plannedDeliveryErrors);
    const bool ok = appendPlannedDeliveryErrors(planned ? *planned : PlannedDelivery{}, errors);
    plannedDeliveryErrors.add(errors);
    return ok;
}

// Looks in two places in turn: first for a pending delivery order of the point of sale, then for
// the pick order of the planned day. The first one found fills the planned delivery, and the
// resolved state says which case it was.
rx::Future<DeliveryPickOrderState> VisitsBloc::hasDeliveryOrderData()
{
    using Result = rx::Future<DeliveryPickOrderState>;
    auto planned = plannedDelivery.valueOr(nullptr);
    const auto products = productsBySkuId.valueOr(nullptr);
    if (!planned || !products)
        return Result::ready(DeliveryPickOrderState::error);
    // Each lookup starts from create, so a mode left by an earlier one doesn't carry over. Only a
    // day pick order without a visit turns it to edit further down.
    planDeliveryMode = PlanDeliveryMode::create;
    // With createInvoice set no existing order is looked for, and the answer is notExist even
    // without a point of sale. This test therefore has to stay above the one for pos.
    if (planned->createInvoice)
        return Result::ready(DeliveryPickOrderState::notExist);
    if (!planned->pos || !backend_.getPendingDeliveryOrder || !backend_.findPickOrder)
        return Result::ready(DeliveryPickOrderState::error);

    rx::Promise<DeliveryPickOrderState> done;
    QPointer<VisitsBloc> self(this);
    // The point of sale is fixed now, but the date is read from the shared delivery when the day
    // lookup runs, so a date set on it during the first request is the one searched.
    const int posId = planned->pos->id;
    auto lookDayPickOrder = [self, planned, done, posId]() {
        // The bloc may be gone when an answer arrives; resolving with error keeps the holder of
        // the future from waiting forever.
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
                    if (!answer.data->has_pick_order()) {
                        done.resolve(DeliveryPickOrderState::notExist);
                        return;
                    }
                    const auto& order = answer.data->pick_order();
                    // The lookups hold bare pointers into maps owned by the subjects, so they are
                    // built right before use and go no further than this callback.
                    const PlannedLineLookups lookups{self->productsBySkuId.valueOr(nullptr).get(),
                                                     self->productImages.valueOr(nullptr).get()};
                    planned->uuid = uuidTextOf(order.uuid()).value_or(QString());
                    planned->note = qs(order.note());
                    planned->status = qs(order.status());
                    planned->items = plannedLinesOfDayPickOrder(order, lookups);
                    // With a related visit the mode is create and a save goes through
                    // planDelivery; without one it is edit and a save goes through
                    // upsertPickOrder.
                    const bool hasVisit = answer.data->has_related_visit();
                    self->planDeliveryMode = hasVisit ? PlanDeliveryMode::create : PlanDeliveryMode::edit;
                    self->plannedDelivery.add(planned);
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
            // A pending order wins over the day's pick order, which is then not requested. A
            // missing order, one that isPendingDeliveryOrder turns down and a failed request all
            // lead on to the day lookup.
            if (pending && isPendingDeliveryOrder(*pending)) {
                const PlannedLineLookups lookups{self->productsBySkuId.valueOr(nullptr).get(),
                                                 self->productImages.valueOr(nullptr).get()};
                planned->uuid = qs(pending->uuid());
                planned->note = QString();
                planned->status = qs(pending->status());
                planned->items = plannedLinesOfPendingOrder(*pending, lookups);
                self->plannedDelivery.add(planned);
                done.resolve(DeliveryPickOrderState::withNextOrder);
                return;
            }
            lookDayPickOrder();
        },
        [lookDayPickOrder](const rx::Error&) { lookDayPickOrder(); });
    return done.future();
}

rx::Future<rx::Unit> VisitsBloc::loadStandingOrder()
{
    auto planned = plannedDelivery.valueOr(nullptr);
    // Missing data or an unset backend call gives a completed future, the same result the caller
    // sees when there is no forecast.
    if (!planned || !productsBySkuId.valueOr(nullptr) || !planned->pos || !backend_.getForecastPickOrder)
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    QPointer<VisitsBloc> self(this);
    return backend_.getForecastPickOrder(planned->pos->id, planned->date)
        .map([self, planned](const std::optional<pick_orders::PickOrder>& forecast) {
            if (!self || !forecast)
                return;
            const PlannedLineLookups lookups{self->productsBySkuId.valueOr(nullptr).get(), self->productImages.valueOr(nullptr).get()};
            planned->uuid = uuidTextOrNew(forecast->uuid());
            planned->note = qs(forecast->note());
            planned->status = qs(forecast->status());
            planned->items = plannedLinesOfStandingOrder(*forecast, lookups);
            self->planDeliveryMode = PlanDeliveryMode::create;
            self->plannedDelivery.add(planned);
        });
}

rx::Future<rx::Unit> VisitsBloc::loadLastOrder()
{
    auto planned = plannedDelivery.valueOr(nullptr);
    // Unlike the standing order, this also needs the product images to be there. The lastVisitId
    // test protects the dereference in the request below.
    if (!planned || !planned->pos || !planned->pos->lastVisitId || !productsBySkuId.valueOr(nullptr) ||
        !productImages.valueOr(nullptr) || !backend_.loadFullVisitById)
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    QPointer<VisitsBloc> self(this);
    return backend_.loadFullVisitById(*planned->pos->lastVisitId).map([self, planned](const std::optional<visits::Visit>& visit) {
        if (!self || !visit)
            return;
        const PlannedLineLookups lookups{self->productsBySkuId.valueOr(nullptr).get(), self->productImages.valueOr(nullptr).get()};
        // The past visit only supplies the lines. A new uuid keeps the delivery apart from
        // whatever was loaded before, while the note and status already planned stay as they are.
        planned->uuid = newUuid();
        planned->items = plannedLinesOfLastVisit(*visit, lookups);
        self->planDeliveryMode = PlanDeliveryMode::create;
        self->plannedDelivery.add(planned);
    });
}

void VisitsBloc::selectItem(const PlannedLineDraft& draft)
{
    // Stores a copy, so the item changes below work on the bloc's own draft and not on the
    // caller's. None of them reaches the planned delivery until addItem.
    selectedItem.add(std::make_shared<PlannedLineDraft>(draft));
    plannedDeliveryErrors.add({});
}

void VisitsBloc::changeItemProduct(const UIProduct& product, const products::ProductSku& sku)
{
    auto draft = selectedItem.valueOr(nullptr);
    if (!draft)
        return;
    changePlannedLineProduct(*draft, product, sku);
    selectedItem.add(draft);
    plannedDeliveryErrors.add({});
}

void VisitsBloc::changeItemQuantity(const QString& text)
{
    auto draft = selectedItem.valueOr(nullptr);
    if (!draft)
        return;
    draft->quantity = plannedQuantityOfText(text);
    selectedItem.add(draft);
    plannedDeliveryErrors.add({});
}

void VisitsBloc::changeItemPrice(const QString& text)
{
    auto draft = selectedItem.valueOr(nullptr);
    if (!draft)
        return;
    draft->price = plannedPriceOfText(text);
    selectedItem.add(draft);
    plannedDeliveryErrors.add({});
}

bool VisitsBloc::addItem()
{
    auto draft = selectedItem.valueOr(nullptr);
    auto planned = plannedDelivery.valueOr(nullptr);
    if (!draft || !planned)
        return false;
    // The draft is checked against the lines already planned. Any errors replace the published
    // list instead of joining it, and the delivery stays unchanged.
    const auto errors = plannedLineErrors(*draft, planned->items);
    if (!errors.empty()) {
        plannedDeliveryErrors.add(errors);
        return false;
    }
    mergePlannedLine(planned->items, *draft);
    plannedDelivery.add(planned);
    return true;
}

void VisitsBloc::plusItemQuantity(const UIVisitItem& line)
{
    auto planned = plannedDelivery.valueOr(nullptr);
    // When the step returns false nothing is published, and the errors stay as they are.
    if (!planned || !stepPlannedLineQuantity(planned->items, line, +1))
        return;
    plannedDelivery.add(planned);
    plannedDeliveryErrors.add({});
}

void VisitsBloc::minusItemQuantity(const UIVisitItem& line)
{
    auto planned = plannedDelivery.valueOr(nullptr);
    if (!planned || !stepPlannedLineQuantity(planned->items, line, -1))
        return;
    plannedDelivery.add(planned);
    plannedDeliveryErrors.add({});
}

void VisitsBloc::deleteItem(const UIVisitItem& line)
{
    auto planned = plannedDelivery.valueOr(nullptr);
    if (!planned)
        return;
    // Lines are matched by uuid, not by product. With no match the same lines are simply published
    // again.
    std::erase_if(planned->items, [&](const UIVisitItem& item) { return item.uuid == line.uuid; });
    plannedDelivery.add(planned);
    plannedDeliveryErrors.add({});
}

void VisitsBloc::changeDeliveryNote(const QString& note)
{
    auto planned = plannedDelivery.valueOr(nullptr);
    if (!planned)
        return;
    planned->note = note;
    plannedDelivery.add(planned);
}

rx::Future<bool> VisitsBloc::upsertPlannedDelivery()
{
    auto planned = plannedDelivery.valueOr(nullptr);
    if (!planned)
        return rx::Future<bool>::ready(false);
    QPointer<VisitsBloc> self(this);
    auto refreshDays = [self]() {
        // Adding the same date again makes the listeners of outSelectedDate run as if the day had
        // just been chosen.
        if (self && self->outSelectedDate.hasValue())
            self->outSelectedDate.add(self->outSelectedDate.value());
    };
    // The mode picks the call: create sends the delivery itself, edit sends a pick order built
    // from it. Create refreshes the day after either kind of answer, edit only after a successful
    // one.
    if (planDeliveryMode == PlanDeliveryMode::create) {
        if (!backend_.planDelivery)
            return rx::Future<bool>::ready(false);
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

rx::Future<bool> VisitsBloc::discardNextDeliveryOrder()
{
    auto planned = plannedDelivery.valueOr(nullptr);
    if (!planned || !planned->pos) {
        Logger::instance().addToLog(QStringLiteral("discardNextDeliveryOrder there is no planned delivery with a point of sale"));
        return rx::Future<bool>::ready(false);
    }
    if (!backend_.upsertNextDeliveryOrder)
        return rx::Future<bool>::ready(false);
    // The delivery held here is neither changed nor republished, so a page showing it keeps the
    // same lines after the discard.
    return backend_.upsertNextDeliveryOrder(discardedDeliveryOrderOf(*planned));
}

} // namespace olp
