#include "clients/HttpsSettings.h"

#include <mutex>

#include <QDateTime>
#include <QFileInfo>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>

#include "clients/DeploymentSettings.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// The roots read from the deployment's file, kept while the file stays the same: every
// image of a list asks for them, and reading and decoding the file each time cost more
// than the request itself.
struct RootsFile {
    QString path;
    QDateTime modified;
    qint64 size = -1;
    QList<QSslCertificate> roots;
};

QList<QSslCertificate> rootsFrom(const QString& path)
{
    static std::mutex mutex;
    static RootsFile kept;
    const QFileInfo info(path);
    const QDateTime modified = info.lastModified();
    const qint64 size = info.exists() ? info.size() : -1;
    const std::lock_guard<std::mutex> lock(mutex);
    if (kept.path != path || kept.modified != modified || kept.size != size || kept.roots.isEmpty()) {
        kept = {path, modified, size, QSslCertificate::fromPath(path, QSsl::Pem)};
        if (kept.roots.isEmpty())
            logger().addToLog(QStringLiteral("Cannot read the root certificates ") + path);
    }
    return kept.roots;
}

} // namespace

QSslConfiguration deploymentSslConfiguration()
{
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    const QString caFile = DeploymentSettings::current().rootCertificatesFile;
    if (!caFile.isEmpty()) {
        const auto roots = rootsFrom(caFile);
        if (!roots.isEmpty())
            ssl.setCaCertificates(roots);
    }
    return ssl;
}

} // namespace olp
