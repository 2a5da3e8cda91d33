/*
 * Sends changes of a service call to the backend and brings the local state in line with the
 * answer. Each change sends the call's whole message through one helper that turns the outcome
 * into a bool; on success the call is published through the subject and the result waits for the
 * reload. The continuations hold their own copies of the subject and the steps, not a pointer to
 * the bloc, so an answer that arrives late does not touch the bloc itself.
 */
#include "blocs/maintenance/ServiceCallDetailsBloc.h"

#include "utils/Logger.h"

namespace olp {

ServiceCallDetailsBloc::ServiceCallDetailsBloc(rx::BehaviorSubject<UIServiceCallPtr> subject, ServiceCallDetailsSteps steps,
                                               QObject* parent)
    : QObject(parent), subject_(std::move(subject)), steps_(std::move(steps))
{
}

ServiceCallDetailsBloc::~ServiceCallDetailsBloc() = default;

// A refused upsert and a transport error both come out as false, so the callers have a single
// failure path.
rx::Future<bool> ServiceCallDetailsBloc::send(const service_calls::ServiceCall& message)
{
    if (!steps_.upsertServiceCall)
        return rx::Future<bool>::ready(false);
    rx::Promise<bool> done;
    steps_.upsertServiceCall(message).then([done](const UpsertResponse<NoData>& response) { done.resolve(response.success); },
                                           [done](const rx::Error&) { done.resolve(false); });
    return done.future();
}

namespace {

// Resolves once the calls have reloaded (a failed reload counts as done).
rx::Future<bool> reloadThen(const std::function<rx::Future<rx::Unit>()>& load, bool result)
{
    if (!load)
        return rx::Future<bool>::ready(result);
    rx::Promise<bool> done;
    load().then([done, result](const rx::Unit&) { done.resolve(result); }, [done, result](const rx::Error&) { done.resolve(result); });
    return done.future();
}

QDateTime nowWholeSeconds()
{
    // The milliseconds are dropped: 12:00:05.900 becomes 12:00:05, in local time.
    return QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch()).toLocalTime();
}

} // namespace

void ServiceCallDetailsBloc::updateMaintenance(const ServiceCallDetailsSteps& steps, const UIServiceCallPtr& call)
{
    UIEquipmentPtr piece;
    // An equipment id of 0 counts as no equipment: the current id is then cleared and the entry
    // carries no piece.
    if (call->equipment && call->equipment->id() != 0) {
        if (steps.setCurrentEquipmentId)
            steps.setCurrentEquipmentId(call->equipment->id());
        if (steps.uiEquipmentById)
            piece = steps.uiEquipmentById(call->equipment->id());
    } else if (steps.setCurrentEquipmentId) {
        steps.setCurrentEquipmentId(std::nullopt);
    }
    if (steps.inCurrentUiMaintenance)
        steps.inCurrentUiMaintenance(std::make_shared<UIMaintenance>(UIMaintenance::ofServiceCall(call, piece)));
}

rx::Future<bool> ServiceCallDetailsBloc::assignUser(const users::User& user)
{
    const auto call = subject_.valueOr(nullptr);
    if (!call)
        return rx::Future<bool>::ready(false);
    // The held call is changed before sending because the message is built from it. The old values
    // are kept for the failure branch, and whoever shares this pointer sees the new user before
    // the backend has answered.
    const auto previousUser = call->dispatchedTo;
    const auto previousTime = call->dispatchedAt;
    call->dispatchedTo = user;
    call->dispatchedAt = nowWholeSeconds();
    auto subject = subject_;
    auto steps = steps_;
    auto load = steps_.loadServiceCalls;
    return send(call->toGrpc()).map([subject, steps, call, previousUser, previousTime, load](bool ok) mutable {
        if (!ok) {
            call->dispatchedTo = previousUser;
            call->dispatchedAt = previousTime;
            return rx::Future<bool>::ready(false);
        }
        call->tag();
        updateMaintenance(steps, call);
        subject.add(call);
        return reloadThen(load, true);
    });
}

rx::Future<bool> ServiceCallDetailsBloc::unassignServiceCall(const UIServiceCallPtr& call)
{
    if (!call)
        return rx::Future<bool>::ready(false);
    // Only the message is changed here, with user id 0 for nobody. The call itself stays as it was
    // until the backend accepts, so a failure needs no rollback.
    auto message = call->toGrpc();
    message.set_dispatched_to(0);
    message.clear_dispatched_at();
    auto subject = subject_;
    auto steps = steps_;
    auto load = steps_.loadServiceCalls;
    return send(message).map([subject, steps, call, load](bool ok) mutable {
        if (!ok)
            return rx::Future<bool>::ready(false);
        call->dispatchedTo.reset();
        call->dispatchedAt.reset();
        call->tag();
        subject.add(call);
        updateMaintenance(steps, call);
        return reloadThen(load, true);
    });
}

rx::Future<bool> ServiceCallDetailsBloc::closeServiceCall(const UIServiceCallPtr& call)
{
    if (!call)
        return rx::Future<bool>::ready(false);
    consolePrint(QStringLiteral("going to close ") + call->uuid + QStringLiteral(" service call"));
    // The message is the given call's own, closed now.
    const QDateTime now = nowWholeSeconds();
    // Closing a copy leaves the given call open while the request runs; on success the call gets
    // the same time that was sent.
    UIServiceCall closed = *call;
    closed.closedAt = now;
    auto subject = subject_;
    auto steps = steps_;
    auto load = steps_.loadServiceCalls;
    return send(closed.toGrpc()).map([subject, steps, call, now, load](bool ok) mutable {
        if (!ok)
            return rx::Future<bool>::ready(false);
        call->closedAt = now;
        call->tag();
        subject.add(call);
        updateMaintenance(steps, call);
        return reloadThen(load, true);
    });
}

rx::Future<bool> ServiceCallDetailsBloc::changeDescriptionAndResolution(const QString& description, const QString& resolution)
{
    const auto call = subject_.valueOr(nullptr);
    if (!call)
        return rx::Future<bool>::ready(false);
    // Both texts are written into the held call before sending, so the failure branch has to
    // restore both.
    const auto previousProblem = call->problem;
    const auto previousResolution = call->resolution;
    call->problem = description;
    call->resolution = resolution;
    auto subject = subject_;
    auto steps = steps_;
    auto load = steps_.loadServiceCalls;
    return send(call->toGrpc()).map([subject, call, previousProblem, previousResolution, load](bool ok) mutable {
        if (!ok) {
            call->problem = previousProblem;
            call->resolution = previousResolution;
            return rx::Future<bool>::ready(false);
        }
        subject.add(call);
        return reloadThen(load, true);
    });
}

} // namespace olp
