/*
 * Defines the rules that highlight visits in a table and decides whether a rule matches a visit.
 * The catalogue hands out tags with neutral values, each tied to a column by its index. A range
 * tag compares the amount of its column with two bounds, a boolean tag tests whether a bag number
 * or DEX file is present. The number helpers convert bounds to and from text and keep whole and
 * decimal input apart.
 */
#include "pages/visits/VisitHighlightingRules.h"

#include "pages/visits/VisitsTableRules.h"

namespace olp {

TagModels highlightingCatalogue()
{
    struct Entry {
        const char* name;
        TagType type;
    };
    // The position in this table becomes the column index, and tagHighlights relies on 5 being
    // "Bag#" and 8 being "DEX". An entry inserted before them would shift both.
    static const Entry entries[] = {
        {"Counted Cash", TagType::range},   {"Counted Bills", TagType::range}, {"Expected Bills", TagType::range},
        {"Counted Coins", TagType::range},  {"Expected Coins", TagType::range}, {"Bag#", TagType::boolean},
        {"Cashless", TagType::range},       {"Cash + Cashless", TagType::range}, {"DEX", TagType::boolean},
        {"Product O/S", TagType::range},    {"Meter O/S", TagType::range},     {"DEX O/S", TagType::range},
        {"Coin Mech O/S", TagType::range},
    };
    TagModels out;
    int index = 0;
    for (const auto& e : entries) {
        // A new tag for each call, so editing one catalogue's values leaves the others alone.
        auto tag = std::make_shared<TagModel>();
        tag->type = e.type;
        tag->name = QString::fromLatin1(e.name);
        tag->columnIndex = index++;
        tag->values = e.type == TagType::range ? std::vector<RuleNumber>{{0, true}, {0, true}} : std::vector<RuleNumber>{{0, true}};
        out.push_back(std::move(tag));
    }
    return out;
}

// Both bounds are excluded: with 10 and 20, 10 is outside and 10.01 inside. Equal bounds hold
// nothing.
bool isBetween(double value, double from, double to)
{
    return from < value && value < to;
}

std::shared_ptr<TagModel> ruleForColumn(const TagModels& tags, int columnIndex)
{
    for (const auto& t : tags)
        if (t && t->columnIndex == columnIndex)
            return t;
    return nullptr;
}

bool tagHighlights(const TagModel& tag, const UIVisit& v)
{
    if (tag.type == TagType::boolean) {
        const bool wanted = !tag.values.empty() && tag.values.front().value != 0;
        if (tag.columnIndex == 5)
            return wanted ? !v.cashBagNumber.isEmpty() : v.cashBagNumber.isEmpty();
        if (tag.columnIndex == 8)
            return wanted ? v.dexFileId > 0 : v.dexFileId == 0;
        return false;
    }
    if (tag.values.size() < 2)
        return false;
    // A visit without an amount is not highlighted, even by a rule for values outside the range.
    const auto amount = visitCellAmount(v, tableColumnOfRule(tag.columnIndex));
    if (!amount)
        return false;
    // With insideRange false the test is reversed, and the bounds themselves then match.
    return isBetween(*amount, tag.values[0].value, tag.values[1].value) == tag.insideRange;
}

QString ruleNumberText(const RuleNumber& n)
{
    if (n.isInteger)
        return QString::number(static_cast<long long>(n.value));
    QString text = QString::number(n.value, 'g', 15);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

// "12" is whole and prints as "12" again, "12.0" is decimal and prints as "12.0". Text that is no
// number, such as an empty one, gives a decimal 0.
RuleNumber parseRuleNumber(const QString& text)
{
    bool ok = false;
    const qlonglong whole = text.trimmed().toLongLong(&ok);
    if (ok)
        return {static_cast<double>(whole), true};
    const double d = text.trimmed().toDouble(&ok);
    return {ok ? d : 0.0, false};
}

// Gives "DEX [F]" or "Counted Cash [0 - 0]" for fresh catalogue tags; missing bounds also read as
// 0.
QString tagChipText(const TagModel& tag)
{
    if (tag.type == TagType::boolean)
        return tag.name + (!tag.values.empty() && tag.values.front().value != 0 ? QStringLiteral(" [T]") : QStringLiteral(" [F]"));
    const QString min = tag.values.size() > 0 ? ruleNumberText(tag.values[0]) : QStringLiteral("0");
    const QString max = tag.values.size() > 1 ? ruleNumberText(tag.values[1]) : QStringLiteral("0");
    return tag.name + QStringLiteral(" [") + min + QStringLiteral(" - ") + max + QStringLiteral("]");
}

} // namespace olp
