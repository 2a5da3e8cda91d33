/*
 * Builds the deployment settings by layering three sources, value by value: an environment
 * variable wins over the ini file, which wins over the default. One ini file at most is read, the
 * first that the search settles on, so values from two files never mix. The result is loaded once,
 * on first use, and then shared by all callers of current().
 */
#include "clients/DeploymentSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace olp {

namespace {
QString settingsFile()
{
    // A path given here is returned without checking that it exists; if it is missing, the other
    // places are not tried and the file contributes no values.
    const QString given = qEnvironmentVariable("OLP_DEPLOYMENT_FILE");
    if (!given.isEmpty())
        return given;
    // applicationDirPath() needs an application object, so before one exists this place is passed
    // over.
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("deployment.ini"));
        if (QFileInfo::exists(beside))
            return beside;
    }
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString inConfig = QDir(config).filePath(QStringLiteral("deployment.ini"));
    return QFileInfo::exists(inConfig) ? inConfig : QString();
}

QString pick(const char* env, const QString& fromFile, const QString& fallback)
{
    // A variable set to empty text counts as unset, so it cannot blank out a value from the file.
    const QString e = qEnvironmentVariable(env);
    if (!e.isEmpty())
        return e;
    return fromFile.isEmpty() ? fallback : fromFile;
}
} // namespace

DeploymentSettings DeploymentSettings::load()
{
    DeploymentSettings s;
    QString host, port, ca, upload, images;
    const QString file = settingsFile();
    if (!file.isEmpty()) {
        QSettings ini(file, QSettings::IniFormat);
        host = ini.value(QStringLiteral("backend/host")).toString();
        port = ini.value(QStringLiteral("backend/port")).toString();
        ca = ini.value(QStringLiteral("backend/rootCertificates")).toString();
        upload = ini.value(QStringLiteral("backend/uploadBaseUrl")).toString();
        images = ini.value(QStringLiteral("images/storageBaseUrl")).toString();
        // A relative certificate path is relative to the settings file.
        if (!ca.isEmpty() && QFileInfo(ca).isRelative())
            ca = QFileInfo(file).dir().filePath(ca);
    }
    s.host = pick("OLP_BACKEND_HOST", host, s.host);
    bool ok = false;
    // Text such as "abc" or "70000" leaves the default port; a bad variable does not fall back to
    // the file's port.
    const int p = pick("OLP_BACKEND_PORT", port, QString::number(s.port)).toInt(&ok);
    if (ok && p > 0 && p < 65536)
        s.port = p;
    // A relative path from the variable stays as given; only the file's own was resolved above.
    s.rootCertificatesFile = pick("OLP_BACKEND_CA_FILE", ca, QString());
    s.uploadBaseUrl = pick("OLP_UPLOAD_BASE_URL", upload, QString());
    s.imageStorageBaseUrl = pick("OLP_IMAGE_BASE_URL", images, QString());
    return s;
}

DeploymentSettings& DeploymentSettings::current()
{
    // Later changes to the environment or file are not picked up.
    static DeploymentSettings settings = load();
    return settings;
}

} // namespace olp
