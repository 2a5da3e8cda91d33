/*
 * Holds the planogram view's calculations without any widgets: it turns a DEX read into text
 * records by column, matches slot labels with those records and with stock lines, and gives the
 * sizes of rows and frame.
 */
#include "pages/pos/PosPlanogramViewRules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "dex.pb.h"
#include "models/Timestamps.h"
#include "utils/DexParser.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// Missing, empty and non-numeric text all give no value, and only the last is logged; a 0 is a
// real value and must be kept apart from them.
std::optional<qint64> dexWholeNumber(const DexRecord& record, const QString& key)
{
    const QString text = record.value(key).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok) {
        consolePrint(QStringLiteral("_getValue from dex ") + text + QStringLiteral(" is no whole number"));
        return std::nullopt;
    }
    return value;
}

const DexRecord* columnOf(const QString& number, const std::vector<DexRecord>& columns)
{
    for (const auto& c : columns)
        if (c.value(QStringLiteral("number")) == number)
            return &c;
    return nullptr;
}

} // namespace

std::vector<DexRecord> dexColumnsOf(const dex::Dex* read)
{
    std::vector<DexRecord> out;
    if (!read)
        return out;
    const QString json = DexParser().parseDex(QString::fromStdString(read->data()));
    // Text that is no JSON, or has no products array, ends as an empty list here without an error.
    const auto products = QJsonDocument::fromJson(json.toUtf8()).object().value(QStringLiteral("products")).toArray();
    for (const auto& p : products) {
        DexRecord record;
        const auto object = p.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            record.insert(it.key(), it.value().isString() ? it.value().toString() : it.value().toVariant().toString());
        out.push_back(std::move(record));
    }
    return out;
}

// A label "11,12" takes the record of 11 and adds the vends of 12: 3 and 4 give 7. A further
// column that is not found is skipped, but a found one without a whole number blanks the sum,
// which then stays blank whatever follows. Without the first column there is no record at all.
std::optional<DexRecord> slotDexRecord(const QString& label, const std::vector<DexRecord>& columns)
{
    if (!label.contains(QLatin1Char(',')))
        if (const auto* c = columnOf(label, columns))
            return *c;
    const QStringList parts = label.split(QLatin1Char(','));
    const auto* first = columnOf(parts.first().trimmed(), columns);
    if (!first)
        return std::nullopt;
    if (parts.size() == 1)
        return *first;
    DexRecord record = *first;
    for (const QString& key : {QStringLiteral("vends"), QStringLiteral("vends_lifetime")}) {
        for (int i = 1; i < parts.size(); ++i) {
            const auto* other = columnOf(parts[i].trimmed(), columns);
            if (!other)
                continue;
            const auto a = dexWholeNumber(record, key);
            const auto b = dexWholeNumber(*other, key);
            record.insert(key, a && b ? QString::number(*a + *b) : QString());
        }
    }
    return record;
}

bool remoteDexAfterVisit(const dex::Dex* read, const std::optional<QDateTime>& lastVisitDate)
{
    if (!read || !lastVisitDate)
        return true;
    // The read must be at least a full second later: for a visit at 10:00:00 a read at 10:00:00 is
    // too early, one at 10:00:01 counts.
    return localFromSeconds(read->created_at().seconds()) >= lastVisitDate->addSecs(1);
}

int planogramFrameWidth(const PlanogramRows& rows, bool phone)
{
    if (!phone)
        return 160;
    int widest = 0;
    for (const auto& row : rows)
        widest = std::max(widest, static_cast<int>(row.size()) * 100);
    return widest;
}

double planogramRowFactor(int labels)
{
    if (labels <= 5)
        return 1.3;
    if (labels <= 10)
        return 1.0;
    return 0.8;
}

// Positions must match exactly and the first line wins. The pointer leads into the caller's vector
// and lasts only as long as that stays unchanged.
const locations::InventoryV2* firstLineOfLabel(const std::vector<locations::InventoryV2>& lines, const QString& label)
{
    const std::string p = label.toStdString();
    for (const auto& l : lines)
        if (l.position() == p)
            return &l;
    return nullptr;
}

} // namespace olp
