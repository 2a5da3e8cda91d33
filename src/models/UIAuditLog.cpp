#include "models/UIAuditLog.h"

#include <QHash>

#include "ProtoTime.h"
#include "models/ModelText.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "utils/platform/Platform.h"

namespace olp {

QString PosDetail::toString() const
{
    return title + QLatin1Char(' ') + code + QLatin1Char(' ') + serialNumber + QLatin1Char(' ')
        + equipment.join(QLatin1Char(' '));
}

UIAuditLog UIAuditLog::fromGrpc(const accounts::AuditLog& log, Json::Object data, const QString& kindText,
                                QString entityTitle, const std::optional<users::User>& user, QString description,
                                QString entityKind, std::optional<PosDetail> posDetail)
{
    Q_UNUSED(kindText);
    UIAuditLog m;
    m.id = log.id();
    m.uuid = qs(log.uuid());
    m.event = log.event();
    m.userName = user ? qs(user->name()) : QStringLiteral("System");
    m.data = std::move(data);
    m.createdAtSeconds = log.created_at().seconds();
    m.createdAt = localFromSeconds(m.createdAtSeconds);
    m.entityTitle = std::move(entityTitle);
    m.description = std::move(description);
    m.entityKind = std::move(entityKind);
    m.posDetail = std::move(posDetail);
    return m;
}

QStringList UIAuditLog::returnCategories(const QString& text, bool searchSubItems) const
{
    Q_UNUSED(searchSubItems);
    QStringList out;
    if (text.isEmpty())
        return out;
    if (containsIgnoringCase(entityTitle, text))
        out << QStringLiteral("Entity");
    if (containsIgnoringCase(userName, text))
        out << QStringLiteral("Persons");
    // The event names, made once: a search asks every entry.
    static const QHash<int, QString> eventNames = [] {
        QHash<int, QString> names;
        for (int e = accounts::AuditLogEvent_MIN; e <= accounts::AuditLogEvent_MAX; ++e)
            if (accounts::AuditLogEvent_IsValid(e))
                names.insert(e, qs(accounts::AuditLogEvent_Name(static_cast<accounts::AuditLogEvent>(e))));
        return names;
    }();
    const auto name = eventNames.constFind(static_cast<int>(event));
    if (containsIgnoringCase(name != eventNames.constEnd() ? *name : qs(accounts::AuditLogEvent_Name(event)), text))
        out << QStringLiteral("Actions");
    if (containsIgnoringCase(description, text))
        out << QStringLiteral("Logs");
    if (posDetail) {
        if (containsIgnoringCase(posDetail->toString(), text))
            out << QStringLiteral("POS");
        if (isContain(posDetail->code, text))
            out << QStringLiteral("POS Code");
    }
    return out;
}

AuditLogRequestParams AuditLogRequestParams::defaultParams()
{
    const QDate today = Platform::instance().clock().now().date();
    const QDate first(today.year(), today.month(), 1);
    const QDate last(today.year(), today.month(), today.daysInMonth());
    AuditLogRequestParams p;
    p.from = QDateTime(first, QTime(0, 0, 0), Qt::UTC);
    p.to = QDateTime(last, QTime(23, 59, 59), Qt::UTC);
    return p;
}

accounts::ListAuditLogRequest AuditLogRequestParams::setData(accounts::ListAuditLogRequest request) const
{
    if (from && to) {
        *request.mutable_timestamp_from() = proto::standardTimestamp(*from);
        *request.mutable_timestamp_to() = proto::standardTimestamp(*to);
    }
    return request;
}

QString AuditLogRequestParams::toString() const
{
    const QString eventText = event ? qs(accounts::AuditLogEvent_Name(*event)) : QStringLiteral("null");
    return QStringLiteral("kind=") + textOf(kind) + QStringLiteral("; event=") + eventText
        + QStringLiteral("; from=") + textOf(from) + QStringLiteral("; to=") + textOf(to)
        + QStringLiteral("; since=") + textOf(since) + QStringLiteral("; till=") + textOf(till)
        + QStringLiteral("; pageSize=") + textOf(pageSize) + QStringLiteral("; pageToken=") + textOf(pageToken)
        + QStringLiteral(";");
}

} // namespace olp
