/*
 * Gives tests of the taxes bloc and its pages their data at two levels. For the bloc alone,
 * FakeTaxesBackend supplies the streams and records the calls, with no registry involved. For the
 * pages, TaxesPagesFixture fills the client's test caches with stored messages, from which the
 * registry's bloc makes its view models, and pushes pages on a real navigator. setUpTaxes has to
 * run before a page is pushed and tearDownTaxes before the fixture is destroyed. TaxFixtures.h
 * defines the same builders and fake in this namespace, so a source includes one of the two.
 */
#pragma once

// What the taxes family's tests share: view-model and message builders, a backend that
// records the calls and answers as told, and the pages' stand: a navigator over the
// registry's taxes bloc on three stored areas.

#include <memory>
#include <string>
#include <vector>

#include <QApplication>

#include "blocs/BlocProvider.h"
#include "blocs/shell/SessionFakes.h"
#include "blocs/taxes/TaxRules.h"
#include "blocs/taxes/TaxesBloc.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "core/rx/Future.h"
#include "models/UIPos.h"
#include "models/UITax.h"
#include "pages/taxes/TaxesPages.h"
#include "support/NavigatorStand.h"
#include "support/TestPlatform.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"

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
    // Derived from county and city alone; changing either on the returned area later leaves this
    // level as it was.
    a->taxType = taxrules::levelOf(county, city);
    a->taxes = std::move(taxes);
    return a;
}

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

// With no area given, taxArea is null; a given area is shared with the caller, not copied.
inline std::shared_ptr<UIPos> makeTaxPos(int id, UITaxAreaPtr area = nullptr)
{
    auto p = std::make_shared<UIPos>();
    p->id = id;
    p->taxArea = std::move(area);
    return p;
}

// County and city stay unset, which protobuf reads back as empty strings; taxAreaWithRules fills
// them in.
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
    bool succeed = true;

    // Replaces the published map rather than adding to it, so a test that changes one area passes
    // the others again.
    void publishAreas(const std::vector<taxes::TaxArea>& list)
    {
        auto map = std::make_shared<IdMap<taxes::TaxArea>>();
        for (const auto& a : list)
            map->insert(a.id(), std::make_shared<const taxes::TaxArea>(a));
        areas.add(map);
    }

    // The returned callbacks point back into this object, so it must outlive the bloc's use of
    // them and not be moved. The futures are complete when returned, and succeed is looked up at
    // each call.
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
        // Only counts: it publishes nothing, so a test that expects new areas after a load calls
        // publishAreas itself.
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

// A stored area with one active tax "T-<code>" ("Sales tax") of two rules: Delivery on All
// at 8.25 %, and Vending on the product family 3 at a fixed 0.10.
inline taxes::TaxArea taxAreaWithRules(int id, const char* code, const char* state, const char* county = "", const char* city = "")
{
    auto a = areaMessage(id, code, state);
    a.set_county(county);
    a.set_city(city);
    a.set_description(std::string("Area ") + code);
    auto* tax = a.add_taxes();
    // Ids grow out of the area's id: area 2 has tax 20 with rules 200 and 201. The stored areas 1
    // to 3 thus get taxes 10, 20 and 30, clear of each other and of the unassigned tax 99.
    tax->set_id(id * 10);
    tax->set_code(std::string("T-") + code);
    tax->set_description("Sales tax");
    tax->set_active(true);
    auto* rule = tax->add_items();
    rule->set_id(id * 100);
    rule->set_sale_type("Delivery");
    rule->set_item_type("All");
    rule->set_tax_type("Percentage");
    rule->set_rate(8.25f);
    rule->set_active(true);
    auto* family = tax->add_items();
    family->set_id(id * 100 + 1);
    family->set_sale_type("Vending");
    family->set_item_type("ProductFamily");
    family->set_product_family_id(3);
    family->set_tax_type("Fixed");
    // 8.25f above is exact in binary but 0.1f is not: widened to double it is about 0.1000000015,
    // so compare it as a float or with a tolerance.
    family->set_rate(0.1f);
    family->set_active(true);
    return a;
}

// The taxes pages' stand, signed in as an admin with the taxes pages registered: the
// registry's taxes bloc on the stored areas b1 (WA, King), A2 (CA) and a1 (WA, King,
// Seattle), the unassigned tax DEPOSIT, the product family 3 "Snacks" and one point of sale
// in A2; a 1280 x 800 navigator.
struct TaxesPagesFixture {
    // This struct is no gtest fixture, so the test class using it calls this and tearDownTaxes
    // itself.
    void setUpTaxes()
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        // Captures the fixture, which is why tearDownTaxes resets the registry before the fixture
        // goes.
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        resetPageRegistrationsForTests();
        registerTaxesPages();
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(test::sessionUser({UserRoles::admin}));
        auto& client = Ridozudo::instance();
        auto map = std::make_shared<IdMap<taxes::TaxArea>>();
        // Ids and codes run in opposite orders: sorted by code without regard to case, the areas
        // are a1, A2, b1, which is ids 3, 2, 1. A test can so tell sorting by code from sorting by
        // id.
        for (const auto& a : {taxAreaWithRules(1, "b1", "WA", "King"), taxAreaWithRules(2, "A2", "CA"), taxAreaWithRules(3, "a1", "WA", "King", "Seattle")})
            map->insert(a.id(), std::make_shared<const taxes::TaxArea>(a));
        client.cachesForTests().taxAreas.add(map);
        taxes::Tax loose;
        loose.set_id(99);
        loose.set_code("DEPOSIT");
        loose.set_description("Bottle deposit");
        client.cachesForTests().unassignedTaxesCache.add(std::make_shared<const std::vector<Shared<taxes::Tax>>>(
            std::vector<Shared<taxes::Tax>>{std::make_shared<const taxes::Tax>(loose)}));
        auto families = std::make_shared<IdMap<products::ProductFamily>>();
        // The key must stay 3, the family id that the Vending rules of taxAreaWithRules carry;
        // otherwise they would refer to a family absent from this map.
        families->insert(3, std::make_shared<const products::ProductFamily>(makeFamily(3, "Snacks")));
        bloc()->inProductsById(std::make_shared<const OrderedMap<int, std::shared_ptr<UIProduct>>>());
        bloc()->inProductFamilies(families);
        // Area 2 is read back from the bloc and dereferenced at once, so the area cache has to be
        // filled before this line and must hold id 2. The point of sale gets its own copy of the
        // area object, so tests should match it by id, not by pointer.
        bloc()->inPoses({makeTaxPos(1, std::make_shared<UITaxArea>(*taxrules::areaById(bloc()->uiTaxAreas().value(), 2)))});
    }
    // The navigator is emptied first, while the blocs its pages use are still in the registry; the
    // console comes back on last, after the resets.
    void tearDownTaxes()
    {
        emptyNavigator(nav);
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    // Asks the registry each time instead of keeping a pointer, so after a reset it does not hand
    // out the bloc of the former registry.
    static std::shared_ptr<TaxesBloc> bloc() { return blocProvider().taxes(); }

    // Returns the page under its own type, so a test can use its members without a cast.
    template <class W>
    W* push(W* page)
    {
        return pushShown(nav, page);
    }

    // Declared first, so it is built before the other members and destroyed after them: the test
    // platform is still in place when the navigator goes.
    TestPlatformScope scope;
    test::OfflineBackend offline;
    std::shared_ptr<test::FakeSignIn> signIn = std::make_shared<test::FakeSignIn>();
    Navigator nav;
};

} // namespace olp::test
