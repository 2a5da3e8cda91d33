#pragma once

// What the tests of the visits family share: the caches of a fake visits backend, the visit
// and product messages they are filled with, and a visit's details page opened on a list
// entry whose full visit answers at once.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QSize>

#include "blocs/BlocProvider.h"
#include "blocs/visits/VisitsBloc.h"
#include "blocs/warehouses/PickOrdersBloc.h"
#include "clients/Caches.h"
#include "clients/StorageClient.h"
#include "models/UIVisit.h"
#include "pages/visits/VisitDetailsPage.h"
#include "support/TestPlatform.h"

namespace olp::test {

// The caches a visits bloc reads, each a subject the test fills or leaves empty.
struct FakeVisitCaches {
    MapCache<users::User> users;
    MapCache<locations::Location> locations;
    MapCache<routes::Route> routes;
    MapCache<customers::Customer> customers;
    ListCache<routes::OneDayOverride> overrides;
    ListCache<visits::Visit> defaultVisits;
    MapCache<products::Product> productsBySkuId;
    MapCache<products::ProductImage> productImages;

    // No products and no images (a catalogue given, but empty).
    void giveEmptyCatalogue()
    {
        productsBySkuId.add(std::make_shared<IdMap<products::Product>>());
        productImages.add(std::make_shared<IdMap<products::ProductImage>>());
    }

    // A backend on these caches; the test adds the calls it answers (a call left empty is
    // not made).
    VisitsBackend backend() const
    {
        VisitsBackend b;
        b.users = users;
        b.locationsBySkuLocationId = locations;
        b.routes = routes;
        b.customers = customers;
        b.oneDayOverrides = overrides;
        b.defaultVisits = defaultVisits;
        b.productsBySkuId = productsBySkuId;
        b.productImages = productImages;
        return b;
    }
};

// 4 March 2024, 14:05 in Chicago.
constexpr std::int64_t kVisitStartedAt = 1'709'496'300;

// A visit as the backend keeps it: its id and status, a uuid of 16 bytes of the id, service
// work, and its start and completion when given.
inline visits::Visit storedVisit(int id, const std::string& status, std::optional<std::int64_t> startedAt,
                                 std::optional<std::int64_t> completedAt = std::nullopt)
{
    visits::Visit v;
    v.set_id(id);
    v.set_status(status);
    v.mutable_uuid()->set_value(std::string(16, static_cast<char>(id)));
    if (startedAt)
        v.mutable_started_at()->set_seconds(*startedAt);
    if (completedAt)
        v.mutable_completed_at()->set_seconds(*completedAt);
    v.set_type_of_work_actual(std::string("service"));
    return v;
}

// Lines in slots A1, A2, ... with current counts from firstCurrent up.
inline void addVisitLines(visits::Visit& visit, int count, int firstCurrent = 5)
{
    for (int i = 0; i < count; ++i) {
        auto* item = visit.add_items();
        item->set_position("A" + std::to_string(i + 1));
        item->set_current(firstCurrent + i);
    }
}

// A product with its code and title.
inline std::shared_ptr<products::Product> productMessage(const char* code, const char* title)
{
    auto p = std::make_shared<products::Product>();
    p->set_code(code);
    p->set_title(title);
    return p;
}

// A visit's details page on a list entry of point of sale 31 ("VM-31", "Lobby"), or of a
// warehouse, on the test platform; the full visit answers at once, as do its location's
// visits (the full visit and, when given, an earlier one). The pick order of the entry is
// asked for and answers none.
struct VisitDetailsPageFixture {
    TestPlatformScope scope;
    FakeVisitCaches caches;
    std::shared_ptr<StorageClient> storage = std::make_shared<StorageClient>();
    visits::Visit full;
    std::optional<visits::Visit> earlier;
    std::unique_ptr<VisitsBloc> bloc;
    std::unique_ptr<PickOrdersBloc> pickOrders;

    std::unique_ptr<VisitDetailsPage> open(const visits::Visit& visit, std::optional<PosType> type, QSize window,
                                           std::optional<visits::Visit> earlierVisit = std::nullopt, bool warehouse = false)
    {
        full = visit;
        earlier = std::move(earlierVisit);
        if (!caches.productsBySkuId.hasValue())
            caches.productsBySkuId.add(std::make_shared<IdMap<products::Product>>());
        caches.productImages.add(std::make_shared<IdMap<products::ProductImage>>());
        VisitsBackend b = caches.backend();
        b.details.getVisitsBySkuId = [this](int, qint64) {
            std::vector<Shared<visits::Visit>> list{std::make_shared<visits::Visit>(full)};
            if (earlier)
                list.push_back(std::make_shared<visits::Visit>(*earlier));
            return rx::Future<std::optional<SharedList<visits::Visit>>>::ready(
                std::make_shared<const std::vector<Shared<visits::Visit>>>(std::move(list)));
        };
        b.details.loadFullVisitByUUid = [this](const QString&) { return rx::Future<std::optional<visits::Visit>>::ready(full); };
        bloc = std::make_unique<VisitsBloc>(b, storage);
        PickOrdersBackend pb;
        pb.loadFullPickOrders = [](const std::vector<int>&) {
            return rx::Future<std::optional<std::vector<pick_orders::PickOrder>>>::ready(std::nullopt);
        };
        pickOrders = std::make_unique<PickOrdersBloc>(pb);

        UIVisit::Sources sources;
        const auto catalogue = caches.productsBySkuId.value();
        sources.productsBySkuId = catalogue.get();
        auto entry = std::make_shared<UIVisit>(UIVisit::from(visit, sources));
        entry->posType = type;
        entry->posId = warehouse ? 0 : 31;
        entry->posCode = warehouse ? QStringLiteral("Unknown") : QStringLiteral("VM-31");
        entry->posTitle = QStringLiteral("Lobby");
        if (!visit.has_started_at())
            entry->isNew = true;
        bloc->details().inCurrentUIVisit(entry);
        pickOrders->getPickOrderForVisit(*entry);
        auto page = std::make_unique<VisitDetailsPage>(*bloc, *pickOrders, blocProvider().calendarSchedule(), entry);
        page->resize(window);
        page->show();
        return page;
    }
};

} // namespace olp::test
