#include "ui/pickers/PurchaseOrdersPicker.h"

#include <algorithm>

#include "models/UIVendor.h"

namespace olp {

namespace {

QString purchaseOrderVendorCode(const UIPurchaseOrder& order)
{
    return order.vendor ? order.vendor->code.value_or(QString()) : QString();
}

} // namespace

UIPurchaseOrderList purchaseOrdersPickerOffered(const UIPurchaseOrderList& orders, const std::optional<int>& skuLocationId)
{
    UIPurchaseOrderList out;
    for (const auto& o : orders) {
        if (!o || o->status != QStringLiteral("InProgress"))
            continue;
        if (skuLocationId && o->skuLocationId != skuLocationId)
            continue;
        out.push_back(o);
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        const QString ca = purchaseOrderVendorCode(*a);
        const QString cb = purchaseOrderVendorCode(*b);
        if (ca != cb)
            return ca < cb;
        const QDateTime da = a->createdAt.value_or(QDateTime());
        const QDateTime db = b->createdAt.value_or(QDateTime());
        return da > db;
    });
    return out;
}

bool purchaseOrderStatusIsNew(const std::optional<QString>& status)
{
    return status && status->toLower() == QStringLiteral("new");
}

} // namespace olp
