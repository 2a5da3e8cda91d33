#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

#include "accounts.pb.h"
#include "clients/Caches.h"
#include "clients/CurrentUser.h"
#include "clients/GrpcCall.h"
#include "clients/GrpcError.h"
#include "clients/UpsertResponse.h"
#include "clients/ZizidGrpcChannel.h"
#include "commissions_subsidies.pb.h"
#include "core/rx/Subject.h"
#include "customers.pb.h"
#include "equipment.pb.h"
#include "locations.pb.h"
#include "products.pb.h"
#include "reports.pb.h"
#include "routes.pb.h"
#include "service_calls.pb.h"
#include "taxes.pb.h"
#include "users.pb.h"
#include "vendors.pb.h"
#include "visits.pb.h"

namespace olp {

using OneDayOverridesByDate = OrderedMap<qint64, std::vector<Shared<routes::OneDayOverride>>>;

// The backend client's state and the frame every call follows: the caches, the upload
// flag, the two error streams and the session call options. The calls themselves are
// grouped by family (clients/calls/) and joined in Ridozudo.
class RidozudoCore : public QObject {
    Q_OBJECT
public:
    // The caches themselves, each a replaying subject without a first value (the current user
    // a broadcast one). Only the client writes them (its call families through clientCaches(),
    // clients/calls/CallFamily.h); everyone else reads the views below, and tests fill them
    // through cachesForTests().
    struct Caches {
        rx::PublishSubject<CurrentUser> currentUser;
        MapCache<users::User> users;
        MapCache<locations::Location> locationsBySkuLocationId;
        MapCache<locations::Location> locationsByPosId;
        MapCache<customers::Customer> customers;
        MapCache<routes::Route> routes;
        ListCache<routes::ScheduleRange> scheduleRanges;
        MapCache<products::Product> products;
        MapCache<vendors::Product> vendorProducts;
        MapCache<products::Product> productsBySkuId;
        MapCache<products::ProductFamily> productFamilies;
        MapCache<products::ProductImage> productImages;
        rx::BehaviorSubject<QDate> pickOrderDate;
        MapCache<vendors::Vendor> vendors;
        MapCache<vendors::Receipt> receipts;
        MapCache<vendors::PurchaseOrder> purchaseOrders;
        MapCache<taxes::TaxArea> taxAreas;
        ListCache<taxes::Tax> unassignedTaxesCache;
        MapCache<commissions_subsidies::CommissionSubsidy> commissionsSubsidies;
        ListCache<reports::FilterPreset> grpcPresetsCache;
        ListCache<accounts::ReasonCode> reasonCodes;
        rx::BehaviorSubject<Shared<accounts::Account>> account;
        rx::BehaviorSubject<bool> visitsRefresh;
        // True while the latest load of the recent visits failed.
        rx::BehaviorSubject<bool> recentVisitsFailed;
        MapCache<equipment::Equipment> equipment;
        rx::BehaviorSubject<std::shared_ptr<const OneDayOverridesByDate>> oneDayOverridesByDate;
        rx::BehaviorSubject<std::optional<SharedList<reports::ReportModel>>> grpcReportModelsCache;
        ListCache<service_calls::ServiceCall> serviceCalls;
        MapCache<service_calls::HistoryRecords> serviceCallsHistory;
        ListCache<accounts::AuditLog> auditLogs;
        ListCache<products::MergeCandidate> mergeCandidates;
        ListCache<locations::InventoryTransfer> warehouseTransfers;
    };

private:
    Caches caches_;

public:
    // ---- caches, read-only (each replays its latest value) -----------------------------
    const rx::Stream<CurrentUser> currentUser{caches_.currentUser};
    const rx::ValueStream<SharedIdMap<users::User>> users{caches_.users};
    const rx::ValueStream<SharedIdMap<locations::Location>> locationsBySkuLocationId{caches_.locationsBySkuLocationId};
    const rx::ValueStream<SharedIdMap<locations::Location>> locationsByPosId{caches_.locationsByPosId};
    const rx::ValueStream<SharedIdMap<customers::Customer>> customers{caches_.customers};
    const rx::ValueStream<SharedIdMap<routes::Route>> routes{caches_.routes};
    const rx::ValueStream<SharedList<routes::ScheduleRange>> scheduleRanges{caches_.scheduleRanges};
    const rx::ValueStream<SharedIdMap<products::Product>> products{caches_.products};
    const rx::ValueStream<SharedIdMap<vendors::Product>> vendorProducts{caches_.vendorProducts};
    const rx::ValueStream<SharedIdMap<products::Product>> productsBySkuId{caches_.productsBySkuId};
    const rx::ValueStream<SharedIdMap<products::ProductFamily>> productFamilies{caches_.productFamilies};
    const rx::ValueStream<SharedIdMap<products::ProductImage>> productImages{caches_.productImages};
    const rx::ValueStream<QDate> pickOrderDate{caches_.pickOrderDate};
    const rx::ValueStream<SharedIdMap<vendors::Vendor>> vendors{caches_.vendors};
    const rx::ValueStream<SharedIdMap<vendors::Receipt>> receipts{caches_.receipts};
    const rx::ValueStream<SharedIdMap<vendors::PurchaseOrder>> purchaseOrders{caches_.purchaseOrders};
    const rx::ValueStream<SharedIdMap<taxes::TaxArea>> taxAreas{caches_.taxAreas};
    const rx::ValueStream<SharedList<taxes::Tax>> unassignedTaxesCache{caches_.unassignedTaxesCache};
    const rx::ValueStream<SharedIdMap<commissions_subsidies::CommissionSubsidy>> commissionsSubsidies{caches_.commissionsSubsidies};
    const rx::ValueStream<SharedList<reports::FilterPreset>> grpcPresetsCache{caches_.grpcPresetsCache};
    const rx::ValueStream<SharedList<accounts::ReasonCode>> reasonCodes{caches_.reasonCodes};
    const rx::ValueStream<Shared<accounts::Account>> account{caches_.account};
    const rx::ValueStream<bool> visitsRefresh{caches_.visitsRefresh};
    const rx::ValueStream<bool> recentVisitsFailed{caches_.recentVisitsFailed};
    const rx::ValueStream<SharedIdMap<equipment::Equipment>> equipment{caches_.equipment};
    const rx::ValueStream<std::shared_ptr<const OneDayOverridesByDate>> oneDayOverridesByDate{caches_.oneDayOverridesByDate};
    // None after a failed load ("absent value").
    const rx::ValueStream<std::optional<SharedList<reports::ReportModel>>> grpcReportModelsCache{caches_.grpcReportModelsCache};
    const rx::ValueStream<SharedList<service_calls::ServiceCall>> serviceCalls{caches_.serviceCalls};
    const rx::ValueStream<SharedIdMap<service_calls::HistoryRecords>> serviceCallsHistory{caches_.serviceCallsHistory};
    const rx::ValueStream<SharedList<accounts::AuditLog>> auditLogs{caches_.auditLogs};
    const rx::ValueStream<SharedList<products::MergeCandidate>> mergeCandidates{caches_.mergeCandidates};
    const rx::ValueStream<SharedList<locations::InventoryTransfer>> warehouseTransfers{caches_.warehouseTransfers};

