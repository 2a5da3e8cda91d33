#pragma once

#include <optional>

#include <QString>

#include "core/rx/Future.h"

class QSettings;

namespace olp {

// The preferences store: texts under keys, kept across runs. The refresh token is the
// exception: under "refreshToken" it goes to the platform's protected credential store,
// never to the preferences file.
class StorageClient {
public:
    StorageClient();
    ~StorageClient();

    static QString refreshTokenKey() { return QStringLiteral("refreshToken"); }
    // The account code of the last sign-in.
    static QString accountCodeKey() { return QStringLiteral("accountCode"); }

    // The stored text, or none when the key is absent.
    rx::Future<std::optional<QString>> getKey(const QString& key);
    // Stores the text; true once it is handed to the store.
    rx::Future<bool> setKey(const QString& key, const QString& value);
    // Removes the key; true when it was removed (or was not there).
    rx::Future<bool> removeKey(const QString& key);

private:
    std::unique_ptr<QSettings> settings_;
};

} // namespace olp
