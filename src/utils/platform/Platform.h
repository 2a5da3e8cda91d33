#pragma once

#include <memory>
#include <optional>

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QUrl>
#include <QUuid>

#include "core/rx/Future.h"

class QSettings;

namespace olp {

// The operating system the program runs on. Linux desktops follow the Windows rules for
// the window title and for saving files (always through the save dialog).
enum class TargetPlatform { Windows, Linux, MacOS, IOS, Android, Other };

// "Now", in the local time zone of the machine (tests fix both).
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDateTime nowUtc() const { return now().toUTC(); }
};

class UuidSource {
public:
    virtual ~UuidSource() = default;
    // A new random (version 4) UUID.
    virtual QUuid next() = 0;
};

struct PackageInfo {
    QString appName;
    QString version;
    QString buildNumber;
};

class PackageInfoSource {
public:
    virtual ~PackageInfoSource() = default;
    // The application's name, version and build number; none when unavailable.
    virtual std::optional<PackageInfo> read() const = 0;
};

class DocumentsFolder {
public:
    virtual ~DocumentsFolder() = default;
    // The application documents folder (absolute path).
    virtual QString path() const = 0;
};

class SaveTargetChooser {
public:
    virtual ~SaveTargetChooser() = default;
    // Asks where to save a file: the folder the dialog opens in, the suggested file name
    // (with extension), the filter text shown by the dialog ("PDF File (*.pdf)") and the
    // extension ("pdf"). None when the user cancels. Choosing an existing file needs the
    // dialog's own confirmation.
    virtual std::optional<QString> chooseSaveTarget(const QString& folder, const QString& suggestedFileName, const QString& filterText,
                                                    const QString& extension) = 0;
};

class ExternalOpener {
public:
    virtual ~ExternalOpener() = default;
    // Opens a file or link with the system's default application.
    virtual bool open(const QUrl& url) = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;
};

// Plain messages to the user from code below the widget layer (a failed save).
class UserAlerts {
public:
    virtual ~UserAlerts() = default;
    virtual void showError(const QString& message) = 0;
};

// The platform's protected credential storage. Nothing handed to it is ever written
// anywhere in clear; failures are logged without the secret.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    // The stored secret, or none when there is none (or it cannot be read).
    virtual rx::Future<std::optional<QString>> read(const QString& key) = 0;
    virtual rx::Future<bool> write(const QString& key, const QString& secret) = 0;
    virtual rx::Future<bool> remove(const QString& key) = 0;
};

// The platform services of the process. Each one can be replaced, which tests do through
// their own doubles; the application installs its desktop implementations at start-up.
class Platform {
public:
    static Platform& instance();

    TargetPlatform target() const { return target_; }
    void setTarget(TargetPlatform target) { target_ = target; }
    // True on the phone platforms only.
    bool isMobile() const { return target_ == TargetPlatform::IOS || target_ == TargetPlatform::Android; }
    // Windows, and the Linux desktop that follows its rules for the title and saving.
    bool usesWindowsDesktopRules() const { return target_ == TargetPlatform::Windows || target_ == TargetPlatform::Linux; }
    // The operating system's version text ("10.0").
    QString osVersion() const { return osVersion_; }
    void setOsVersion(QString version) { osVersion_ = std::move(version); }

    Clock& clock() { return *clock_; }
    UuidSource& uuids() { return *uuids_; }
    PackageInfoSource& packageInfo() { return *packageInfo_; }
    DocumentsFolder& documents() { return *documents_; }
    SaveTargetChooser& saveTargetChooser() { return *saveTargetChooser_; }
    ExternalOpener& opener() { return *opener_; }
    Clipboard& clipboard() { return *clipboard_; }
    UserAlerts& alerts() { return *alerts_; }
    CredentialStore& credentials() { return *credentials_; }
    // Path of the preferences file ("" for the platform's default place).
    QString preferencesFile() const { return preferencesFile_; }

    void setClock(std::shared_ptr<Clock> v) { clock_ = std::move(v); }
    void setUuids(std::shared_ptr<UuidSource> v) { uuids_ = std::move(v); }
    void setPackageInfo(std::shared_ptr<PackageInfoSource> v) { packageInfo_ = std::move(v); }
    void setDocuments(std::shared_ptr<DocumentsFolder> v) { documents_ = std::move(v); }
    void setSaveTargetChooser(std::shared_ptr<SaveTargetChooser> v) { saveTargetChooser_ = std::move(v); }
    void setOpener(std::shared_ptr<ExternalOpener> v) { opener_ = std::move(v); }
    void setClipboard(std::shared_ptr<Clipboard> v) { clipboard_ = std::move(v); }
    void setAlerts(std::shared_ptr<UserAlerts> v) { alerts_ = std::move(v); }
    void setCredentials(std::shared_ptr<CredentialStore> v) { credentials_ = std::move(v); }
    void setPreferencesFile(QString path) { preferencesFile_ = std::move(path); }

    // Back to the real services of the machine (the widget-bound ones stay inert until
    // the application installs them).
    void resetToDefaults();

private:
    Platform();

    TargetPlatform target_;
    QString osVersion_;
    QString preferencesFile_;
    std::shared_ptr<Clock> clock_;
    std::shared_ptr<UuidSource> uuids_;
    std::shared_ptr<PackageInfoSource> packageInfo_;
    std::shared_ptr<DocumentsFolder> documents_;
    std::shared_ptr<SaveTargetChooser> saveTargetChooser_;
    std::shared_ptr<ExternalOpener> opener_;
    std::shared_ptr<Clipboard> clipboard_;
    std::shared_ptr<UserAlerts> alerts_;
    std::shared_ptr<CredentialStore> credentials_;
};

inline Platform& platform()
{
    return Platform::instance();
}

// The machine's own target platform and version.
TargetPlatform hostTargetPlatform();

// The application's settings: the preferences file when one is set, else the user's
// settings of the application.
std::unique_ptr<QSettings> openPreferences();

// Real implementations below the widget layer.
class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class RandomUuids : public UuidSource {
public:
    QUuid next() override { return QUuid::createUuid(); }
};

// The version and build number this binary was built with.
class BuiltInPackageInfo : public PackageInfoSource {
public:
    std::optional<PackageInfo> read() const override;
};

class StandardDocumentsFolder : public DocumentsFolder {
public:
    QString path() const override;
};

// QtKeychain, the operating system's secret service.
class KeychainCredentialStore : public CredentialStore {
public:
    explicit KeychainCredentialStore(QString service = QStringLiteral("Olp")) : service_(std::move(service)) {}
    rx::Future<std::optional<QString>> read(const QString& key) override;
    rx::Future<bool> write(const QString& key, const QString& secret) override;
    rx::Future<bool> remove(const QString& key) override;

private:
    QString service_;
};

} // namespace olp
