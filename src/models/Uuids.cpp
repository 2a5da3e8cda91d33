/*
 * Draws new UUIDs from the platform and converts between text and bytes, yielding an empty result
 * for invalid input.
 */
#include "models/Uuids.h"

#include <QByteArray>

#include "core/Uuid.h"
#include "utils/platform/Platform.h"

namespace olp {

QString newUuid()
{
    return uuidText(Platform::instance().uuids().next());
}

std::optional<QString> uuidTextFromBytes(const std::string& bytes)
{
    // The size is passed explicitly because UUID bytes may include zeros.
    auto uuid = uuidFromBytes(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!uuid)
        return std::nullopt;
    return uuidText(*uuid);
}

std::string uuidBytesFromText(const QString& text)
{
    auto uuid = uuidFromText(text);
    if (!uuid)
        return {};
    return uuidBytes(*uuid).toStdString();
}

} // namespace olp
