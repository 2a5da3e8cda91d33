/*
 * Builds one row of the remote DEX list from a response item and two lookup maps filled by the
 * caller. The type starts as active and is replaced as parts turn out to be absent.
 */
#include "models/UIRemoteDex.h"

#include "models/ProtoStrings.h"
#include "models/Timestamps.h"

namespace olp {

QString toString(UIRemoteDexType type)
{
    switch (type) {
    case UIRemoteDexType::active:
        return QStringLiteral("UIRemoteDexType.active");
    case UIRemoteDexType::noCashelss:
        return QStringLiteral("UIRemoteDexType.noCashelss");
    case UIRemoteDexType::noPos:
        return QStringLiteral("UIRemoteDexType.noPos");
    case UIRemoteDexType::staled:
        return QStringLiteral("UIRemoteDexType.staled");
    }
    return {};
}

UIRemoteDex UIRemoteDex::fromGrpc(const dex::ListRemoteDexResponse::Item& item, const ProvidersById& providers,
                                  const PosesById& poses)
{
    UIRemoteDex m;
    m.type = UIRemoteDexType::active;
    if (item.has_point_of_sale_id()) {
        m.posId = item.point_of_sale_id().value();
        // An id that the map lacks stays in posId while pos remains null.
        if (const auto* pos = poses.find(*m.posId))
            m.pos = *pos;
    }
    if (item.has_dex()) {
        const auto& summary = item.dex();
        m.id = summary.id();
        m.serialNumber = qs(summary.serial_number());
        m.createdAt = utcDateTime(summary.created_at());
        if (summary.has_provider_id()) {
            m.providerId = summary.provider_id().value();
            // An unknown provider id leaves the title absent but the type active.
            if (const auto* provider = providers.find(*m.providerId))
                m.providerTitle = qs(provider->title());
        } else {
            m.type = UIRemoteDexType::staled;
        }
    } else {
        m.type = UIRemoteDexType::noCashelss;
    }
    // Has to run after the DEX branch: an item with neither part is first noCashelss and ends as
    // noPos.
    if (!item.has_point_of_sale_id())
        m.type = UIRemoteDexType::noPos;
    return m;
}

} // namespace olp
