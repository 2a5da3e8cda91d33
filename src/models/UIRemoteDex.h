#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

#include "core/OrderedMap.h"
#include "dex.pb.h"

namespace olp {

class UIPos;

// How a point of sale stands in the remote DEX list of a day: it sent DEX data through a
// provider (active), it has a DEX file of an unknown provider (staled), it sent none
// (noCashelss), or the DEX file belongs to no point of sale (noPos).
enum class UIRemoteDexType { active, noCashelss, noPos, staled };

// "UIRemoteDexType.noCashelss".
QString toString(UIRemoteDexType type);

// One item of the remote DEX list of a day.
class UIRemoteDex {
public:
    using ProvidersById = OrderedMap<int, dex::Provider>;
    using PosesById = OrderedMap<int, std::shared_ptr<UIPos>>;

    // The DEX file's id.
    std::optional<int> id;
    std::optional<QString> serialNumber;
    // UTC.
    std::optional<QDateTime> createdAt;
    std::optional<int> providerId;
    std::optional<QString> providerTitle;
    std::optional<int> posId;
    std::shared_ptr<UIPos> pos;
    UIRemoteDexType type = UIRemoteDexType::active;

    // The type is staled for a DEX file without provider and noCashelss without a DEX file;
    // noPos, without a point of sale, overrides both.
    static UIRemoteDex fromGrpc(const dex::ListRemoteDexResponse::Item& item, const ProvidersById& providers,
                                const PosesById& poses);
};

// One telemetry provider on the remote DEX page.
struct UIRemoteDexProvider {
    // The provider's title.
    QString name;
    // 0 to 3, from the age of the provider's newest DEX file.
    int freshness = 0;
};

// What the remote DEX page shows for a day.
struct UIRemoteDexState {
    std::vector<UIRemoteDex> items;
    std::vector<UIRemoteDexProvider> providers;
};

} // namespace olp
