#pragma once

// A saved report query. On the backend it is a FilterPreset whose `query` text is the
// preset's JSON object (written by toJson with every member, in a fixed order).

#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "core/Json.h"
#include "models/CategorySearchable.h"
#include "models/Pinable.h"
#include "models/ReportTypes.h"
#include "models/UIDateRange.h"
#include "models/reports/ReportQuery.h"
#include "reports.pb.h"

namespace olp {

class ReportPreset : public CategorySearchable, public Pinable {
public:
    int id = 0;
    QString name;
    QString representation;
    QString reportType = QStringLiteral("Transactions");
    std::vector<UIReportFilter> filters;
    std::vector<UIReportGroup> groups;
    std::vector<UIReportView> views;
    std::optional<std::vector<UIReportOrder>> order;
    QStringList subgroupFieldName;
    QString subtotalFieldName;
    QString subaverageFieldName;
    std::optional<DateRangeType> dateRangeType;
    bool notesColumn = false;
    int createdById = 0;
    int limit = 5;
    bool global = true;
    QString description;
    int numberOfUse = 0;
    QString dateOfLastUse;
    std::optional<UIDateRange> dateRange;
    bool special = false;
    QString dateType;

    // The preset of a backend record and its decoded query; none (with the reason in
    // *error) when the query is no object, lacks "filters" or "views", or says
    // "Custom Range" without a "date_range" object.
    static std::optional<ReportPreset> fromJson(const reports::FilterPreset& message, const Json& json, QString* error = nullptr);
    // The same from the record alone, decoding its query text.
    static std::optional<ReportPreset> fromGrpc(const reports::FilterPreset& message, QString* error = nullptr);
    Json toJson() const;
    // A copy of the query and its result settings; global, special, description and the
    // use counts take their defaults, the parameters are copied.
    ReportPreset clone() const;
    // The backend record a save sends: id, name, description, query, global.
    reports::FilterPreset toGrpc(const QString& presetDescription, bool isGlobal) const;

    // "Current Week" … "On Day"; "Custom Range" for none.
    static QString dateRangeTypeToString(const std::optional<DateRangeType>& type);
    // The whole text compared as it is; "Last Month" for none and every unknown text.
    static DateRangeType dateRangeTypeFromString(const std::optional<QString>& text);

    // Pinable: group "reports".
    int pinId() const override { return id; }
    QString groupTitle() const override { return QStringLiteral("reports"); }
    QString pinTitle() const override { return name; }

    // CategorySearchable: "Reports" when the name contains the text.
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
};

} // namespace olp
