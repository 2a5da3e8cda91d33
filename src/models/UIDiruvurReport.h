#pragma once

#include <memory>
#include <optional>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "models/CategorySearchable.h"

namespace olp {

class UIVisit;

// Where a counted cash bag stands: counted for a collect visit, a collect visit's bag not
// counted yet, or a count that belongs to no visit.
enum class UIDiruvurReportState { counted, notCounted, notAssigned };

// "UIDiruvurReportState.notCounted".
QString toString(UIDiruvurReportState state);

// One cash bag counted on the coin and currency counter, matched to a collect visit.
// Until it is uploaded the money room keeps it as the JSON text of toJson() in a file of
// its own.
class UIDiruvurReport : public CategorySearchable {
public:
    // The bag number; for a report made from a visit, the visit's bag number followed by
    // "→" and the counted bag number when the two differ.
    std::optional<QString> bagNumber;
    // The report's identity, also that of the count operation on the backend.
    QString uuid;
    // Counted amounts in cents.
    std::optional<int> coins;
    std::optional<int> bills;
    // The matched visit; never stored in the file.
    std::shared_ptr<UIVisit> visit;
    std::optional<QString> visitUuid;
    // The counter's raw report text.
    QString log;
    // A remark ("Multiple visits with same cash bag number found"); never stored in the
    // file.
    std::optional<QString> note;
    // Whether the report came from the counter link.
    bool isFromBle = false;
    // UTC.
    std::optional<QDateTime> reportDate;
    // The microseconds within reportDate's millisecond (0 to 999), as a file may carry
    // them, so that a file read back is written unchanged.
    int reportDateMicroseconds = 0;
    UIDiruvurReportState state = UIDiruvurReportState::notAssigned;
    // Whether the backend has the report.
    bool synced = false;
    std::optional<int> visitId;
    std::optional<int> routeId;
    // The account whose session counted the bag; a file without one belongs to whoever
    // signs in.
    std::optional<QString> accountCode;
    // The upload queue numbers each count it takes of a bag (1, 2, ...): only the upload of
    // the newest count marks the bag synced. 0: not queued yet, or a file of an older version.
    int revision = 0;
    // Queued and not yet on the backend (the bags page marks it); never stored in the file.
    bool uploadPending = false;

    // The file text: one JSON object without blanks, members in the order "bag_number",
    // "coins", "state", "bills", "log", "uuid", "synced", "visit_uuid", "report_date",
    // "is_from_ble", "visit_id", "route_id"; absent values as null; then "account_code" when
    // the report has one, and "revision" when it is above 0. The report date is
    // written as 2024-03-05T14:07:09.000Z (six fraction digits when it has microseconds).
    // visit and note are not written.
    QString toJson() const;

    // Reads a file text written by toJson. Fails (no report, the reason in *error) when the
    // text is not a JSON object, when "state" is missing or names no state, when
    // "report_date" is missing or no ISO-8601 date-time, or when a member has another JSON
    // type than toJson writes. A missing or null member leaves the field absent (the
    // defaults for the uuid, log and flags); a null "report_date" leaves the date absent
    // as toJson wrote it. An ISO-8601 text with an offset or none (local time) is
    // converted to UTC.
    static std::optional<UIDiruvurReport> fromJson(const QString& text, QString* error = nullptr);

    // The state as the file writes it: "counted", "notcounted", "notassigned".
    QString getStringFromReportState() const;
    static QString getStringFromReportState(UIDiruvurReportState state);
    // The state whose name equals the text, ignoring case; none for another text.
    static std::optional<UIDiruvurReportState> getReportStateFromString(const QString& text);

    // CategorySearchable: "Bag Number", then the visit's "POS Name" and "POS Number".
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
};

// ISO-8601 texts of UTC date-times as the count-report file holds them.
namespace iso8601 {
// "2024-03-05T14:07:09.000Z"; "2024-03-05T14:07:09.000250Z" with 250 microseconds.
QString formatUtc(const QDateTime& dt, int microseconds = 0);
// The date-time of an ISO-8601 text in UTC ("2024-03-05T09:07:09-05:00" gives 14:07:09 UTC;
// a text without offset is local time), with the microseconds within its millisecond
// (fraction digits beyond the sixth are dropped); none for another text.
std::optional<QDateTime> parseToUtc(const QString& text, int* microseconds = nullptr);
} // namespace iso8601

} // namespace olp
