/*
 * Builds audit-log entries, searches them by category and prepares the period of the request that
 * lists them. fromGrpc copies fields of the message and takes in the texts its caller has already
 * composed; returnCategories later tests a search text against those stored fields and names each
 * category that matches. Its helpers share a flag, worked out once per call, that says whether the
 * query is plain ASCII. AuditLogRequestParams stands apart: defaultParams gives a month's bounds
 * and setData writes a period into a request.
 */
#include "models/UIAuditLog.h"

#include <algorithm>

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
    // "System" stands for an absent user only; a user with an empty name keeps the empty name.
    m.userName = user ? qs(user->name()) : QStringLiteral("System");
    m.data = std::move(data);
    m.createdAtSeconds = log.created_at().seconds();
    // Derived from the seconds just stored, so the two fields cannot disagree; the message's nanos
    // are dropped.
    m.createdAt = localFromSeconds(m.createdAtSeconds);
    m.entityTitle = std::move(entityTitle);
    m.description = std::move(description);
    m.entityKind = std::move(entityKind);
    m.posDetail = std::move(posDetail);
    return m;
}

namespace {

// containsIgnoringCase for a present text, without copying it; the query's plainness is
// known already.
bool auditTextHas(const QString& text, const QString& query, bool plainQuery)
{
    // The comparison in place is used only when both texts are ASCII. Otherwise both are
    // lower-cased whole, which costs two copies for each text tested.
    if (plainQuery && QtPrivate::isAscii(QStringView(text)))
        return QStringView(text).contains(QStringView(query), Qt::CaseInsensitive);
    return text.toLower().contains(query.toLower());
}

// Whether the detail's text form holds the query. A query without a blank can only lie
// within one of the parts the blanks join, so the parts are looked at one by one.
bool auditPosDetailHas(const PosDetail& detail, const QString& query, bool plainQuery)
{
    // "lobby a12" can match only across the blank between title and code, so the joined text has
    // to be built; "a12" cannot span a blank and needs no joining.
    if (query.contains(QLatin1Char(' ')))
        return auditTextHas(detail.toString(), query, plainQuery);
    if (auditTextHas(detail.title, query, plainQuery) || auditTextHas(detail.code, query, plainQuery)
        || auditTextHas(detail.serialNumber, query, plainQuery))
        return true;
    return std::any_of(detail.equipment.cbegin(), detail.equipment.cend(),
                       [&](const QString& e) { return auditTextHas(e, query, plainQuery); });
}

} // namespace

QStringList UIAuditLog::returnCategories(const QString& text, bool searchSubItems) const
{
    Q_UNUSED(searchSubItems);
    QStringList out;
    // Every text contains the empty text, so without this an empty search would match nearly every
    // category.
    if (text.isEmpty())
        return out;
    const bool plain = QtPrivate::isAscii(QStringView(text));
    if (auditTextHas(entityTitle, text, plain))
        out << QStringLiteral("Entity");
    if (auditTextHas(userName, text, plain))
        out << QStringLiteral("Persons");
    // The event names, made once: a search asks every entry.
    static const QHash<int, QString> eventNames = [] {
        QHash<int, QString> names;
        // Enum numbers may have gaps between the least and the largest, so the invalid ones are
        // skipped.
        for (int e = accounts::AuditLogEvent_MIN; e <= accounts::AuditLogEvent_MAX; ++e)
            if (accounts::AuditLogEvent_IsValid(e))
                names.insert(e, qs(accounts::AuditLogEvent_Name(static_cast<accounts::AuditLogEvent>(e))));
        return names;
    }();
    const auto name = eventNames.constFind(static_cast<int>(event));
    // An event number outside the enum is not in the table; protobuf names it with an empty text,
    // which no search text reaching this point matches.
    if (auditTextHas(name != eventNames.constEnd() ? *name : qs(accounts::AuditLogEvent_Name(event)), text, plain))
        out << QStringLiteral("Actions");
    if (auditTextHas(description, text, plain))
        out << QStringLiteral("Logs");
    if (posDetail) {
        if (auditPosDetailHas(*posDetail, text, plain))
            out << QStringLiteral("POS");
        // Tested apart from "POS", whose text form includes the code as well, so one entry can
        // list both categories.
        if (isContain(posDetail->code, text))
            out << QStringLiteral("POS Code");
    }
    return out;
}

AuditLogRequestParams AuditLogRequestParams::defaultParams()
{
    const QDate today = Platform::instance().clock().now().date();
    const QDate first(today.year(), today.month(), 1);
    // The month's own length gives the last day: on 10 February 2024 the period runs from the 1st
    // at 00:00:00 to the 29th at 23:59:59.
    const QDate last(today.year(), today.month(), today.daysInMonth());
    AuditLogRequestParams p;
    p.from = QDateTime(first, QTime(0, 0, 0), Qt::UTC);
    p.to = QDateTime(last, QTime(23, 59, 59), Qt::UTC);
    return p;
}

accounts::ListAuditLogRequest AuditLogRequestParams::setData(accounts::ListAuditLogRequest request) const
{
    // One bound alone is ignored, leaving the request's timestamps as they came. The request is a
    // copy, so callers must use the returned one; the other filters are not written here.
    if (from && to) {
        *request.mutable_timestamp_from() = proto::standardTimestamp(*from);
        *request.mutable_timestamp_to() = proto::standardTimestamp(*to);
    }
    return request;
}

QString AuditLogRequestParams::toString() const
{
    // Absence is checked first because the name lookup dereferences the optional.
    const QString eventText = event ? qs(accounts::AuditLogEvent_Name(*event)) : QStringLiteral("null");
    return QStringLiteral("kind=") + textOf(kind) + QStringLiteral("; event=") + eventText
        + QStringLiteral("; from=") + textOf(from) + QStringLiteral("; to=") + textOf(to)
        + QStringLiteral("; since=") + textOf(since) + QStringLiteral("; till=") + textOf(till)
        + QStringLiteral("; pageSize=") + textOf(pageSize) + QStringLiteral("; pageToken=") + textOf(pageToken)
        + QStringLiteral(";");
}

} // namespace olp
