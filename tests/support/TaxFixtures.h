/*
 * Builds tax view models and protobuf messages for tests of the taxes bloc, and stands in for the
 * bloc's backend. A test hands the bloc the callbacks from backend(), feeds it areas through
 * publishAreas and then reads the recorded calls. Streams and callbacks work on the fake's own
 * members, so one object both drives the bloc and keeps what it did. A source can include this
 * header or TaxesFixtures.h but not both, as they define the same names in one namespace.
 */
#pragma once

// What the taxes family's tests share: view-model and message builders and a backend that
// records the calls and answers as told.

#include <memory>
#include <vector>

#include "blocs/taxes/TaxesBloc.h"
#include "core/rx/Future.h"
#include "models/UIPos.h"
#include "models/UITax.h"

namespace olp::test {

inline UITaxPtr makeTax(int id, const QString& code, const QString& description = {})
{
    auto t = std::make_shared<UITax>();
    t->id = id;
    t->code = code;
    t->description = description;
    return t;
}

inline UITaxAreaPtr makeArea(int id, const QString& code, const QString& state, const QString& county = {},
                             const QString& city = {}, UITaxList taxes = {})
{
    auto a = std::make_shared<UITaxArea>();
    a->id = id;
    a->code = code;
    a->state = state;
    a->county = county;
    a->city = city;
    // The level is worked out from county and city, so the builder gives none at odds with the
    // names passed.
    a->taxType = taxrules::levelOf(county, city);
    a->taxes = std::move(taxes);
    return a;
}

// The rate is text, as the view model holds it; without a family, productFamily stays unset.
inline UITaxItemPtr makeRule(const QString& saleType, const QString& itemType, const QString& rate,
                             std::optional<products::ProductFamily> family = std::nullopt,
                             const QString& ruleType = QStringLiteral("Percentage"))
{
    auto r = std::make_shared<UITaxItem>();
    r->saleType = saleType;
    r->itemType = itemType;
    r->rate = rate;
    r->productFamily = std::move(family);
    r->taxType = ruleType;
    return r;
}

inline products::ProductFamily makeFamily(int id, const std::string& name)
{
    products::ProductFamily f;
    f.set_id(id);
    f.set_name(name);
    return f;
}

inline std::shared_ptr<UIPos> makeTaxPos(int id, UITaxAreaPtr area = nullptr)
{
    auto p = std::make_shared<UIPos>();
    p->id = id;
    p->taxArea = std::move(area);
    return p;
}

inline taxes::TaxArea areaMessage(int id, const std::string& code, const std::string& state, bool active = true)
{
    taxes::TaxArea a;
    a.set_id(id);
    a.set_code(code);
    a.set_state(state);
    a.set_active(active);
    return a;
}

// The calls the bloc made, and what the fake answers.
struct FakeTaxesBackend {
    rx::BehaviorSubject<SharedIdMap<taxes::TaxArea>> areas;
    rx::BehaviorSubject<SharedList<taxes::Tax>> unassigned;
    std::vector<std::vector<taxes::TaxArea>> upserts;
    std::vector<std::pair<std::vector<int>, std::vector<int>>> archives;
    std::vector<std::vector<locations::PointOfSale>> posUpserts;
    int loads = 0;
    // Read when a call arrives, so a test can flip it between two calls; loadTaxes ignores it.
    bool succeed = true;

    // Each call publishes a whole new map: an area left out of the list is gone from the new
    // value, and an empty list gives an empty map, not null.
    void publishAreas(const std::vector<taxes::TaxArea>& list)
    {
        auto map = std::make_shared<IdMap<taxes::TaxArea>>();
        for (const auto& a : list)
            map->insert(a.id(), std::make_shared<const taxes::TaxArea>(a));
        areas.add(map);
    }

    // The callbacks capture this, so the fake must stay alive and in place while they may be
    // called. Calls are recorded before the answer is made, so those answered false are listed
    // too.
    TaxesBackend backend()
    {
        TaxesBackend b;
        b.taxAreas = areas.stream();
        b.unassignedTaxes = unassigned.stream();
        b.upsertTaxes = [this](const std::vector<taxes::TaxArea>& a) {
            upserts.push_back(a);
            return rx::Future<bool>::ready(succeed);
        };
        b.archiveTaxes = [this](const std::vector<int>& a, const std::vector<int>& t) {
            archives.emplace_back(a, t);
            return rx::Future<bool>::ready(succeed);
        };
        b.loadTaxes = [this]() {
            ++loads;
            return rx::Future<rx::Unit>::ready(rx::Unit());
        };
        b.upsertPoses = [this](const std::vector<locations::PointOfSale>& p) {
            posUpserts.push_back(p);
            return rx::Future<bool>::ready(succeed);
        };
        return b;
    }
};

} // namespace olp::test
