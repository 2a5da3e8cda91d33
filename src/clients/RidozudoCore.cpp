#include "clients/RidozudoCore.h"

#include "clients/VevazizArar.h"

#include <google/protobuf/message.h>
#include <grpcpp/support/status.h>
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

RidozudoCore::RidozudoCore() = default;

rx::Future<CallMetadata> RidozudoCore::options() const
{
    return VevazizArar::instance().user().getIdToken().map([](const QString& token) {
        return CallMetadata{{"bearer", token.toStdString()}, {"grpc-accept-encoding", "gzip"}};
    });
}

void RidozudoCore::sendLog(const QString& text, const rx::Error& error) const
{
    if (error)
        logger().sendToSentry(error);
    logger().addToLog(text);
}

rx::Future<MessagePtr> RidozudoCore::callMessage(const char* service, const char* method,
                                                 std::shared_ptr<const google::protobuf::Message> request, MessagePtr response) const
{
    rx::Promise<MessagePtr> result;
    SessionCall call{service, method, std::move(request), std::move(response), result, session_};
    // Without a session nothing is sent: a bloc's load asked for before the sign-in (or
    // while a refused session waits to be closed) goes out when the session opens, and is
    // dropped with its session if that ends first; neither continuation runs till then.
    if (!VevazizArar::instance().sessionOpen()) {
        heldForSession_.push_back(std::move(call));
        return result.future();
    }
    sendSessionCall(std::move(call), false);
    return result.future();
}

void RidozudoCore::releaseHeldCalls() const
{
    auto held = std::move(heldForSession_);
    heldForSession_.clear();
    for (auto& call : held)
        if (call.session == session_)
            sendSessionCall(std::move(call), false);
}

void RidozudoCore::sendSessionCall(SessionCall call, bool again) const
{
    options().then(
        [this, call, again](const CallMetadata& metadata) mutable {
            if (call.session != session_)
                return;
            if (!VevazizArar::instance().sessionOpen()) {
                // The refresh before it found the session refused.
                call.result.reject(std::make_exception_ptr(sessionEndedError()));
                return;
            }
            grpcCallMessage(call.service, call.method, call.request, call.response, metadata)
                .then(
                    [this, call](const MessagePtr& answer) {
                        if (call.session != session_)
                            return;
                        noteAnswer();
                        call.result.resolve(answer);
                    },
                    [this, call, again](const rx::Error& error) {
                        if (call.session != session_)
                            return;
                        const auto g = GrpcError::from(error);
                        if (g)
                            noteFailure(g->code());
                        if (again || !g || g->code() != static_cast<int>(grpc::StatusCode::UNAUTHENTICATED)) {
                            call.result.reject(error);
                            return;
                        }
                        // Refused while its token looked valid: one refresh, then once more.
                        VevazizArar::instance().refreshAfterRefusal().then([this, call, error](bool open) {
                            if (call.session != session_)
                                return;
                            if (!open) {
                                call.result.reject(error);
                                return;
                            }
                            call.response->Clear();
                            sendSessionCall(call, true);
                        });
                    });
        },
        [call](const rx::Error& error) { call.result.reject(error); });
}

void RidozudoCore::noteAnswer() const
{
    lastAnswerAt_ = platform().clock().now();
    if (backendUnreachable_.value())
        backendUnreachable_.add(std::nullopt);
}

void RidozudoCore::noteFailure(int code) const
{
    // The path or the backend, not the request: the call did not get through.
    const bool unreachable = code == static_cast<int>(grpc::StatusCode::UNAVAILABLE) ||
                             code == static_cast<int>(grpc::StatusCode::DEADLINE_EXCEEDED) ||
                             code == static_cast<int>(grpc::StatusCode::RESOURCE_EXHAUSTED);
    if (unreachable && !backendUnreachable_.value())
        backendUnreachable_.add(lastAnswerAt_.isValid() ? lastAnswerAt_ : platform().clock().now());
    else if (!unreachable)
        noteAnswer(); // an answer, if a refusal: the backend is there
}

GrpcError RidozudoCore::sessionEndedError()
{
    return GrpcError(static_cast<int>(grpc::StatusCode::UNAUTHENTICATED), QStringLiteral("the session has ended"), QString());
}

rx::Future<rx::Unit> RidozudoCore::loadMessage(rx::Future<MessagePtr> call, LoadOk onOk, LoadFailure onFailure) const
{
    rx::Promise<rx::Unit> done;
    auto watch = std::make_shared<Stopwatch>();
    call.then(
        [done, watch, onOk](const MessagePtr& response) {
            try {
                onOk(*response, *watch);
                done.resolve(rx::Unit{});
            } catch (...) {
                done.reject(std::current_exception());
            }
        },
        [done, watch, onFailure](const rx::Error& error) {
            auto grpcError = GrpcError::from(error);
            if (!grpcError) {
                done.reject(error);
                return;
            }
            try {
                onFailure(*grpcError, *watch);
                done.resolve(rx::Unit{});
            } catch (...) {
                done.reject(std::current_exception());
            }
        });
    return done.future();
}

RidozudoCore::LoadTurn RidozudoCore::loadTurn(const std::string& request) const
{
    auto& [taken, started] = loadTurns_[request];
    if (!taken)
        taken = std::make_shared<std::uint64_t>(0);
    return LoadTurn{taken, ++started};
}

GrpcError RidozudoCore::grpcErrorOrRethrow(const rx::Error& error)
{
    if (auto g = GrpcError::from(error))
        return *g;
    std::rethrow_exception(error);
}

void RidozudoCore::forgetUnreachableForTests() const
{
    lastAnswerAt_ = QDateTime();
    if (backendUnreachable_.value())
        backendUnreachable_.add(std::nullopt);
}

void RidozudoCore::endSession(bool forgetCaches)
{
    ++session_;
    heldForSession_.clear();
    loadTurns_.clear();
    forgetUnreachableForTests();
    // Every cache that holds something is emptied, so that no page or bloc keeps showing
    // the data of the account that signed out. Forgetting (tests) leaves them never set.
    auto clearMap = [forgetCaches](auto& cache) {
        using Ptr = std::decay_t<decltype(cache.value())>;
        if (forgetCaches)
            cache.forget();
        else if (cache.hasValue())
            cache.add(Ptr(std::make_shared<typename Ptr::element_type>()));
    };
    forEachSessionSubject([&clearMap](auto& cache) { clearMap(cache); }, [](auto&) {});
    caches_.recentVisitsFailed.forget();
    if (forgetCaches) {
        caches_.account.forget();
        caches_.grpcReportModelsCache.forget();
    } else {
        if (account.hasValue())
            caches_.account.add(std::make_shared<accounts::Account>());
        if (grpcReportModelsCache.hasValue())
            caches_.grpcReportModelsCache.add(SharedList<reports::ReportModel>(std::make_shared<std::vector<Shared<reports::ReportModel>>>()));
    }
    // Then whoever listened during the session stops listening: a bloc or page that
    // outlives its session (kept by a widget, say) neither follows the next account's
    // caches nor asks for its visits. Listeners of the next session attach afresh.
    forEachSessionSubject([](auto& cache) { cache.endListeners(); }, [](auto& subject) { subject.endListeners(); });
}

} // namespace olp