    // The signed-in session as the sign-in passes it on, or its error, for the session's
    // listeners; the loads start from it.
    void inCurrentUser(const CurrentUser& user) { caches_.currentUser.add(user); }
    void inCurrentUserError(const rx::Error& error) { caches_.currentUser.addError(error); }
    // The day whose pick orders the pick-order pages show.
    void setPickOrderDate(const QDate& day) { caches_.pickOrderDate.add(day); }

    // Tests only: the caches to fill or forget.
    Caches& cachesForTests() { return caches_; }

    const rx::ValueStream<SharedList<taxes::Tax>>& unassignedTaxes() const { return unassignedTaxesCache; }
    const rx::ValueStream<SharedList<reports::FilterPreset>>& grpcPresets() const { return grpcPresetsCache; }
    const rx::ValueStream<std::optional<SharedList<reports::ReportModel>>>& grpcReportModels() const
    {
        return grpcReportModelsCache;
    }

    // ---- upload flag and error streams -------------------------------------------------
    // True when a write starts, false when it ends; nothing replayed to late listeners.
    const rx::Stream<bool>& isUploading() const { return isUploading_; }
    // The latest value sent on isUploading (false before the first), for a listener that
    // starts while a write runs.
    bool isUploadingNow() const { return uploadingNow_; }
    void setUploadingStatus(bool uploading)
    {
        uploadingNow_ = uploading;
        isUploading_.add(uploading);
    }
    // One text per failed write; one listener (the root window), earlier texts kept for it.
    const rx::Stream<QString>& uploadingError() const { return uploadingError_; }
    // The errors of the collapsible "Uploading Error" dialog; one listener.
    const rx::Stream<GrpcError>& collapsedUploadingError() const { return collapsedUploadingError_; }
    void pushUploadingError(const QString& text) { uploadingError_.add(text); }
    void pushCollapsedUploadingError(const GrpcError& error) { collapsedUploadingError_.add(error); }

