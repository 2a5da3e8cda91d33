#pragma once

#include <optional>

#include "clients/UpsertResponse.h"
#include "clients/calls/CallFamily.h"
#include "help.pb.h"

namespace olp {

// The help texts of the pages: one entry per page key.
class HelpCalls {
public:
    // GetEntry: the entry of the page key (an empty entry when the answer carries none);
    // none after a failure, which is logged.
    rx::Future<std::optional<help::Entry>> loadHelpData(const QString& key);
    // UpsertEntry with the one entry. Neither the upload flag nor the error stream is
    // touched: a failure shows only in the result and the log.
    rx::Future<UpsertResponse<NoData>> upsertHelpData(const help::Entry& entry);
};

} // namespace olp
