// The visits bloc's update editors: the edit subjects and one UpdateVisit of them.

#include "blocs/VisitsBloc.h"

#include <QPointer>

#include "blocs/visits/VisitItemEditing.h"
#include "blocs/visits/VisitUpdateRules.h"
#include "models/UIRoute.h"
#include "utils/Logger.h"

namespace olp {

void VisitsBloc::editVisitChange(const QString& text) const
{
    if (auto cents = parseDollarsToCents(text))
        editedChange.add(*cents);
}

void VisitsBloc::editVisitRefunds(const QString& text) const
{
    if (auto cents = parseDollarsToCents(text))
        editedRefunds.add(*cents);
}

void VisitsBloc::editVisitCashless(const QString& text) const
{
    if (auto cents = parseDollarsToCents(text))
        editedCashless.add(*cents);
}

void VisitsBloc::clearEditingData() const
{
    editedCashBagNumber.forget();
    editedTypeOfWork.forget();
    editedMeter.forget();
    editedCashless.forget();
    editedRefunds.forget();
    editedChange.forget();
    editedRoute.forget();
}

rx::Future<bool> VisitsBloc::updateVisit(const UIVisit& visit)
{
    if (updatingVisit_ || !backend_.updateVisit)
        return rx::Future<bool>::ready(false);
    VisitEditValues edits;
    edits.change = editedChange.valueOrNull();
    edits.refunds = editedRefunds.valueOrNull();
    edits.cashless = editedCashless.valueOrNull();
    edits.meter = editedMeter.valueOrNull();
    edits.typeOfWork = editedTypeOfWork.valueOrNull();
    edits.cashBagNumber = editedCashBagNumber.valueOrNull();
    if (const auto route = editedRoute.valueOr(nullptr); route && route->id)
        edits.routeId = *route->id;
    const visits::UpdateVisit request = buildUpdateVisit(visit, edits);

    updatingVisit_ = true;
    rx::Promise<bool> done;
    QPointer<VisitsBloc> self(this);
    backend_.updateVisit(request).then(
        [self, done](const UpsertResponse<visits::Visit>& response) {
            if (!self) {
                done.resolve(false);
                return;
            }
            self->updatingVisit_ = false;
            if (!response.success || !response.data) {
                done.resolve(false);
                return;
            }
            // The shown visit takes the answer at once; the operations list follows.
            if (auto shown = self->details_->currentCachedUIVisit()) {
                const auto routesMap = self->routes.valueOr(nullptr);
                applyUpdatedVisit(*shown, *response.data, routesMap.get());
                if (const auto list = self->visitsFilteredByCriteria.valueOr(nullptr)) {
                    for (const auto& listed : *list)
                        if (listed && listed.get() != shown.get() && listed->uuid == shown->uuid)
                            takeOverUpdatedFigures(*listed, *shown);
                    self->visitsFilteredByCriteria.add(list);
                }
                self->details_->republishCachedVisit();
            }
            self->clearEditingData();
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

namespace {

// One call of a visit's action; afterwards the selected dates go in again.
rx::Future<bool> visitActionCall(VisitsBloc* bloc, const std::function<rx::Future<UpsertResponse<NoData>>(int)>& call, int id)
{
    if (!call)
        return rx::Future<bool>::ready(false);
    rx::Promise<bool> done;
    QPointer<VisitsBloc> self(bloc);
    auto again = [self]() {
        if (self && self->outSelectedDate.hasValue())
            self->outSelectedDate.add(self->outSelectedDate.value());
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

} // namespace

rx::Future<bool> VisitsBloc::completeVisit(int visitId)
{
    return visitActionCall(this, backend_.completeVisit, visitId);
}

rx::Future<bool> VisitsBloc::resendInvoice(int invoiceId)
{
    return visitActionCall(this, backend_.resendInvoice, invoiceId);
}

} // namespace olp
