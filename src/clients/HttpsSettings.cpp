#include "clients/HttpsSettings.h"

#include <QSslCertificate>
#include <QSslConfiguration>

#include "clients/DeploymentSettings.h"
#include "utils/Logger.h"

namespace olp {

QSslConfiguration deploymentSslConfiguration()
{
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    const QString caFile = DeploymentSettings::current().rootCertificatesFile;
    if (!caFile.isEmpty()) {
        const auto roots = QSslCertificate::fromPath(caFile, QSsl::Pem);
        if (!roots.isEmpty())
            ssl.setCaCertificates(roots);
        else
            logger().addToLog(QStringLiteral("Cannot read the root certificates ") + caFile);
    }
    return ssl;
}

} // namespace olp
