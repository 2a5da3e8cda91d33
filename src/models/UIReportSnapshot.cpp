/*
 * Turns the CSV text of a saved report table into styled cells and back, and wraps the result in a
 * snapshot model. Reading has two layers: CsvReader splits the text into rows of fields, then
 * UISnapshotData::fromString takes size, colour and text out of each field. Writing runs the same
 * layers in reverse, so the CSV quotes enclose the whole cell text with its prefix. An unclosed
 * quote is the one reading error; a malformed cell becomes plain text instead.
 */
#include "models/UIReportSnapshot.h"

#include <cmath>
#include <limits>

#include "models/ModelText.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"

namespace olp {

// ---------------------------------------------------------------------------------------
// UISnapshotData
// ---------------------------------------------------------------------------------------

namespace {

std::optional<int> readFontSize(const QString& part)
{
    bool ok = false;
    const double value = part.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double whole = std::trunc(value);
    // The range check must come before the cast, because converting a double outside the range of
    // int is undefined behaviour.
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(whole);
}

// Takes one to eight hex digits of either case: "Color(0xff000000)" gives 0xff000000, and "(0xff)"
// gives 0x000000ff, with alpha 0. What stands before "(0x" or after the ")" is ignored.
std::optional<quint32> readColor(const QString& part)
{
    const qsizetype start = part.indexOf(QLatin1String("(0x"));
    if (start < 0)
        return std::nullopt;
    const qsizetype digitsStart = start + 3;
    const qsizetype end = part.indexOf(QLatin1Char(')'), digitsStart);
    if (end < 0)
        return std::nullopt;
    const QString digits = part.mid(digitsStart, end - digitsStart);
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    // toUInt would skip surrounding white space, so each character is checked first. A character
    // outside Latin-1 becomes 0 in toLatin1 and fails the digit test.
    for (QChar c : digits)
        if (!std::isxdigit(static_cast<unsigned char>(c.toLatin1())) || c.unicode() > 0x7f)
            return std::nullopt;
    bool ok = false;
    const uint value = digits.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return static_cast<quint32>(value);
}

} // namespace

UISnapshotData UISnapshotData::fromString(const QString& text)
{
    UISnapshotData cell;
    // Stored first, so that both early returns below hand back the whole text with the default
    // size and colour.
    cell.text = text;
    const QStringList parts = text.split(QLatin1Char(';'));
    if (parts.size() < 3)
        return cell;
    const auto size = readFontSize(parts[0]);
    const auto color = readColor(parts[1]);
    if (!size || !color)
        return cell;
    cell.fontSize = *size;
    cell.color = *color;
    // Joining restores the semicolons that belong to the text: "14;Color(0xff000000);a;b" gives
    // "a;b".
    cell.text = parts.mid(2).join(QLatin1Char(';'));
    return cell;
}

// A plain cell gains the prefix too: "Total" with the defaults is written as
// "14;Color(0xffffffff);Total" and reads back as an equal cell.
QString UISnapshotData::toGrpcString() const
{
    return QString::number(fontSize) + QStringLiteral(";Color(0x")
        + QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')) + QStringLiteral(");") + text;
}

// ---------------------------------------------------------------------------------------
// CSV
// ---------------------------------------------------------------------------------------

namespace {

// Reads "\r\n"-separated rows of ","-separated fields.
class CsvReader {
public:
    // Holds a reference, so the text must outlive the reader. The position is not rewound, so one
    // reader serves one pass.
    explicit CsvReader(const QString& text) : s_(text) {}

