#pragma once

#include <functional>
#include <memory>

#include <QString>

#include "clients/Caches.h"
#include "clients/UpsertResponse.h"
#include "core/LifeGuard.h"
#include "core/rx/Future.h"
#include "core/rx/Subject.h"
#include "routes.pb.h"
#include "visits.pb.h"

// The update editors of a shown visit in the visits bloc: the values the amount, meter,
// type and route editors leave, one UpdateVisit of them, and the visit's two actions
// ("Complete Visit", "Resend Invoice"). The rules are in VisitUpdateRules.

namespace olp {

class UIRoute;
class UIVisit;

struct VisitUpdateBackend {
    std::function<rx::Future<UpsertResponse<visits::Visit>>(const visits::UpdateVisit&)> updateVisit;
    std::function<rx::Future<UpsertResponse<NoData>>(int visitId)> completeVisit;
    std::function<rx::Future<UpsertResponse<NoData>>(int invoiceId)> resendInvoice;
    // What it reads of its bloc and tells it: the routes (to name a new route), the visit the
    // details page shows (null: none), that this visit took the backend's answer, and the
    // reload of the chosen days.
    rx::ValueStream<SharedIdMap<routes::Route>> routes;
    std::function<std::shared_ptr<UIVisit>()> shownVisit;
    std::function<void(const std::shared_ptr<UIVisit>&)> shownVisitUpdated;
    std::function<void()> reloadSelectedDays;
    // Told once the backend has stored an update (the lists of the days follow quietly).
    std::function<void()> visitChanged;
};

class VisitUpdateState {
public:
    explicit VisitUpdateState(VisitUpdateBackend backend);
    VisitUpdateState(const VisitUpdateState&) = delete;
    VisitUpdateState& operator=(const VisitUpdateState&) = delete;

    // The edited values (change, refunds, cashless and meter in cents); no value: not edited.
    rx::ValueStream<int> editedChange() const { return editedChange_; }
    rx::ValueStream<int> editedRefunds() const { return editedRefunds_; }
    rx::ValueStream<int> editedCashless() const { return editedCashless_; }
    rx::ValueStream<int> editedMeter() const { return editedMeter_; }
    rx::ValueStream<QString> editedTypeOfWork() const { return editedTypeOfWork_; }
    rx::ValueStream<QString> editedCashBagNumber() const { return editedCashBagNumber_; }
    rx::ValueStream<std::shared_ptr<UIRoute>> editedRoute() const { return editedRoute_; }

    // An amounts editor opens: the visit's present change, refunds and cashless sales are
    // sent again unchanged unless edited.
    void beginVisitEdit(const UIVisit& visit);
    // Each amount field's whole text (text that is no amount keeps the last amount).
    void editVisitChange(const QString& text);
    void editVisitRefunds(const QString& text);
    void editVisitCashless(const QString& text);
    // What an editor left.
    void setEditedChange(int cents) { editedChange_.add(cents); }
    void setEditedRefunds(int cents) { editedRefunds_.add(cents); }
    void setEditedCashless(int cents) { editedCashless_.add(cents); }
    void setEditedMeter(int reading) { editedMeter_.add(reading); }
    void setEditedTypeOfWork(const QString& type) { editedTypeOfWork_.add(type); }
    void setEditedCashBagNumber(const QString& number) { editedCashBagNumber_.add(number); }
    void setEditedRoute(const std::shared_ptr<UIRoute>& route) { editedRoute_.add(route); }
    // Forgets every edited value (an editor was cancelled, or the update was stored).
    void clearEditingData();

    // One UpdateVisit of whatever was edited. True once the backend stored it: the shown
    // visit takes its answer and the edited values are forgotten. False keeps them for
    // another try (also while an update runs).
    rx::Future<bool> updateVisit(const UIVisit& visit);
    // "Complete Visit" and "Resend Invoice": true once the backend took the call. Either way
    // the chosen days are loaded again afterwards, so the lists show what it holds.
    rx::Future<bool> completeVisit(int visitId);
    rx::Future<bool> resendInvoice(int invoiceId);

private:
    rx::Future<bool> visitAction(const std::function<rx::Future<UpsertResponse<NoData>>(int)>& call, int id);

    VisitUpdateBackend backend_;
    LifeGuard guard_;
    bool updatingVisit_ = false;
    rx::BehaviorSubject<int> editedChange_;
    rx::BehaviorSubject<int> editedRefunds_;
    rx::BehaviorSubject<int> editedCashless_;
    rx::BehaviorSubject<int> editedMeter_;
    rx::BehaviorSubject<QString> editedTypeOfWork_;
    rx::BehaviorSubject<QString> editedCashBagNumber_;
    rx::BehaviorSubject<std::shared_ptr<UIRoute>> editedRoute_;
};

} // namespace olp
