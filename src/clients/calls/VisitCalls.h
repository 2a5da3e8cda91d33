#pragma once

#include <optional>
#include <vector>

#include <QDateTime>
#include <QStringList>

#include "clients/calls/CallFamily.h"

namespace olp {

struct PlannedDelivery;

// Visits: reading them for the pages, recording and changing them, and planning deliveries.
class VisitCalls {
public:
    // The visits the request asks for; an empty list after a failure.
    rx::Future<SharedList<visits::Visit>> loadVisits(const visits::ListVisitsRequest& request);
    // The same, telling a failure (none) from an empty answer.
    rx::Future<std::optional<SharedList<visits::Visit>>> loadVisitsOrNone(const visits::ListVisitsRequest& request);

    // ---- reads: none after a failure unless said otherwise; nothing reaches the error stream
    rx::Future<std::optional<visits::Visit>> loadFullVisitById(int visitId);
    rx::Future<std::optional<visits::Visit>> loadFullVisitByUUid(const QString& uuid);
    rx::Future<std::optional<SharedList<visits::Visit>>> loadFullVisitsById(const std::vector<int>& ids);
    rx::Future<std::optional<SharedList<visits::Visit>>> loadFullVisitsByUuid(const QStringList& uuids);
    // An empty list after a failure.
    rx::Future<SharedList<visits::Visit>> loadVisitsByIds(const std::vector<int>& ids);
    // The visits from local midnight of the first date to local midnight of the last one plus
    // 24 hours (the first one plus 24 hours for a single date); absent entries are skipped.
    // An empty list after any failure, no dates included.
    rx::Future<SharedList<visits::Visit>> loadVisitsOnDate(const std::vector<std::optional<QDateTime>>& dates);
    // The visits of one sku location within 100 days either side of time (seconds).
    rx::Future<std::optional<SharedList<visits::Visit>>> getVisitsBySkuId(int skuLocationId, qint64 time);

    // ---- writes: the upload flag is up while they run; a failure is pushed to the error
    // stream and gives a failed response carrying the gRPC error text
    // The first of the visits the backend answers with. The route id is sent only when given.
    rx::Future<UpsertResponse<visits::Visit>> pushVisit(const visits::PushVisit& visit, std::optional<int> routeId = std::nullopt);
    // The backend's updated visit.
    rx::Future<UpsertResponse<visits::Visit>> updateVisit(const visits::UpdateVisit& visit);
    rx::Future<UpsertResponse<visits::Visit>> updateVisitItems(const visits::UpdateVisitItemsRequest& request);
    rx::Future<UpsertResponse<visits::Visit>> updateDeliveryVisit(const visits::UpdateDeliveryVisitRequest& request);
    rx::Future<UpsertResponse<NoData>> voidVisit(int visitId, const QString& note);
    rx::Future<UpsertResponse<NoData>> completeVisit(int visitId);
    rx::Future<UpsertResponse<NoData>> resendInvoice(int invoiceId);
    // Creates the delivery visit, then reloads the one-day overrides around the planned day.
    rx::Future<UpsertResponse<NoData>> planDelivery(const PlannedDelivery& plannedDelivery);
};

} // namespace olp
