#pragma once

// What the vendors family's tests share: vendor and purchase-order records, products with
// one SKU, and id maps of records.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "clients/Caches.h"
#include "models/UIProduct.h"
#include "products.pb.h"
#include "vendors.pb.h"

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

} // namespace olp::test
