#pragma once

// What the vendors family's tests share: vendor and purchase-order records, products with
// one SKU, id maps of records, and the vendor pages on the registry with four vendors in
// the client's cache.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

#include "blocs/BlocProvider.h"
#include "blocs/shell/SessionFakes.h"
#include "clients/Caches.h"
#include "clients/Ridozudo.h"
#include "clients/VevazizArar.h"
#include "models/UIProduct.h"
#include "pages/vendors/EditVendorPage.h"
#include "pages/vendors/VendorsPages.h"
#include "products.pb.h"
#include "support/TestPlatform.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"
#include "ui/shell/SettingsPanes.h"
#include "utils/Logger.h"
#include "vendors.pb.h"
#include "support/NavigatorStand.h"

namespace olp::test {

template <class M>
SharedIdMap<M> mapOf(std::vector<std::pair<int, M>> entries)
{
    auto map = std::make_shared<IdMap<M>>();
    for (auto& [id, m] : entries)
        map->insert(id, std::make_shared<M>(m));
    return map;
}

inline vendors::Vendor vendorRecord(int id, const char* title, const char* type = "")
{
    vendors::Vendor v;
    v.set_id(id);
    v.set_title(title);
    v.set_code(std::string("V") + std::to_string(id));
    v.set_vendor_type(type);
    v.set_active(true);
    return v;
}

// A draft order of warehouse 100 dated 2026-12-01.
inline vendors::PurchaseOrder orderRecord(int id, int vendorId, qint64 createdSeconds)
{
    vendors::PurchaseOrder o;
    o.set_id(id);
    o.set_vendor_id(vendorId);
    o.set_status("Draft");
    o.set_order_date("2026-12-01");
    o.set_sku_location_id(100);
    o.mutable_created_at()->set_seconds(createdSeconds);
    o.set_active(true);
    return o;
}

// Product "Product <id>" (code "C<id>") of cost `cost` with one SKU, in a family unless told.
inline std::shared_ptr<UIProduct> productWithSku(int id, int skuId, int factor, double cost, bool family = true)
{
    auto p = std::make_shared<UIProduct>(QStringLiteral("C%1").arg(id), QStringLiteral("Product %1").arg(id));
    p->id = id;
    p->cost = cost;
    if (family) {
        products::ProductFamily f;
        f.set_id(1);
        p->family = f;
    }
    auto sku = std::make_shared<products::ProductSku>();
    sku->set_id(skuId);
    sku->set_conversion_factor(factor);
    p->skus.push_back(sku);
    return p;
}

// A vendor as the vendor pages list it: code "V3<id>", the contact "Dana Reyes" at
// "12 Commerce Drive", of the type (type "C" never shows).
inline vendors::Vendor listedVendorRecord(int id, const char* title, const char* phone, bool active = true, const char* type = "S")
{
    vendors::Vendor v;
    v.set_id(id);
    v.set_title(title);
    v.set_code("V" + std::to_string(300 + id));
    v.set_phone(phone);
    v.set_contact_person_name("Dana Reyes");
    v.set_address("12 Commerce Drive");
    v.set_vendor_type(type);
    v.set_active(active);
    return v;
}

// The vendor editor shown on screen, if any.
inline EditVendorPage* shownVendorEditor()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* e = qobject_cast<EditVendorPage*>(w); e && e->isVisible())
            return e;
    return nullptr;
}

// The registry reset for an admin with the vendors family registered and the backend out of
// reach; the client holds four vendors (1 "Prairie Wholesale" with one catalogue line, 2
// "bluewater Supply" without a phone, 3 archived, 4 of type "C"); a 1280 x 800 navigator.
class VendorPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProviderDependencies deps;
        deps.signIn = [this]() { return signIn; };
        BlocProvider::resetForTests(deps);
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        registerVendorsPages();
        nav.resize(1280, 800);
        VevazizArar::instance().setUser(sessionUser({UserRoles::admin}));
        auto map = std::make_shared<IdMap<vendors::Vendor>>();
        for (const auto& v : {listedVendorRecord(1, "Prairie Wholesale", "(555) 020-1100"), listedVendorRecord(2, "bluewater Supply", ""),
                              listedVendorRecord(3, "Archived Foods", "", false), listedVendorRecord(4, "Commissary", "", true, "C")})
            map->insert(v.id(), std::make_shared<vendors::Vendor>(v));
        Ridozudo::instance().cachesForTests().vendors.add(map);
        auto lines = std::make_shared<IdMap<vendors::Product>>();
        vendors::Product line;
        line.set_id(7);
        line.set_vendor_id(1);
        line.set_title("Chips case");
        line.set_vendor_code("VC-5000");
        lines->insert(7, std::make_shared<vendors::Product>(line));
        Ridozudo::instance().cachesForTests().vendorProducts.add(lines);
    }
    void TearDown() override
    {
        emptyNavigator(nav);
        resetPageRegistrationsForTests();
        clearSettingsPanesForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    template <class W>
    W* push(W* page)
    {
        return pushShown(nav, page);
    }

    TestPlatformScope scope;
    OfflineBackend offline;
    std::shared_ptr<FakeSignIn> signIn = std::make_shared<FakeSignIn>();
    Navigator nav;
};

} // namespace olp::test
