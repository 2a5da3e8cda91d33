/*
 * Collects the values the editors leave in one subject per field and sends them as a single
 * update. A subject without a value means the field was not edited, and that absence is carried
 * into the request. One flag admits a single update at a time. On success the shown visit takes
 * the answer, the edits are forgotten, the callbacks run and then the future resolves; a failure
 * leaves the edits in place. Completing a visit and resending an invoice share one helper, which
 * reloads the selected days after either outcome.
 */
#include "blocs/visits/VisitUpdateState.h"

#include <mutex>

#include "blocs/visits/VisitItemEditorRules.h"
#include "blocs/visits/VisitUpdateRules.h"
#include "models/UIRoute.h"
#include "models/UIVisit.h"
#include "utils/Logger.h"

namespace olp {

VisitUpdateState::VisitUpdateState(VisitUpdateBackend backend) : backend_(std::move(backend)) {}

void VisitUpdateState::beginVisitEdit(const UIVisit& visit)
{
    // Seeding gives all three subjects a value, so the next update carries all three amounts even
    // if the user touches one. A missing change or refund is seeded as 0 cents.
    editedChange_.add(editorSeedCents(visit.change.value_or(0)));
    editedRefunds_.add(editorSeedCents(visit.refunds.value_or(0)));
    editedCashless_.add(editorSeedCents(visit.totalCashlessSales));
}

void VisitUpdateState::editVisitChange(const QString& text)
{
    if (auto cents = parseDollarsToCents(text))
        editedChange_.add(*cents);
}

void VisitUpdateState::editVisitRefunds(const QString& text)
{
    if (auto cents = parseDollarsToCents(text))
        editedRefunds_.add(*cents);
}

void VisitUpdateState::editVisitCashless(const QString& text)
{
    if (auto cents = parseDollarsToCents(text))
        editedCashless_.add(*cents);
}

void VisitUpdateState::clearEditingData()
{
    editedCashBagNumber_.forget();
    editedTypeOfWork_.forget();
    editedMeter_.forget();
    editedCashless_.forget();
    editedRefunds_.forget();
    editedChange_.forget();
    editedRoute_.forget();
}

rx::Future<bool> VisitUpdateState::updateVisit(const UIVisit& visit)
{
    // A second call while one runs gets false at once and sends nothing; the edits stay for a
    // later call.
    if (updatingVisit_ || !backend_.updateVisit)
        return rx::Future<bool>::ready(false);
    VisitEditValues edits;
    edits.change = editedChange_.valueOrNull();
    edits.refunds = editedRefunds_.valueOrNull();
    edits.cashless = editedCashless_.valueOrNull();
    edits.meter = editedMeter_.valueOrNull();
    edits.typeOfWork = editedTypeOfWork_.valueOrNull();
    edits.cashBagNumber = editedCashBagNumber_.valueOrNull();
    // A null route, or one without an id, leaves routeId absent, so the request doesn't mention a
    // route.
    if (const auto route = editedRoute_.valueOr(nullptr); route && route->id)
        edits.routeId = *route->id;
    const visits::UpdateVisit request = buildUpdateVisit(visit, edits);

    // Raised before the call, so that a reply delivered during the call itself still ends with the
    // flag down.
    updatingVisit_ = true;
    rx::Promise<bool> done;
    // The reply may come after this object is gone, so the callbacks test this guard before they
    // touch any member.
    const auto self = guard_.watch(this);
    backend_.updateVisit(request).then(
        [self, done](const UpsertResponse<visits::Visit>& response) {
            // The future still resolves here, so a caller waiting on it is not left hanging.
            if (!self) {
                done.resolve(false);
                return;
            }
            self->updatingVisit_ = false;
            if (!response.success || !response.data) {
                done.resolve(false);
                return;
            }
            // The shown visit takes the answer at once; the bloc's lists follow.
            if (auto shown = self->backend_.shownVisit ? self->backend_.shownVisit() : nullptr) {
                const auto routesMap = self->backend_.routes.valueOr(nullptr);
                {
                    // The figures are written under the exclusive lock. The inner block releases
                    // it before shownVisitUpdated runs, because a callback taking the same lock on
                    // this thread could otherwise block.
                    const std::unique_lock writing(visitFiguresLock());
                    applyUpdatedVisit(*shown, *response.data, routesMap.get());
                }
                if (self->backend_.shownVisitUpdated)
                    self->backend_.shownVisitUpdated(shown);
            }
            // The edits go before the future resolves, so code continuing from a true result
            // doesn't find the old ones.
            self->clearEditingData();
            if (self->backend_.visitChanged)
                self->backend_.visitChanged();
            done.resolve(true);
        },
        [self, done](const rx::Error& e) {
            consolePrint(rx::errorMessage(e));
            if (self)
                self->updatingVisit_ = false;
            done.resolve(false);
        });
    return done.future();
}

rx::Future<bool> VisitUpdateState::visitAction(const std::function<rx::Future<UpsertResponse<NoData>>(int)>& call, int id)
{
    if (!call)
        return rx::Future<bool>::ready(false);
    rx::Promise<bool> done;
    const auto self = guard_.watch(this);
    // Runs before the result is resolved, on success and on error alike. It captures the guard, so
    // it does nothing once this object is gone.
    auto again = [self]() {
        if (self && self->backend_.reloadSelectedDays)
            self->backend_.reloadSelectedDays();
    };
    call(id).then(
        [again, done](const UpsertResponse<NoData>& response) {
            again();
            done.resolve(response.success);
        },
        [again, done](const rx::Error& e) {
            consolePrint(rx::errorMessage(e));
            again();
            done.resolve(false);
        });
    return done.future();
}

rx::Future<bool> VisitUpdateState::completeVisit(int visitId)
{
    return visitAction(backend_.completeVisit, visitId);
}

rx::Future<bool> VisitUpdateState::resendInvoice(int invoiceId)
{
    return visitAction(backend_.resendInvoice, invoiceId);
}

} // namespace olp
