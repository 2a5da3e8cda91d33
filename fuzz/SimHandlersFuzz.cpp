// The stand-in backend's handlers: the input names a method ("/package.Service/Method")
// and carries request bytes. Every request is answered with a status, never a crash, and
// the store is rolled back after each one, so that the inputs do not depend on each other.
#include <cstddef>
#include <cstdint>
#include <memory>

#include <google/protobuf/descriptor.h>

#include "FuzzSupport.h"
#include "Handlers.h"
#include "SeedLoader.h"
#include "proto/ApiSchemas.h"

namespace {

// The one backend state that the fuzz inputs share: env holds the store the handlers change,
// registry maps a method path to its handler, and adminId is the user the calls run as. It stays 0
// if no users row has a non-zero id.
struct OlpFuzzSim {
    olp::sim::Env env;
    olp::sim::Registry registry;
    int adminId = 0;
};

OlpFuzzSim& olpFuzzSim()
{
    // Filled by the lambda on the first call and kept for the whole process, so the demo account
    // is loaded once and not per input. It is never deleted, so no destructor runs for it at exit.
    static OlpFuzzSim* sim = [] {
        auto* s = new OlpFuzzSim();
        (void)olp::test::apiSchemaFiles(); // links every schema into the generated pool
        olp_sim::Seed seed;
        std::string error;
        if (!olp::sim::readSeedFile(OLP_SIM_DEMO_DATA, &seed, &error))
            olp::fuzz::fail("the demo account cannot be read", error);
        olp::sim::createTables(s->env.store);
        if (!olp::sim::loadSeed(seed, s->env, s->env.now(), &error))
            olp::fuzz::fail("the demo account cannot be loaded", error);
        s->registry = olp::sim::buildRegistry();
        // Zero means "not found yet", so the first non-zero id wins and later rows are passed
        // over.
        for (const auto* m : s->env.store.table("users").all())
            if (!s->adminId)
                s->adminId = static_cast<int>(olp::sim::intOf(*m, "id"));
        return s;
    }();
    return *sim;
}

std::size_t olpFuzzRowCount(const olp::sim::Store& store)
{
    std::size_t rows = 0;
    for (const auto& name : store.tableNames())
        rows += store.table(name).size();
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    olp::fuzz::setUpOnce();
    OlpFuzzSim& sim = olpFuzzSim();
    const auto in = olp::fuzz::splitNamedInput(data, size);
    if (!in.valid)
        return 0;
    const auto handler = sim.registry.find(in.name);
    if (handler == sim.registry.end() || in.name.size() < 2)
        return 0;
    // The registry key becomes a descriptor name: "/pkg.Service/Method" loses its leading slash
    // and then has its remaining slash turned into a dot, giving "pkg.Service.Method", the form
    // the pool looks up.
    std::string full = in.name.substr(1);
    const auto slash = full.find('/');
    if (slash == std::string::npos)
        return 0;
    full[slash] = '.';
    const auto* method = google::protobuf::DescriptorPool::generated_pool()->FindMethodByName(full);
    if (!method)
        return 0;
    auto request = olp::sim::newMessage(method->input_type());
    if (!request->ParseFromString(in.bytes))
        return 0;
    auto response = olp::sim::newMessage(method->output_type());

    olp::sim::Call call{sim.env};
    call.userId = sim.adminId;
    call.accountId = sim.env.accountId();
    call.roles = {"admin"};
    olp::sim::Store& store = sim.env.store;
    // Held until the function returns, so it covers the counts, the handler and the roll-back
    // alike.
    std::lock_guard lock(store.mutex());
    // The revision and the row total are read before begin(), as the baseline for the checks after
    // the roll-back.
    const int revision = store.revision();
    const std::size_t rows = olpFuzzRowCount(store);
    store.begin();
    grpc::Status status;
    try {
        status = handler->second(call, *request, response.get());
    } catch (const std::exception& e) {
        // The server answers INTERNAL with the text.
        status = grpc::Status(grpc::StatusCode::INTERNAL, e.what());
    }
    // Also reached when the handler threw a std::exception, because the catch above turns that
    // into a status instead of leaving the function.
    store.rollback();
    olp::fuzz::check(store.revision() == revision, "the roll-back restores the revision");
    olp::fuzz::check(olpFuzzRowCount(store) == rows, "the roll-back restores every table");
    // A successful answer is also encoded, so that serialization runs on what the handler filled
    // in; the bytes are dropped.
    if (status.ok()) {
        std::string out;
        (void)response->SerializeToString(&out);
    }
    return 0;
}
