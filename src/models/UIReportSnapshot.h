#pragma once

#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "models/CategorySearchable.h"
#include "reports.pb.h"

namespace olp {

// One cell of a saved report table.
struct UISnapshotData {
    QString text;
    int fontSize = 14;
    // 0xAARRGGBB.
    quint32 color = 0xFFFFFFFF;

    // Reads a cell text "14;Color(0xff000000);Total": the font size (a decimal number,
    // truncated), the colour between "(0x" and ")" and the rest of the text (which may hold
    // ";" itself). A text of fewer than three ";"-parts, or one whose first two parts are
    // no size and colour, is a plain text: the whole text at 14 points in white.
    static UISnapshotData fromString(const QString& text);
    // The cell text: size, ";", "Color(0x" with eight lower-case hex digits and ")", ";",
    // the text.
    QString toGrpcString() const;

    bool operator==(const UISnapshotData&) const = default;
};

using SnapshotRows = std::vector<std::vector<UISnapshotData>>;

// A saved copy of a report's result table.
class UIReportSnapshot : public CategorySearchable {
public:
    std::optional<int> id;
    QString description;
    // The table, row by row.
    SnapshotRows data;
    // UTC.
    std::optional<QDateTime> createdAt;
    bool active = true;
    // Why the snapshot's table text could not be read (data is then empty); none when it
    // was read.
    std::optional<QString> dataError;

    // presetId, ownerId and updatedAt are not kept. A table text that cannot be read
    // leaves the snapshot without rows and the reason in dataError.
    static UIReportSnapshot fromGrpc(const reports::ReportSnapshot& snapshot);

    // Reads the table's CSV text: fields separated by ",", rows by "\r\n", a field quoted
    // with '"' may hold commas, line breaks and doubled quotes; quotes elsewhere in a field
    // are kept as they are. Every field becomes a cell by UISnapshotData::fromString. An
    // empty text has no rows. A quoted field without its closing quote makes the text
    // unreadable: none, with the reason in *error.
    static std::optional<SnapshotRows> csvToUISnapshotData(const QString& text, QString* error = nullptr);
    // The CSV text of rows of cells in the same form (fields quoted when they hold ",",
    // '"' or a line break), which csvToUISnapshotData reads back to the same cells.
    static QString uiSnapshotDataToCsv(const SnapshotRows& rows);

    // CategorySearchable: "Description", "Created at".
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    bool isActive() const override { return active; }
};

} // namespace olp
