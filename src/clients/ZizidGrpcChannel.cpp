#include "clients/ZizidGrpcChannel.h"

#include <mutex>

#include <grpcpp/create_channel.h>
#include <grpcpp/security/credentials.h>
#include <grpcpp/support/channel_arguments.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>

#include "clients/DeploymentSettings.h"
#include "core/NumberText.h"
#include "utils/Logger.h"
#include "utils/TextUtils.h"

namespace olp {

namespace {
std::mutex channelMutex;
std::shared_ptr<grpc::Channel>& slot()
{
    static std::shared_ptr<grpc::Channel> channel;
    return channel;
}

std::shared_ptr<grpc::Channel> create(const QString& userAgent)
{
    const auto& settings = DeploymentSettings::current();
    grpc::SslCredentialsOptions ssl;
    if (!settings.rootCertificatesFile.isEmpty()) {
        QFile pem(settings.rootCertificatesFile);
        if (pem.open(QIODevice::ReadOnly))
            ssl.pem_root_certs = pem.readAll().toStdString();
        else
            logger().addToLog(QStringLiteral("Cannot read the root certificates ") + settings.rootCertificatesFile +
                              QStringLiteral(": ") + pem.errorString());
    }
    grpc::ChannelArguments args;
    args.SetUserAgentPrefix(userAgent.toStdString());
    args.SetInt(GRPC_ARG_CLIENT_IDLE_TIMEOUT_MS, 300 * 1000);
    args.SetInt(GRPC_ARG_INITIAL_RECONNECT_BACKOFF_MS, 1000);
    args.SetInt(GRPC_ARG_MIN_RECONNECT_BACKOFF_MS, 1000);
    args.SetInt(GRPC_ARG_MAX_RECONNECT_BACKOFF_MS, 120 * 1000);
    // While calls are out, a ping every 25 s that must be answered within 10 s: a path that
    // dropped without a reset fails its calls as UNAVAILABLE within 35 s. No pings while
    // idle (a server may answer those with GOAWAY); two per minute stay within what servers
    // allow by default.
    args.SetInt(GRPC_ARG_KEEPALIVE_TIME_MS, 25 * 1000);
    args.SetInt(GRPC_ARG_KEEPALIVE_TIMEOUT_MS, 10 * 1000);
    args.SetInt(GRPC_ARG_KEEPALIVE_PERMIT_WITHOUT_CALLS, 0);
    // A page of visits, or the visits of a long date range, is far above the default 4 MB.
    args.SetMaxReceiveMessageSize(-1);
    args.SetMaxSendMessageSize(64 * 1024 * 1024);
    return grpc::CreateCustomChannel(settings.target().toStdString(), grpc::SslCredentials(ssl), args);
}
} // namespace

std::shared_ptr<grpc::Channel> ZizidGrpcChannel::getChannel(const QString& userAgent)
{
    std::lock_guard lock(channelMutex);
    if (!slot())
        slot() = create(userAgent);
    return slot();
}

std::shared_ptr<grpc::Channel> ZizidGrpcChannel::channel()
{
    {
        std::lock_guard lock(channelMutex);
        if (slot())
            return slot();
    }
    return getChannel(getUserAgentVersionData());
}

void ZizidGrpcChannel::resetForTests()
{
    std::lock_guard lock(channelMutex);
    slot().reset();
}

Stopwatch::Stopwatch() : startMs_(QDateTime::currentMSecsSinceEpoch()) {}

qint64 Stopwatch::elapsedMs() const
{
    return QDateTime::currentMSecsSinceEpoch() - startMs_;
}

QString Stopwatch::seconds() const
{
    return shortestDoubleText(static_cast<double>(elapsedMs()) / 1000.0);
}

} // namespace olp