    std::optional<std::vector<QStringList>> read(QString* error)
    {
        std::vector<QStringList> rows;
        if (s_.isEmpty())
            return rows;
        QStringList row;
        // Tells a started row from none when the text ends: "a\r\n" gives one row, because the
        // flag is cleared together with the row.
        bool rowHasField = false;
        while (i_ < s_.size()) {
            if (atRowEnd()) {
                // An empty line is a row without cells.
                rows.push_back(row);
                row.clear();
                rowHasField = false;
                i_ += 2;
                continue;
            }
            // Kept for the error message, since readField runs to the end of the text when the
            // closing quote is missing.
            const qsizetype fieldStart = i_;
            auto field = readField();
            if (!field) {
                if (error)
                    *error = QStringLiteral("Unreadable snapshot table: the quoted cell at row %1, column %2 "
                                            "(character %3) has no closing quote")
                                 .arg(rows.size() + 1)
                                 .arg(row.size() + 1)
                                 .arg(fieldStart + 1);
                return std::nullopt;
            }
            row << *field;
            rowHasField = true;
            if (i_ < s_.size() && s_[i_] == u',') {
                ++i_;
                // A separator at the very end or before the row's end leaves an empty last
                // field.
                if (i_ == s_.size() || atRowEnd())
                    row << QString();
                // The row is not closed here: for "a,\r\nb" the next pass finds the row end and
                // pushes "a" with the empty field.
                continue;
            }
            if (atRowEnd()) {
                rows.push_back(row);
                row.clear();
                rowHasField = false;
                i_ += 2;
            }
        }
        if (rowHasField)
            rows.push_back(row);
        return rows;
    }

private:
    // A lone "\r" or "\n" does not end a row and stays in the field as text.
    bool atRowEnd() const { return i_ + 1 < s_.size() && s_[i_] == u'\r' && s_[i_ + 1] == u'\n'; }
    bool atFieldEnd() const { return i_ >= s_.size() || s_[i_] == u',' || atRowEnd(); }

    // Needs i_ inside the text, which the loop in read ensures, and leaves it on the separator or
    // at the end of the text.
    std::optional<QString> readField()
    {
        QString out;
        if (s_[i_] == u'"') {
            ++i_;
            for (;;) {
                if (i_ >= s_.size())
                    return std::nullopt;
                const QChar c = s_[i_];
                if (c == u'"') {
                    // A doubled quote stands for one quote and does not close the field.
                    if (i_ + 1 < s_.size() && s_[i_ + 1] == u'"') {
                        out.append(u'"');
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    break;
                }
                out.append(c);
                ++i_;
            }
        }
        // Unquoted text, or text after a closing quote: kept as it is up to the separator.
        while (!atFieldEnd()) {
            out.append(s_[i_]);
            ++i_;
        }
        return out;
    }

    const QString& s_;
    qsizetype i_ = 0;
};

// The inner quotes are doubled before the outer ones are added: a,"b" becomes "a,""b""".
QString csvField(const QString& field)
{
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\r'))
        && !field.contains(QLatin1Char('\n')))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

std::optional<SnapshotRows> UIReportSnapshot::csvToUISnapshotData(const QString& text, QString* error)
{
    const auto rows = CsvReader(text).read(error);
    if (!rows)
        return std::nullopt;
    SnapshotRows out;
    out.reserve(rows->size());
    for (const auto& row : *rows) {
        std::vector<UISnapshotData> cells;
        cells.reserve(static_cast<std::size_t>(row.size()));
        for (const auto& field : row)
            cells.push_back(UISnapshotData::fromString(field));
        out.push_back(std::move(cells));
    }
    return out;
}

QString UIReportSnapshot::uiSnapshotDataToCsv(const SnapshotRows& rows)
{
    QStringList lines;
    for (const auto& row : rows) {
        QStringList fields;
        for (const auto& cell : row)
            fields << csvField(cell.toGrpcString());
        // Each cell brings its size and colour prefix, so no field is empty and an empty line can
        // only stand for a row without cells.
        lines << fields.join(QLatin1Char(','));
    }
    QString text = lines.join(QStringLiteral("\r\n"));
    // The reader takes a final "\r\n" as the end of the last row, so a last row without
    // cells needs one of its own (a lone one when it is the only row).
    if (!rows.empty() && rows.back().empty())
        text += QStringLiteral("\r\n");
    return text;
}

// ---------------------------------------------------------------------------------------
// UIReportSnapshot
// ---------------------------------------------------------------------------------------

UIReportSnapshot UIReportSnapshot::fromGrpc(const reports::ReportSnapshot& snapshot)
{
    UIReportSnapshot m;
    m.id = snapshot.id();
    m.description = qs(snapshot.description());
    QString error;
    if (auto rows = csvToUISnapshotData(qs(snapshot.data()), &error))
        m.data = std::move(*rows);
    else
        m.dataError = error;
    if (snapshot.has_created_at())
        m.createdAt = utcDateTime(snapshot.created_at());
    return m;
}

QStringList UIReportSnapshot::returnCategories(const QString& text, bool searchSubItems) const
{
    Q_UNUSED(searchSubItems);
    QStringList out;
    if (text.isEmpty())
        return out;
    if (containsIgnoringCase(description, text))
        out << QStringLiteral("Description");
    if (createdAt && containsIgnoringCase(textOf(*createdAt), text))
        out << QStringLiteral("Created at");
    return out;
}

} // namespace olp
