/*
 * Converts UUIDs to and from text and bytes; both parsers check the input's shape first and answer
 * nullopt when it does not fit.
 */
#include "core/Uuid.h"

#include <QRegularExpression>

namespace olp {

QString uuidText(const QUuid& uuid)
{
    return uuid.toString(QUuid::WithoutBraces).toLower();
}

std::optional<QUuid> uuidFromText(const QString& text)
{
    // QUuid::fromString also takes braces, which this pattern refuses.
    static const QRegularExpression form(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    if (!form.match(text).hasMatch())
        return std::nullopt;
    return QUuid::fromString(text);
}

QByteArray uuidBytes(const QUuid& uuid)
{
    return uuid.toRfc4122();
}

std::optional<QUuid> uuidFromBytes(const QByteArray& bytes)
{
    // fromRfc4122 would turn a wrong length into a null UUID.
    if (bytes.size() != 16)
        return std::nullopt;
    return QUuid::fromRfc4122(bytes);
}

QString newUuidV4Text()
{
    return uuidText(QUuid::createUuid());
}

bool isUuidV4(const QUuid& uuid)
{
    return uuid.version() == QUuid::Random && uuid.variant() == QUuid::DCE;
}

} // namespace olp
