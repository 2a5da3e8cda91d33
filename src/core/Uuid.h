#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QUuid>

namespace olp {

// UUIDs as the API carries them: 36 characters in lower case, or 16 bytes (big-endian,
// as the text form reads).
QString uuidText(const QUuid& uuid);
std::optional<QUuid> uuidFromText(const QString& text);
QByteArray uuidBytes(const QUuid& uuid);
std::optional<QUuid> uuidFromBytes(const QByteArray& bytes);
// Random version-4 UUID in text form.
QString newUuidV4Text();
bool isUuidV4(const QUuid& uuid);

} // namespace olp
