#pragma once

#include <optional>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "accounts.pb.h"
#include "core/Json.h"
#include "models/CategorySearchable.h"
#include "users.pb.h"

namespace olp {

// The point of sale an audit-log entry is about.
struct PosDetail {
    QString title;
    QString code;
    QString serialNumber;
    // One text per piece of equipment of the point of sale.
    QStringList equipment;

    // Title, code, serial number and the equipment texts, each separated by one blank
    // ("Lobby A12 SN-1 VEQ1 VEQ2"; "Lobby A12 SN-1 " without equipment).
    QString toString() const;
};

// One entry of the account's audit log, as the "Actions Log" page shows it.
class UIAuditLog : public CategorySearchable {
public:
    std::optional<int> id;
    QString uuid;
    accounts::AuditLogEvent event = accounts::ALL;
    // The user who caused the entry, or "System".
    QString userName;
    // The entry's data as the audit-log bloc decoded it from the entry's JSON text.
    Json::Object data;
    std::int64_t createdAtSeconds = 0;
    // Local; the same instant as createdAtSeconds.
    QDateTime createdAt;
    // What the entry is about: a user's name, a vendor's name, a point of sale's title...
    QString entityTitle;
    QString description;
    // "User", "Receipt", "POS", "AuditLogDetail"...; the entry's card opens the entity's
    // page by it.
    QString entityKind;
    std::optional<PosDetail> posDetail;

    // The audit-log bloc decodes the data, finds the user by the entry's userId and
    // composes the other values per kind of entry. The message's kind, userId, changed and
    // the kind text are not kept.
    static UIAuditLog fromGrpc(const accounts::AuditLog& log, Json::Object data, const QString& kindText,
                               QString entityTitle, const std::optional<users::User>& user, QString description,
                               QString entityKind, std::optional<PosDetail> posDetail);

    // CategorySearchable: "Entity", "Persons", "Actions" (the event's name), "Logs", "POS"
    // (the detail's text form), "POS Code".
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
};

// The period and filters of an audit-log request; every field may be absent.
struct AuditLogRequestParams {
    std::optional<QString> kind;
    std::optional<accounts::AuditLogEvent> event;
    std::optional<QDateTime> from;
    std::optional<QDateTime> to;
    std::optional<int> since;
    std::optional<int> till;
    std::optional<int> pageSize;
    std::optional<QString> pageToken;

    // The current month in UTC: its first day at 00:00:00 to its last day at 23:59:59,
    // the month being that of today's local date.
    static AuditLogRequestParams defaultParams();

    // The request with timestampFrom and timestampTo set from `from` and `to` (seconds
    // and the sub-second part as nanos) when both are present; otherwise unchanged.
    accounts::ListAuditLogRequest setData(accounts::ListAuditLogRequest request) const;

    // "kind=null; event=CREATE; from=2024-02-01 00:00:00.000Z; to=...; since=null;
    // till=null; pageSize=null; pageToken=null;"
    QString toString() const;
};

} // namespace olp