    // ---- whether the backend answers ------------------------------------------------
    // None while the backend answers; once a call could not reach it (UNAVAILABLE,
    // DEADLINE_EXCEEDED, RESOURCE_EXHAUSTED), the time of the last answer that came, so
    // that a page can say how old what it shows is. Back to none with the next answer, and
    // at the end of the session.
    const rx::ValueStream<std::optional<QDateTime>>& backendUnreachable() const { return backendUnreachableStream_; }
    // Tests: the backend counts as reachable again, as at the start of a session.
    void forgetUnreachableForTests() const;

    // ---- the call frame ----------------------------------------------------------------
    // The session call options: "bearer" with the session token (refreshed first when it
    // has expired) and "grpc-accept-encoding" with "gzip".
    rx::Future<CallMetadata> options() const;

    // One session call on the shared channel. Answers that arrive after the session ended
    // (sign-out) are dropped: neither continuation runs. Without a session (before the
    // sign-in, after the sign-out) the call waits and goes out when the session opens
    // (releaseHeldCalls), or is dropped the same way when its session ends first.
    rx::Future<MessagePtr> callMessage(const char* service, const char* method, std::shared_ptr<const google::protobuf::Message> request,
                                       MessagePtr response) const;
    template <class Service, class Req, class Resp>
    rx::Future<MessagePtr> callMessage(const Rpc<Service, Req, Resp>& rpc, Req request) const
    {
        auto [req, resp] = callMessages(rpc, std::move(request));
        return callMessage(rpc.service, rpc.method, std::move(req), std::move(resp));
    }
    template <class Service, class Req, class Resp>
    rx::Future<std::shared_ptr<Resp>> call(const Rpc<Service, Req, Resp>& rpc, Req request) const
    {
        return callMessage(rpc, std::move(request)).map([](const MessagePtr& m) { return std::static_pointer_cast<Resp>(m); });
    }

    // The frame of a load: the call, then onOk(response, stopwatch) or, for a gRPC error,
    // onFailure(error, stopwatch). The future completes after either; another fault fails it.
    using LoadOk = std::function<void(google::protobuf::Message&, const Stopwatch&)>;
    using LoadFailure = std::function<void(const GrpcError&, const Stopwatch&)>;
    rx::Future<rx::Unit> loadMessage(rx::Future<MessagePtr> call, LoadOk onOk, LoadFailure onFailure) const;
    // Of two loads of the same request whose answers cross, the older answer, arriving after
    // the newer was taken, is dropped (its future completes all the same): a list reloaded
    // twice never ends with the older of the two.
    template <class Service, class Req, class Resp, class OnOk, class OnFailure>
    rx::Future<rx::Unit> load(const Rpc<Service, Req, Resp>& rpc, Req request, OnOk onOk, OnFailure onFailure) const
    {
        LoadTurn turn = loadTurn(std::string(rpc.service) + '/' + rpc.method + '\n' + request.SerializeAsString());
        return loadMessage(
            callMessage(rpc, std::move(request)),
            [onOk = std::move(onOk), turn](google::protobuf::Message& m, const Stopwatch& w) {
                if (turn.take())
                    onOk(static_cast<Resp&>(m), w);
            },
            std::move(onFailure));
    }

