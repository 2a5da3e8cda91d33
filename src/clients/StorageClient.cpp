/*
 * Routes each read, write and removal by its key: the refresh token's key goes to the platform's
 * credential store, the others to QSettings entries in one group. The settings branch works
 * synchronously and hands back a future that is already complete.
 */
#include "clients/StorageClient.h"

#include <QSettings>

#include "utils/platform/Platform.h"

namespace olp {

namespace {
// QSettings reads "a/b" as a group; keep every key flat.
QString flat(const QString& key)
{
    // "a/b" becomes "preferences/a_b"; backslashes go too, because QSettings treats them as
    // separators like slashes.
    QString k = key;
    k.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    return QStringLiteral("preferences/") + k;
}
} // namespace

StorageClient::StorageClient() : settings_(openPreferences()) {}
// Defined here because unique_ptr needs the complete QSettings, which the header only declares.
StorageClient::~StorageClient() = default;

rx::Future<std::optional<QString>> StorageClient::getKey(const QString& key)
{
    if (key == refreshTokenKey())
        return platform().credentials().read(key);
    settings_->sync();
    const QVariant v = settings_->value(flat(key));
    if (!v.isValid())
        return rx::Future<std::optional<QString>>::ready(std::nullopt);
    return rx::Future<std::optional<QString>>::ready(v.toString());
}

rx::Future<bool> StorageClient::setKey(const QString& key, const QString& value)
{
    if (key == refreshTokenKey())
        return platform().credentials().write(key, value);
    settings_->setValue(flat(key), value);
    settings_->sync();
    return rx::Future<bool>::ready(true);
}

rx::Future<bool> StorageClient::removeKey(const QString& key)
{
    if (key == refreshTokenKey())
        return platform().credentials().remove(key);
    settings_->remove(flat(key));
    settings_->sync();
    return rx::Future<bool>::ready(true);
}

} // namespace olp
