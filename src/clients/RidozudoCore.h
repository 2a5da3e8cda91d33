#pragma once

#include <functional>
#include <optional>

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
    // ---- caches (each a replaying subject without a first value) ---------------------
    const rx::PublishSubject<CurrentUser> currentUser;
    const MapCache<users::User> users;
    const MapCache<locations::Location> locationsBySkuLocationId;
    const MapCache<locations::Location> locationsByPosId;
    const MapCache<customers::Customer> customers;
    const MapCache<routes::Route> routes;
    const ListCache<routes::ScheduleRange> scheduleRanges;
    const MapCache<products::Product> products;
    const MapCache<vendors::Product> vendorProducts;
    const MapCache<products::Product> productsBySkuId;
    const MapCache<products::ProductFamily> productFamilies;
    const MapCache<products::ProductImage> productImages;
    const rx::BehaviorSubject<QDate> pickOrderDate;
    const MapCache<vendors::Vendor> vendors;
    const MapCache<vendors::Receipt> receipts;
    const MapCache<vendors::PurchaseOrder> purchaseOrders;
    const MapCache<taxes::TaxArea> taxAreas;
    const ListCache<taxes::Tax> unassignedTaxesCache;
    const MapCache<commissions_subsidies::CommissionSubsidy> commissionsSubsidies;
    const ListCache<reports::FilterPreset> grpcPresetsCache;
    const ListCache<accounts::ReasonCode> reasonCodes;
    const rx::BehaviorSubject<Shared<accounts::Account>> account;
    const rx::BehaviorSubject<bool> visitsRefresh;
    const MapCache<equipment::Equipment> equipment;
    const rx::BehaviorSubject<std::shared_ptr<const OneDayOverridesByDate>> oneDayOverridesByDate;
    // None after a failed load ("absent value").
    const rx::BehaviorSubject<std::optional<SharedList<reports::ReportModel>>> grpcReportModelsCache;
    const ListCache<service_calls::ServiceCall> serviceCalls;
    const MapCache<service_calls::HistoryRecords> serviceCallsHistory;
    const ListCache<accounts::AuditLog> auditLogs;
    const ListCache<products::MergeCandidate> mergeCandidates;
    const ListCache<locations::InventoryTransfer> warehouseTransfers;

    const ListCache<taxes::Tax>& unassignedTaxes() const { return unassignedTaxesCache; }
    const ListCache<reports::FilterPreset>& grpcPresets() const { return grpcPresetsCache; }
    const rx::BehaviorSubject<std::optional<SharedList<reports::ReportModel>>>& grpcReportModels() const
    {
        return grpcReportModelsCache;
    }

    // ---- upload flag and error streams -------------------------------------------------
    // True when a write starts, false when it ends; nothing replayed to late listeners.
    const rx::PublishSubject<bool>& isUploading() const { return isUploading_; }
    // The latest value sent on isUploading (false before the first), for a listener that
    // starts while a write runs.
    bool isUploadingNow() const { return uploadingNow_; }
    void setUploadingStatus(bool uploading) const
    {
        uploadingNow_ = uploading;
        isUploading_.add(uploading);
    }
    // One text per failed write; one listener (the root window), earlier texts kept for it.
    const rx::StreamController<QString>& uploadingError() const { return uploadingError_; }
    // The errors of the collapsible "Uploading Error" dialog; one listener.
    const rx::StreamController<GrpcError>& collapsedUploadingError() const { return collapsedUploadingError_; }
    void pushUploadingError(const QString& text) const { uploadingError_.add(text); }

    // ---- the call frame ----------------------------------------------------------------
    // The session call options: "bearer" with the session token (refreshed first when it
    // has expired) and "grpc-accept-encoding" with "gzip".
    rx::Future<CallMetadata> options() const;

    // One session call on the shared channel. Answers that arrive after the session ended
    // (sign-out) are dropped: neither continuation runs. Without a session (before the
    // sign-in, after the sign-out) the call is not sent and is dropped the same way.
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
    template <class Service, class Req, class Resp, class OnOk, class OnFailure>
    rx::Future<rx::Unit> load(const Rpc<Service, Req, Resp>& rpc, Req request, OnOk onOk, OnFailure onFailure) const
    {
        return loadMessage(
            callMessage(rpc, std::move(request)),
            [onOk = std::move(onOk)](google::protobuf::Message& m, const Stopwatch& w) { onOk(static_cast<Resp&>(m), w); },
            std::move(onFailure));
    }

    // Logs a line of the backend client ("[Network] ..."); with an error, the crash hook first.
    void sendLog(const QString& text, const rx::Error& error = {}) const;
    // The gRPC error an error event carries; other faults are thrown on to the caller.
    static GrpcError grpcErrorOrRethrow(const rx::Error& error);

    // The session number; it changes when the session ends.
    quint64 session() const { return session_; }

protected:
    RidozudoCore();
    // Drops every cache's content and every answer still on its way (sign-out), then ends
    // every subscription to the caches and the visits refresh made during the session.
    void endSession(bool forgetCaches = false);

    quint64 session_ = 1;

private:
    // Calls onCache for every cache that endSession empties, then onOther for the other
    // subjects a session's listeners follow (the account, the report models, the visits
    // refresh signal).
    template <class OnCache, class OnOther>
    void forEachSessionSubject(OnCache onCache, OnOther onOther) const
    {
        onCache(users);
        onCache(locationsBySkuLocationId);
        onCache(locationsByPosId);
        onCache(customers);
        onCache(routes);
        onCache(scheduleRanges);
        onCache(products);
        onCache(vendorProducts);
        onCache(productsBySkuId);
        onCache(productFamilies);
        onCache(productImages);
        onCache(vendors);
        onCache(receipts);
        onCache(purchaseOrders);
        onCache(taxAreas);
        onCache(unassignedTaxesCache);
        onCache(commissionsSubsidies);
        onCache(grpcPresetsCache);
        onCache(reasonCodes);
        onCache(equipment);
        onCache(oneDayOverridesByDate);
        onCache(serviceCalls);
        onCache(serviceCallsHistory);
        onCache(auditLogs);
        onCache(mergeCandidates);
        onCache(warehouseTransfers);
        onOther(account);
        onOther(grpcReportModelsCache);
        onOther(visitsRefresh);
    }

    rx::PublishSubject<bool> isUploading_;
    mutable bool uploadingNow_ = false;
    rx::StreamController<QString> uploadingError_;
    rx::StreamController<GrpcError> collapsedUploadingError_;

    friend class Ridozudo;
};

} // namespace olp
