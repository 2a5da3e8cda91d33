#pragma once

#include <functional>
#include <optional>

#include <QString>

#include "clients/UpsertResponse.h"
#include "core/rx/Future.h"
#include "help.pb.h"

namespace olp {

// The two backend calls of the page help. The application uses the backend client;
// tests give their own answers.
struct HelpBackend {
    std::function<rx::Future<std::optional<help::Entry>>(const QString& key)> load;
    std::function<rx::Future<UpsertResponse<NoData>>(const help::Entry& entry)> upsert;

    static HelpBackend ridozudo();
};

} // namespace olp
