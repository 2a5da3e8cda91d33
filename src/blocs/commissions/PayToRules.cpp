/*
 * Reads typed amounts, works out the default period and regroups a backend answer into statements
 * with totals, keeping nothing between calls. aggregate indexes the answer's items and rules by
 * id, sorts the lines of a statement into nested groups and then builds the entries from these
 * groups. Amounts owed are summed as whole cents in CentsSum and turned back into units when a sum
 * is read, while units sold and the bases are added as they come. An amount that cannot be held in
 * cents makes its sum NaN, which passes from the entry up to the statement's total.
 */
#include "blocs/commissions/PayToRules.h"

#include <cmath>
#include <limits>

#include <QRegularExpression>

#include "models/Money.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"

namespace olp::paytorules {

namespace {

std::optional<double> readNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    if (!number.match(text).hasMatch())
        return std::nullopt;
    // "4." and "4.e2" read as "4.0" and "4.0e2".
    QString plain = text.trimmed();
    static const QRegularExpression bareDot(QStringLiteral("\\.(?=[eE]|$)"));
    plain.replace(bareDot, QStringLiteral(".0"));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    // The pattern does not limit the size: "1e999" matches it but has no finite value, and is
    // refused here.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Groups keyed in order of their first element.
template <class K, class V>
V& groupOf(std::vector<std::pair<K, V>>& groups, const K& key)
{
    for (auto& g : groups)
        if (g.first == key)
            return g.second;
    groups.emplace_back(key, V());
    // The reference points into the vector and holds only until the next new key is added to it,
    // so callers use it at once and look it up again for the next line.
    return groups.back().second;
}

// A line's amount in whole cents, halves away from zero; none for a figure no statement
// holds to the cent (not finite, or past 2^53 cents), which makes the sums "Out of range".
std::optional<std::int64_t> centsOfLine(double units)
{
    if (!std::isfinite(units) || std::fabs(units) > 9007199254740992.0 / 100.0)
        return std::nullopt;
    // 0.125 becomes 0.13 and then 13 cents. The product needs rounding as well: 0.29 * 100 is
    // 28.999999999999996 in binary, which a plain cast would cut to 28.
    return roundToInt64(roundHalfAwayFromZero(units, 2) * 100.0);
}

// A sum of lines in cents; an unholdable line spoils it for good.
struct CentsSum {
    std::int64_t cents = 0;
    // Once false it stays false: addCents never sets it back, and unitsOf then ignores the cents
    // gathered so far.
    bool held = true;
};

void addCents(CentsSum& sum, double units)
{
    const auto cents = centsOfLine(units);
    if (sum.held && cents)
        sum.cents += *cents;
    else
        sum.held = false;
}

double unitsOf(const CentsSum& sum)
{
    return sum.held ? static_cast<double>(sum.cents) / 100.0 : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

std::optional<double> parseAdjustment(const QString& text)
{
    const QString t = text.trimmed();
    // The parentheses are taken off and the value inside is negated, so "(12.50)" gives -12.5. The
    // size check keeps the two characters apart, and "()" fails because its inside is no number.
    if (t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')')) && t.size() >= 2) {
        const auto inner = readNumber(t.mid(1, t.size() - 2));
        if (!inner)
            return std::nullopt;
        return -*inner;
    }
    return readNumber(text);
}

std::pair<QDateTime, QDateTime> defaultPeriod(const QDateTime& now)
{
    // The date is taken after the change to local time, since near midnight a UTC time can lie on
    // another day. Called on 1 June, the period runs from 2 March to 1 June, both at 0:00.
    const QDate today = now.toLocalTime().date();
    return {QDateTime(today.addDays(-91), QTime(0, 0)), QDateTime(today, QTime(0, 0))};
}

std::vector<AggregatedCommissions> aggregate(const Lookups& lookups, const commissions_subsidies::PayToDetailsResponse& answer)
{
    // If an id occurs twice in the answer, the later item wins; the same holds for the rules
    // below.
    std::map<int, commissions_subsidies::CommissionSubsidyItem> answerItems;
    for (const auto& item : answer.commission_items())
        answerItems[item.id()] = item;
    // Points into the answer, which outlives the map, instead of copying the rules.
    std::map<int, const commissions_subsidies::CommissionSubsidy*> rulesById;
    for (const auto& rule : answer.commissions())
        rulesById[rule.id()] = &rule;

    std::vector<AggregatedCommissions> out;
    out.reserve(static_cast<std::size_t>(answer.statements_size()));
    for (const auto& message : answer.statements()) {
        AggregatedCommissions agg;
        CentsSum owedCents;
        const auto customer = lookups.customersById.find(message.pay_to_customer_id());
        if (customer != lookups.customersById.end())
            agg.payToCustomer = customer->second;
        agg.statement = UICommissionStatement::fromGrpc(message, answerItems, lookups.posById);
        agg.period = {agg.statement.periodStart, agg.statement.periodEnd};

        // customer id -> line id -> point of sale id -> the lines, each in order of first.
        using ByPos = std::vector<std::pair<std::optional<int>, std::vector<const UICommissionStatementItem*>>>;
        using ByLine = std::vector<std::pair<std::optional<int>, ByPos>>;
        std::vector<std::pair<std::optional<int>, ByLine>> byCustomer;
        for (const auto& line : agg.statement.items) {
            // The customer is that of the line's point of sale, not the statement's pay-to
            // customer. Lines without one share a group of their own, so their amounts still
            // count.
            std::optional<int> customerId;
            if (line.pos && line.pos->customer)
                customerId = line.pos->customer->id();
            auto& lines = groupOf(byCustomer, customerId);
            auto& poses = groupOf(lines, line.commissionItemId);
            // Keeps the line's address: agg.statement.items must not change or move until the
            // groups have been built.
            groupOf(poses, line.pointOfSaleId).push_back(&line);
        }
        for (const auto& customerGroup : byCustomer) {
            CustomerCommissionGroup group;
            if (customerGroup.first) {
                const auto c = lookups.customersById.find(*customerGroup.first);
                if (c != lookups.customersById.end())
                    group.customer = c->second;
            }
            for (const auto& lineGroup : customerGroup.second) {
                std::vector<AggregatedCommissionsByPos> entries;
                UICommissionSubsidyItemPtr cached;
                if (lineGroup.first) {
                    const auto found = lookups.cachedItemsById.find(*lineGroup.first);
                    if (found != lookups.cachedItemsById.end())
                        cached = found->second;
                }
                for (const auto& posGroup : lineGroup.second) {
                    AggregatedCommissionsByPos entry;
                    if (posGroup.first) {
                        const auto p = lookups.posById.find(*posGroup.first);
                        if (p != lookups.posById.end())
                            entry.pos = p->second;
                    }
                    // Rate and rate type come from the cached rule line, the name from the rule in
                    // the answer that this line belongs to. An entry without a cached line keeps
                    // its defaults, but its amounts are summed all the same.
                    if (cached) {
                        entry.rate = cached->rate;
                        entry.rateType = cached->rateType;
                        const auto rule = rulesById.find(cached->commissionSubsidyId);
                        if (rule != rulesById.end())
                            entry.ruleName = QString::fromStdString(rule->second->name());
                    }
                    // Amounts in whole cents: every line rounded, the sums those of the rounded lines.
                    CentsSum entryCents;
                    for (const auto* line : posGroup.second) {
                        // Two lines of 0.125 are 13 cents each and give 0.26, where rounding their
                        // sum would give 0.25.
                        addCents(entryCents, line->amountOwned);
                        entry.unitsSold += line->unitsSold;
                        entry.revenueBasis += line->revenueBasis;
                        entry.commissionBasis += line->commissionBasis;
                        agg.unitsTotal += line->unitsSold;
                        agg.revenueBasisTotal += line->revenueBasis;
                        agg.commissionBasisTotal += line->commissionBasis;
                    }
                    entry.amountOwed = unitsOf(entryCents);
                    // An entry that could not be held arrives here as NaN and spoils the
                    // statement's sum too.
                    addCents(owedCents, entry.amountOwed);
                    entries.push_back(std::move(entry));
                }
                // Lines without a rule line id are filed under 0.
                group.byRule.insert(lineGroup.first.value_or(0), std::move(entries));
            }
            agg.groups.push_back(std::move(group));
        }
        agg.amountOwed = unitsOf(owedCents);
        // The same sum goes on after the owed amount has been read, so the order matters: 0.26
        // owed and an adjustment of -0.06 give a total of 0.20.
        addCents(owedCents, agg.statement.adjustment);
        agg.statementTotal = unitsOf(owedCents);
        out.push_back(std::move(agg));
    }
    return out;
}

} // namespace olp::paytorules
