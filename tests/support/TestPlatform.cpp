/*
 * Implements the in-memory platform services that tests run on. TestPlatformScope installs its
 * fakes in the global platform object for its lifetime, and code under test reaches them there.
 * Scopes must not overlap, since the destructor restores the defaults, not the preceding scope's
 * fakes.
 */
#include "support/TestPlatform.h"

#include <QDir>

#include "utils/Logger.h"

namespace olp::test {

// The count is written in decimal: 10 ends in 000000000010, not in 00000000000a.
QUuid SequenceUuids::next()
{
    ++issued;
    // Version 4, variant DCE, counting in the last group.
    return QUuid(QStringLiteral("00000000-0000-4000-8000-%1").arg(issued, 12, 10, QLatin1Char('0')));
}

rx::Future<std::optional<QString>> MemoryCredentialStore::read(const QString& key)
{
    auto it = secrets.find(key);
    return rx::Future<std::optional<QString>>::ready(it == secrets.end() ? std::nullopt : std::optional<QString>(it->second));
}

// With failWrites set, an earlier secret under the key stays; the log gets the key, not the
// secret.
rx::Future<bool> MemoryCredentialStore::write(const QString& key, const QString& secret)
{
    if (failWrites) {
        logger().addToLog(QStringLiteral("Credential store: cannot store ") + key);
        return rx::Future<bool>::ready(false);
    }
    secrets[key] = secret;
    return rx::Future<bool>::ready(true);
}

// Gives true for an unknown key too, and ignores failWrites.
rx::Future<bool> MemoryCredentialStore::remove(const QString& key)
{
    secrets.erase(key);
    return rx::Future<bool>::ready(true);
}

TestPlatformScope::TestPlatformScope(TargetPlatform target)
{
    auto& p = platform();
    p.setTarget(target);
    p.setOsVersion(QStringLiteral("10.0"));
    p.setClock(clock);
    p.setUuids(uuids);
    p.setPackageInfo(packageInfo);
    p.setDocuments(documents);
    p.setSaveTargetChooser(saveChooser);
    p.setOpener(opener);
    p.setClipboard(clipboard);
    p.setAlerts(alerts);
    p.setCredentials(credentials);
    preferencesFile = QDir(documents->path()).filePath(QStringLiteral("preferences.ini"));
    p.setPreferencesFile(preferencesFile);
    logger().resetForTests();
}

TestPlatformScope::~TestPlatformScope()
{
    // Runs before the members are destroyed.
    platform().resetToDefaults();
    logger().resetForTests();
}

} // namespace olp::test