    // Logs a line of the backend client ("[Network] ..."); with an error, the crash hook first.
    void sendLog(const QString& text, const rx::Error& error = {}) const;
    // The gRPC error an error event carries; other faults are thrown on to the caller.
    static GrpcError grpcErrorOrRethrow(const rx::Error& error);

    // The session number; it changes when the session ends.
    quint64 session() const { return session_; }

    // The error of a call that could not go out because the backend refused the session.
    static GrpcError sessionEndedError();

protected:
    // Sends the calls that waited for the session, now that it is open.
    void releaseHeldCalls() const;

public:

protected:
    RidozudoCore();

private:
    // One session call with what it needs to be sent once more.
    struct SessionCall {
        const char* service;
        const char* method;
        std::shared_ptr<const google::protobuf::Message> request;
        MessagePtr response;
        rx::Promise<MessagePtr> result;
        quint64 session;
    };
    // Sends it with the session's options; a first refusal of a token that looked valid
    // refreshes the session and sends it `again`, once.
    void sendSessionCall(SessionCall call, bool again) const;
    mutable std::vector<SessionCall> heldForSession_;
    // The loads of one request in the order they were started, and the latest taken.
    struct LoadTurn {
        std::shared_ptr<std::uint64_t> taken;
        std::uint64_t number = 0;
        // Whether this answer is newer than every one taken before it (and now the latest).
        bool take() const
        {
            if (*taken >= number)
                return false;
            *taken = number;
            return true;
        }
    };
    LoadTurn loadTurn(const std::string& request) const;
    mutable std::unordered_map<std::string, std::pair<std::shared_ptr<std::uint64_t>, std::uint64_t>> loadTurns_;

protected:
    // Drops every cache's content and every answer still on its way (sign-out), then ends
    // every subscription to the caches and the visits refresh made during the session.
    void endSession(bool forgetCaches = false);

    quint64 session_ = 1;

private:
    // Calls onCache for every cache that endSession empties, then onOther for the other
    // subjects a session's listeners follow (the account, the report models, the visits
    // refresh signal).
    template <class OnCache, class OnOther>
    void forEachSessionSubject(OnCache onCache, OnOther onOther)
    {
        onCache(caches_.users);
        onCache(caches_.locationsBySkuLocationId);
        onCache(caches_.locationsByPosId);
        onCache(caches_.customers);
        onCache(caches_.routes);
        onCache(caches_.scheduleRanges);
        onCache(caches_.products);
        onCache(caches_.vendorProducts);
        onCache(caches_.productsBySkuId);
        onCache(caches_.productFamilies);
        onCache(caches_.productImages);
        onCache(caches_.vendors);
        onCache(caches_.receipts);
        onCache(caches_.purchaseOrders);
        onCache(caches_.taxAreas);
        onCache(caches_.unassignedTaxesCache);
        onCache(caches_.commissionsSubsidies);
        onCache(caches_.grpcPresetsCache);
        onCache(caches_.reasonCodes);
        onCache(caches_.equipment);
        onCache(caches_.oneDayOverridesByDate);
        onCache(caches_.serviceCalls);
        onCache(caches_.serviceCallsHistory);
        onCache(caches_.auditLogs);
        onCache(caches_.mergeCandidates);
        onCache(caches_.warehouseTransfers);
        onOther(caches_.account);
        onOther(caches_.grpcReportModelsCache);
        onOther(caches_.visitsRefresh);
        onOther(caches_.recentVisitsFailed);
    }

    rx::PublishSubject<bool> isUploading_;
    bool uploadingNow_ = false;
    // What the calls' outcomes tell of the path to the backend.
    void noteAnswer() const;
    void noteFailure(int code) const;
    mutable QDateTime lastAnswerAt_;
    mutable rx::BehaviorSubject<std::optional<QDateTime>> backendUnreachable_ =
        rx::BehaviorSubject<std::optional<QDateTime>>::seeded(std::nullopt);
    const rx::ValueStream<std::optional<QDateTime>> backendUnreachableStream_{backendUnreachable_};
    rx::StreamController<QString> uploadingError_;
    rx::StreamController<GrpcError> collapsedUploadingError_;

    friend class Ridozudo;
    friend Caches& clientCaches();
};

} // namespace olp
