/*
 * Supplies the services the process-wide Platform object starts with, and the helpers that depend
 * on it. The constructor goes through resetToDefaults, so a fresh object and a reset one hold the
 * same set: the machine's clock, identifiers, documents folder and keychain, and inert services
 * for whatever needs a desktop. The keychain methods return a future at once and resolve it later,
 * when the job reports that it has finished.
 */
#include "utils/platform/Platform.h"

#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

#include <qt6keychain/keychain.h>

#include "utils/BuildInfo.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// Until the application installs its desktop services these do nothing visible.
class NoSaveTarget : public SaveTargetChooser {
public:
    std::optional<QString> chooseSaveTarget(const QString&, const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
};

// The false result tells the caller that nothing was opened.
class NoOpener : public ExternalOpener {
public:
    bool open(const QUrl&) override { return false; }
};

// Keeps the text inside this object only, so other programs never see it, and a reset to defaults
// starts with an empty clipboard.
class MemoryClipboard : public Clipboard {
public:
    void setText(const QString& text) override { text_ = text; }
    QString text() const override { return text_; }

private:
    QString text_;
};

class LogAlerts : public UserAlerts {
public:
    void showError(const QString& message) override { Logger::instance().addToLog(message); }
};

} // namespace

// Chosen at compile time. Android must be tested before Linux, because Qt defines Q_OS_LINUX on
// Android too.
TargetPlatform hostTargetPlatform()
{
#if defined(Q_OS_WIN)
    return TargetPlatform::Windows;
#elif defined(Q_OS_IOS)
    return TargetPlatform::IOS;
#elif defined(Q_OS_ANDROID)
    return TargetPlatform::Android;
#elif defined(Q_OS_MACOS)
    return TargetPlatform::MacOS;
#elif defined(Q_OS_LINUX)
    return TargetPlatform::Linux;
#else
    return TargetPlatform::Other;
#endif
}

std::unique_ptr<QSettings> openPreferences()
{
    // Read at each call, so a path set later affects only the settings opened after it.
    const QString file = platform().preferencesFile();
    if (!file.isEmpty())
        return std::make_unique<QSettings>(file, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Zizid"), QStringLiteral("Olp"));
}

Platform& Platform::instance()
{
    static Platform p;
    return p;
}

Platform::Platform()
{
    resetToDefaults();
}

// Also undoes setTarget, setOsVersion and setPreferencesFile. Each service is replaced by a new
// object, so a reference taken earlier from clock() or another accessor must not be used after a
// reset unless something else shares that service.
void Platform::resetToDefaults()
{
    target_ = hostTargetPlatform();
    osVersion_ = QSysInfo::productVersion();
    preferencesFile_.clear();
    clock_ = std::make_shared<SystemClock>();
    uuids_ = std::make_shared<RandomUuids>();
    packageInfo_ = std::make_shared<BuiltInPackageInfo>();
    documents_ = std::make_shared<StandardDocumentsFolder>();
    saveTargetChooser_ = std::make_shared<NoSaveTarget>();
    opener_ = std::make_shared<NoOpener>();
    clipboard_ = std::make_shared<MemoryClipboard>();
    alerts_ = std::make_shared<LogAlerts>();
    credentials_ = std::make_shared<KeychainCredentialStore>();
}

std::optional<PackageInfo> BuiltInPackageInfo::read() const
{
    return PackageInfo{QStringLiteral(OLP_APP_NAME), QStringLiteral(OLP_VERSION), QStringLiteral(OLP_BUILD_NUMBER)};
}

QString StandardDocumentsFolder::path() const
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

rx::Future<std::optional<QString>> KeychainCredentialStore::read(const QString& key)
{
    rx::Promise<std::optional<QString>> promise;
    auto* job = new QKeychain::ReadPasswordJob(service_);
    job->setAutoDelete(true);
    job->setKey(key);
    // Connected before start() so that the end of the job cannot be missed. The promise is
    // captured by copy because the local one is gone by then; the job deletes itself, so nothing
    // may keep j.
    QObject::connect(job, &QKeychain::Job::finished, [promise, key](QKeychain::Job* j) {
        if (j->error() == QKeychain::NoError) {
            promise.resolve(static_cast<QKeychain::ReadPasswordJob*>(j)->textData());
            return;
        }
        // A key that was never stored is an ordinary answer and is not logged. Callers get none in
        // both cases and cannot tell a failure from a missing entry.
        if (j->error() != QKeychain::EntryNotFound)
            Logger::instance().addToLog(QStringLiteral("Credential store: cannot read ") + key + QStringLiteral(": ") + j->errorString());
        promise.resolve(std::nullopt);
    });
    job->start();
    return promise.future();
}

rx::Future<bool> KeychainCredentialStore::write(const QString& key, const QString& secret)
{
    rx::Promise<bool> promise;
    auto* job = new QKeychain::WritePasswordJob(service_);
    job->setAutoDelete(true);
    job->setKey(key);
    job->setTextData(secret);
    QObject::connect(job, &QKeychain::Job::finished, [promise, key](QKeychain::Job* j) {
        if (j->error() != QKeychain::NoError) {
            Logger::instance().addToLog(QStringLiteral("Credential store: cannot store ") + key + QStringLiteral(": ") + j->errorString());
            promise.resolve(false);
            return;
        }
        promise.resolve(true);
    });
    job->start();
    return promise.future();
}

rx::Future<bool> KeychainCredentialStore::remove(const QString& key)
{
    rx::Promise<bool> promise;
    auto* job = new QKeychain::DeletePasswordJob(service_);
    job->setAutoDelete(true);
    job->setKey(key);
    QObject::connect(job, &QKeychain::Job::finished, [promise, key](QKeychain::Job* j) {
        // An entry that is already absent counts as removed, so removing the same key twice gives
        // true both times.
        const bool ok = j->error() == QKeychain::NoError || j->error() == QKeychain::EntryNotFound;
        if (!ok)
            Logger::instance().addToLog(QStringLiteral("Credential store: cannot remove ") + key + QStringLiteral(": ") + j->errorString());
        promise.resolve(ok);
    });
    job->start();
    return promise.future();
}

} // namespace olp
