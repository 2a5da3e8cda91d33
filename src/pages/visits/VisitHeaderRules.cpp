/*
 * Turns a visit's fields into the texts, labels and yes/no choices of its header, with no widgets
 * and no state kept between calls. The list builders test the point-of-sale type, the status and
 * the presence of optional values, then append entries in display order, so the order of the tests
 * is the order on screen. Small helpers fold a missing number of seconds into 0 and format single
 * values for the builders. The pill functions at the end choose one moment for a visit and turn it
 * into a calendar date.
 */
#include "pages/visits/VisitHeaderRules.h"

#include <algorithm>

#include "models/Money.h"
#include "models/Receivables.h"
#include "models/Timestamps.h"
#include "utils/ReCase.h"
#include "utils/TextUtils.h"

namespace olp {

namespace {

// Ignores case but not surrounding blanks: "Completed" matches, "completed " does not.
bool headerCompleted(const UIVisit& v)
{
    return v.status.toLower() == QLatin1String("completed");
}

// An empty optional equals no enum value, so a visit without a type is neither.
bool headerVendingOrFood(const UIVisit& v)
{
    return v.posType == PosType::vending || v.posType == PosType::food;
}

// Makes "not set" and a stored 0 the same, so callers need a single comparison with 0.
std::int64_t headerSeconds(const std::optional<std::int64_t>& s)
{
    return s.value_or(0);
}

// Title case with words split at blanks, at symbols and before a capital after a small
// letter ("pog_verify" gives "Pog Verify").
QString headerTitleCase(QString text)
{
    // The text is a by-value copy, so replacing its symbols in place leaves the caller's string as
    // it was.
    for (auto& c : text)
        if (!c.isLetterOrNumber())
            c = QLatin1Char(' ');
    return ReCase(text).titleCase();
}

} // namespace

// The taxes are divided by 100 before they are added, the product sales are not: sales of 100 with
// taxes of 250 give 102.5.
double visitEstGrossSales(const UIVisit& visit)
{
    if (visit.posType == PosType::delivery || visit.posType == PosType::micromarket)
        return visit.totalProductSales + visit.totalSalTaxes / 100.0;
    if (headerVendingOrFood(visit))
        return visit.totalProductSales;
    return 0;
}

QString visitCashlessLabel(std::optional<PosType> posType)
{
    return posType == PosType::micromarket ? QStringLiteral("Non-Cash Sales") : QStringLiteral("Cashless DEX Sales");
}

bool visitOverShortIsGood(double amount)
{
    return amount > 0;
}

// A visit without a type passes both the "not delivery" and the "not market" tests, so it gets the
// same machine figures as vending and food. A delivery with no other visits, notes or client info
// is left with just "Est. Gross Sales" and "Visit Timestamps".
QStringList visitFigureLabels(const UIVisit& visit, bool hasPrevVisit, bool hasScheduleRows)
{
    const bool delivery = visit.posType == PosType::delivery;
    const bool market = visit.posType == PosType::micromarket;
    QStringList labels{QStringLiteral("Est. Gross Sales")};
    if (!delivery)
        labels << visitCashlessLabel(visit.posType);
    if (!delivery && !market)
        labels << QStringLiteral("Cash from DEX");
    if (!delivery)
        labels << QStringLiteral("Counted Cash");
    if (!delivery && visit.productOverShort)
        labels << QStringLiteral("Product O/S");
    if (!delivery && !market && visit.dexOverShort)
        labels << QStringLiteral("DEX O/S");
    if (!delivery && visit.meterOverShort)
        labels << QStringLiteral("Meter O/S");
    if (!delivery && !market && visit.refunds)
        labels << QStringLiteral("Refunds");
    if (!delivery && !market && headerSeconds(visit.startedAt) > 0)
        labels << QStringLiteral("Change");
    if (hasPrevVisit)
        labels << QStringLiteral("Last Visit");
    if (hasScheduleRows)
        labels << QStringLiteral("Next Visit");
    // Notes made of blanks alone count as none.
    if (!visit.notes.trimmed().isEmpty())
        labels << QStringLiteral("Notes");
    if (visit.userAgent && visit.userAgent->clientInfo())
        labels << QStringLiteral("Client Info");
    labels << QStringLiteral("Visit Timestamps");
    return labels;
}

QString visitStockoutLabel(std::optional<int> count)
{
    if (count && *count >= 1)
        return QString::number(*count) + QStringLiteral(" Stockout");
    return QStringLiteral(" Stockout");
}

// The flag-based labels need a known type, but the visit's own exception texts are added even
// without one.
QStringList visitExceptionLabels(const UIVisit& visit)
{
    QStringList labels;
    if (visit.posType == PosType::delivery)
        return labels;
    if (visit.posType) {
        if (visit.aiCounted)
            labels << QStringLiteral("AutoDrive");
        if (visit.hasActualPlanogram)
            labels << QStringLiteral("Planogram");
        if (visit.stockout)
            labels << visitStockoutLabel(visit.numberOfStockoutExceptions);
        if (visit.dexPriceMismatch)
            labels << QStringLiteral("DEX Price Mismatch");
    }
    // A visit with a reference id is not reported, even when its DEX file id is 0.
    if (headerVendingOrFood(visit) && headerCompleted(visit) && visit.dexFileId == 0 && visit.refId.isEmpty())
        labels << QStringLiteral("NO DEX");
    labels << visit.exceptionTexts;
    return labels;
}

QString visitLastVisitText(const UIVisit& previous)
{
    // A completion of 0 or less counts as not set and falls back to the start.
    const std::int64_t completed = headerSeconds(previous.completedAt);
    const std::int64_t seconds = completed >= 1 ? completed : headerSeconds(previous.startedAt);
    return localFromSeconds(seconds).toString(QStringLiteral("yyyy-MM-dd"));
}

// Keeps the earliest match in one pass, so the schedule needs no sorting. With now at 2024-03-03
// 23:30 UTC, an entry for March 3 is skipped and one for March 4 gives "2024-03-04".
QString visitNextVisitText(const std::vector<ScheduledVisitDay>& scheduled, int routeId, int posId, const QDateTime& nowUtc)
{
    const QDate today = nowUtc.toUTC().date();
    std::optional<QDateTime> first;
    for (const auto& s : scheduled) {
        if (s.routeId != routeId || s.posId != posId || !s.date.isValid())
            continue;
        // Both sides are compared as UTC dates because the scheduled days are UTC midnights; a
        // local date could move them to a neighbouring day.
        const QDate day = s.date.toUTC().date();
        if (day <= today)
            continue;
        if (!first || s.date < *first)
            first = s.date;
    }
    return first ? first->toUTC().toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("Unscheduled");
}

// A visit started but not completed reads like "2024-03-03 14:05:00 ->  ... ", as the placeholder
// brings its own blanks.
QString visitTimestampsText(std::optional<std::int64_t> startedAt, std::optional<std::int64_t> completedAt)
{
    auto text = [](std::optional<std::int64_t> s) {
        if (!s || *s < 1)
            return QStringLiteral(" ... ");
        return localFromSeconds(*s).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    };
    return text(startedAt) + QStringLiteral(" -> ") + text(completedAt);
}

// A note of exactly 20 characters stays whole; one of 21 becomes 23 long with the dots. The size
// counts UTF-16 units, so an emoji takes two or more.
QString visitNoteCut(const QString& note)
{
    return note.size() > 20 ? note.left(20) + QStringLiteral("...") : note;
}

double visitFilledBarFraction(double fraction)
{
    // Exactly 0 is caught before the clamp; a negative fraction goes on to the clamp and becomes
    // 0.0, and 1.3 becomes 1.0.
    if (fraction == 0)
        return 0.05;
    return std::clamp(fraction, 0.0, 1.0);
}

QString visitFilledText(double fraction)
{
    // Not clamped like the bar: a fraction of 1.3 fills the bar and reads "130.00 %".
    return fixedText(fraction * 100, 2) + QStringLiteral(" %");
}

QString visitMeterInfoText(int cents)
{
    QString number = QString::number(cents / 100.0, 'g', 15);
    // The 'g' format drops trailing zeros, so a whole amount needs its decimal added: 1250 gives
    // "12.5" as is, while 1200 gives "12" and becomes "12.0". A number in exponent form is left
    // alone.
    if (!number.contains(QLatin1Char('.')) && !number.contains(QLatin1Char('e')))
        number += QStringLiteral(".0");
    return QStringLiteral("$") + number;
}

std::vector<std::pair<QString, QString>> visitMetersInfo(const Meters& meters)
{
    std::vector<std::pair<QString, QString>> out;
    // Skips a reading that is not set; a reading of 0 is kept and shows "$0.0".
    auto add = [&out](const char* label, const std::optional<int>& value) {
        if (value)
            out.emplace_back(QString::fromLatin1(label), visitMeterInfoText(*value));
    };
    add("Coin Mech OS", meters.coinMechOs);
    add("Expected Coins", meters.expectedCoinsInTubes);
    add("Tube Cash", meters.tubeCash);
    add("Cash Out", meters.cashOut);
    add("Coin Mech DEX", meters.coinMechDexContent);
    add("Previous Coin Mech DEX", meters.prevCoinMechDexContent);
    return out;
}

QString visitRecipientsText(const std::optional<QStringList>& recipients)
{
    if (!recipients || recipients->isEmpty())
        return QStringLiteral("-");
    return plusOneStringFromString(recipients->join(QStringLiteral(",")), 1);
}

QString visitTypeText(const QString& typeOfWorkActual)
{
    return headerTitleCase(typeOfWorkActual);
}

// Each entry has its own condition, and an empty label marks one shown by its value alone. The
// delivery flag comes from the caller, while the machine tests read the visit's own type, so the
// two must agree.
std::vector<VisitInfoEntry> visitInfoEntries(const UIVisit& visit, bool delivery, bool notStarted,
                                             const std::optional<QString>& pickOrderNote)
{
    using Kind = VisitInfoEntry::Kind;
    std::vector<VisitInfoEntry> out;
    const bool completed = visit.status.toLower() == QLatin1String("completed");
    const bool machine = visit.posType == PosType::vending || visit.posType == PosType::food;
    if (!delivery)
        out.push_back({Kind::filled, QStringLiteral("Filled"), visitFilledText(visit.filledToParEnd)});
    // Customer and location are added even when their values are empty, so the row has these two
    // for every visit.
    out.push_back({Kind::customer, QStringLiteral("Customer"),
                   visit.customer ? QString::fromStdString(visit.customer->title()) : QString()});
    out.push_back({Kind::location, QStringLiteral("Location"), visit.title.value_or(QString())});
    if (visit.invoice)
        out.push_back({Kind::invoice, QStringLiteral("Invoice"), currencyText(visit.invoice->amount)});
    if (visit.dexFileId != 0)
        out.push_back({Kind::dex, QString(), QStringLiteral("DEX")});
    // Needs just the meters of a vending or food visit; the "Meter Reading" entry below also needs
    // the visit to be completed.
    if (visit.meters && machine)
        out.push_back({Kind::metersInfo, QString(), QStringLiteral("Meters Info")});
    if (!visit.signs.empty())
        out.push_back({Kind::signature, QString(), QStringLiteral("Signature")});
    if (delivery && visit.invoice)
        out.push_back({Kind::emailStatus, QStringLiteral("Email Status"), visitRecipientsText(visit.invoice->recipients)});
    // Photos and videos share one entry: 2 photos and 1 video give "Show (3)".
    const auto mediaCount = visit.photos.size() + visit.videos.size();
    if (mediaCount > 0)
        out.push_back({Kind::media, QStringLiteral("Media"), QStringLiteral("Show (") + QString::number(mediaCount) + QStringLiteral(")")});
    // The entry stays with an empty value when the meters hold no reading, so it can still be
    // opened.
    if (completed && machine && visit.meters)
        out.push_back({Kind::meterReading, QStringLiteral("Meter Reading"),
                       visit.meters->cumVendedCash ? QString::number(*visit.meters->cumVendedCash) : QString()});
    if (completed && (machine || visit.posType == PosType::micromarket))
        out.push_back({Kind::visitType, QStringLiteral("Visit Type"), visitTypeText(visit.typeOfWorkActual)});
    if (!visit.cashBagNumber.isEmpty() && visit.typeOfWorkActual.trimmed().toLower() == QLatin1String("collect"))
        out.push_back({Kind::bag, QStringLiteral("Bag"), visit.cashBagNumber});
    if (visit.visitNumber && visit.startedAt.value_or(0) != 0)
        out.push_back({Kind::visitNumber, QStringLiteral("Visit"), QString::number(*visit.visitNumber)});
    if (!visit.actualPlanogram.empty())
        out.push_back({Kind::planogram, QString(), QStringLiteral("Planogram")});
    // No note at all means no entry, while an empty note shows "Empty".
    if (notStarted && pickOrderNote)
        out.push_back({Kind::note, QStringLiteral("Note"), pickOrderNote->isEmpty() ? QStringLiteral("Empty") : visitNoteCut(*pickOrderNote)});
    return out;
}

// Type and bag number are trimmed first, so "Collect " with bag "12" passes and a bag number of
// blanks does not. A service needs no bag.
bool visitTypeChangeAccepted(const QString& type, const QString& cashBagNumber)
{
    const QString t = type.trimmed().toLower();
    return (t == QLatin1String("collect") && !cashBagNumber.trimmed().isEmpty()) || t == QLatin1String("service");
}

QString visitMediaTitleSuffix(std::optional<std::int64_t> startedAt)
{
    if (startedAt.value_or(0) == 0)
        return QString();
    return QStringLiteral("on ") + localFromSeconds(*startedAt).toString(QStringLiteral("MMMM dd, yyyy"));
}

QString visitXlsDateText(std::optional<std::int64_t> startedAt)
{
    // Hours and minutes are parted by a blank, since this text also goes into the file title and
    // Windows allows no colon in file names. A missing start is formatted as second 0, not left
    // empty.
    return localFromSeconds(headerSeconds(startedAt)).toString(QStringLiteral("MMMM dd, yyyy HH mm"));
}

// The four parts are separated by carriage returns, without line feeds.
QString visitXlsHeaderText(const UIVisit& visit)
{
    const QString customer = visit.customer ? QString::fromStdString(visit.customer->title()) : QString();
    return QStringLiteral("Date: ") + visitXlsDateText(visit.startedAt) + QStringLiteral("\rLocation: ") + visit.title.value_or(QString())
        + QStringLiteral("\rCustomer: ") + customer + QStringLiteral("\rPOS: ") + visit.posCode.value_or(QString());
}

QString visitXlsFileTitle(const UIVisit& visit)
{
    return QStringLiteral("POS ") + visit.posCode.value_or(QString()) + QStringLiteral(" - ") + visitXlsDateText(visit.startedAt);
}

// Completion is read from two places: the status text decides "Complete Visit", the completion
// time decides the other two actions. A change to one of them alone does not switch all three.
QStringList visitDetailsActions(const UIVisit& visit)
{
    QStringList actions;
    const bool started = headerSeconds(visit.startedAt) != 0;
    const bool completed = headerSeconds(visit.completedAt) != 0;
    if (started && !headerCompleted(visit))
        actions << QStringLiteral("Complete Visit");
    if (started && completed && visit.invoice && visit.posType == PosType::delivery)
        actions << QStringLiteral("Resend Invoice");
    if (started && completed)
        actions << QStringLiteral("Change Route");
    return actions;
}

QString visitDetailsTitle(const UIVisit& visit)
{
    return headerSeconds(visit.startedAt) != 0 ? QStringLiteral("Visit Details") : QStringLiteral("Pick Order Details");
}

QString visitStatusText(const QString& status)
{
    return status.trimmed().isEmpty() ? QString() : headerTitleCase(status);
}

} // namespace olp

