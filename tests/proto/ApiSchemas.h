/*
 * Gives the schema tests one list to walk, so a rule can be checked on the API's messages and
 * services without naming them one by one. apiMessageTypes() starts from the files that
 * apiSchemaFiles() returns and descends into their nested types. Both hand out raw pointers to
 * descriptors that protobuf owns, so a caller must not delete them.
 */
#pragma once

#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include "accounts.pb.h"
#include "commissions_subsidies.pb.h"
#include "customers.pb.h"
#include "delivery.pb.h"
#include "dex.pb.h"
#include "equipment.pb.h"
#include "help.pb.h"
#include "locations.pb.h"
#include "pick_orders.pb.h"
#include "products.pb.h"
#include "report_generator.pb.h"
#include "reports.pb.h"
#include "routes.pb.h"
#include "service_calls.pb.h"
#include "taxes.pb.h"
#include "users.pb.h"
#include "vendors.pb.h"
#include "visits.pb.h"
#include "zizid/protobuf/enums.pb.h"

namespace olp::test {

// The schema file of every API package. Taking one descriptor of each file also links
// the file into the generated pool, so lookups by name find its services.
inline const std::vector<const google::protobuf::FileDescriptor*>& apiSchemaFiles()
{
    // Built on the first call and reused afterwards. Which message is named does not matter, since
    // only its file() is taken; a new API package needs an entry here to be covered.
    static const std::vector<const google::protobuf::FileDescriptor*> files = {
        accounts::Empty::descriptor()->file(),
        commissions_subsidies::Empty::descriptor()->file(),
        customers::Empty::descriptor()->file(),
        delivery::Empty::descriptor()->file(),
        dex::ListProvidersRequest::descriptor()->file(),
        equipment::Empty::descriptor()->file(),
        help::Empty::descriptor()->file(),
        locations::Empty::descriptor()->file(),
        pick_orders::Empty::descriptor()->file(),
        products::Empty::descriptor()->file(),
        report_generator::GenerateRequest::descriptor()->file(),
        reports::Empty::descriptor()->file(),
        routes::Empty::descriptor()->file(),
        service_calls::ServiceCall::descriptor()->file(),
        taxes::Empty::descriptor()->file(),
        users::Empty::descriptor()->file(),
        vendors::Empty::descriptor()->file(),
        visits::Empty::descriptor()->file(),
    };
    return files;
}

// Every message type declared in the API files, nested ones included, map entries left out.
inline std::vector<const google::protobuf::Descriptor*> apiMessageTypes()
{
    std::vector<const google::protobuf::Descriptor*> out;
    // Used as a stack, so types come out depth first with later declarations ahead of earlier
    // ones; callers must not count on the order.
    std::vector<const google::protobuf::Descriptor*> pending;
    for (const auto* file : apiSchemaFiles())
        for (int i = 0; i < file->message_type_count(); ++i)
            pending.push_back(file->message_type(i));
    while (!pending.empty()) {
        const auto* d = pending.back();
        pending.pop_back();
        // protobuf gives a map field a synthetic nested entry type. A message used as the map's
        // value is declared on its own, so skipping the entry does not skip it.
        if (d->options().map_entry())
            continue;
        out.push_back(d);
        for (int i = 0; i < d->nested_type_count(); ++i)
            pending.push_back(d->nested_type(i));
    }
    return out;
}

} // namespace olp::test
