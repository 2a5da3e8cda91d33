#include "clients/calls/HelpCalls.h"

#include "help.grpc.pb.h"
#include "utils/Logger.h"

namespace olp {

namespace {
void logHelpFailure(const GrpcError& e, const Stopwatch& w)
{
    ridozudoCore().sendLog(QStringLiteral("[Network] Loaded HelpData (") + e.toString() + QStringLiteral(") in ") + w.seconds() +
                               QStringLiteral("s"),
                           std::make_exception_ptr(e));
    consolePrint(QStringLiteral("HelpData Error=(") + e.toString() + QStringLiteral(")"));
}
} // namespace

rx::Future<std::optional<help::Entry>> HelpCalls::loadHelpData(const QString& key)
{
    auto& c = ridozudoCore();
    auto watch = std::make_shared<Stopwatch>();
    consolePrint(QStringLiteral("HelpData request path ") + key);
    help::GetEntryRequest request;
    request.set_key(key.toStdString());

    rx::Promise<std::optional<help::Entry>> result;
    c.call(OLP_RPC(help::HelpService, GetEntry), std::move(request))
        .then(
            [result, watch](const std::shared_ptr<help::GetEntryResponse>& r) {
                consolePrint(QStringLiteral("HelpData request successfully loaded in ") + watch->seconds() + QStringLiteral("s"));
                result.resolve(r->has_entry() ? r->entry() : help::Entry());
            },
            [result, watch](const rx::Error& error) {
                auto e = GrpcError::from(error);
                if (!e) {
                    result.reject(error);
                    return;
                }
                logHelpFailure(*e, *watch);
                result.resolve(std::nullopt);
            });
    return result.future();
}

rx::Future<UpsertResponse<NoData>> HelpCalls::upsertHelpData(const help::Entry& entry)
{
    using Result = UpsertResponse<NoData>;
    auto& c = ridozudoCore();
    auto watch = std::make_shared<Stopwatch>();
    consolePrint(QStringLiteral("HelpData request path ") + QString::fromStdString(entry.key()));
    help::UpsertEntryRequest request;
    *request.add_entries() = entry;

    rx::Promise<Result> result;
    c.call(OLP_RPC(help::HelpService, UpsertEntry), std::move(request))
        .then(
            [result](const std::shared_ptr<help::Empty>&) {
                consolePrint(QStringLiteral("upsert help data successfully"));
                result.resolve(Result::ok());
            },
            [result, watch](const rx::Error& error) {
                auto e = GrpcError::from(error);
                if (!e) {
                    result.reject(error);
                    return;
                }
                logHelpFailure(*e, *watch);
                result.resolve(Result::failed(e->toString()));
            });
    return result.future();
}

} // namespace olp