namespace olp {

// Tries completion, planned day, start and creation in that order, taking the first above 0. The
// planned day ranks before the start, so a visit under way keeps the day it was planned for. The
// result can be a UTC midnight or a real moment; for a date use visitPillDate, which tells them
// apart.
std::int64_t visitPillSeconds(const UIVisit& visit)
{
    if (visit.completedAt.value_or(0) > 0)
        return *visit.completedAt;
    if (visit.plannedDate > 0)
        return visit.plannedDate;
    if (visit.startedAt.value_or(0) > 0)
        return *visit.startedAt;
    // A visit of the location's list that has not started carries no day of its own.
    return visit.createdAt.value_or(0);
}

QDate visitPillDate(const UIVisit& visit)
{
    // A planned day is the UTC midnight of the date it names: read back in UTC, or west of
    // UTC it would show as the day before.
    if (visit.completedAt.value_or(0) <= 0 && visit.plannedDate > 0)
        return utcFromSeconds(visit.plannedDate).date();
    // Whatever arrives here is a completion, start or creation, a real moment whose local day is
    // the right one. The test above must follow the order of visitPillSeconds: if the ranking
    // changes there, it has to change here too.
    return localFromSeconds(visitPillSeconds(visit)).date();
}

QString visitSidePillText(const UIVisit& visit)
{
    return visitPillDate(visit).toString(QStringLiteral("MMM dd, yy"));
}

QString visitMiddlePillText(const UIVisit& visit)
{
    return visitPillDate(visit).toString(QStringLiteral("MMM dd, yyyy"));
}

} // namespace olp
