/*
 * Turns a point of sale into the texts and link targets of its details page, and shares out pixel
 * widths among a strip's cells. The functions keep no state and work from their arguments alone,
 * so a changed point of sale needs a fresh call. For each row the builders settle whether it
 * appears, what it says and which page it links to. The action list takes its kind-dependent
 * entries from the two small helpers on the kind.
 */
#include "pages/pos/PosDetailsRules.h"

#include <algorithm>

#include "blocs/pos/PosRules.h"
#include "models/ProtoStrings.h"
#include "models/Timestamps.h"
#include "models/UICommissionSubsidy.h"
#include "models/UITax.h"
#include "models/UIVisit.h"
#include "models/UIWarehouse.h"
#include "utils/DateText.h"

namespace olp {

namespace {

QString orDash(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

} // namespace

// A missing account, location or route leaves an empty value here, not the dash of the second
// group, and Account and Route keep their link even then. Only Warehouse drops out as a whole row.
std::vector<PosInfoRow> posInfoFirstGroup(const UIPos& pos)
{
    std::vector<PosInfoRow> rows;
    rows.push_back({QStringLiteral("Account"), pos.customer ? qs(pos.customer->title()) : QString(), PosInfoLink::account});
    rows.push_back({QStringLiteral("Location"), pos.customerLocation ? qs(pos.customerLocation->title()) : QString(), PosInfoLink::none});
    rows.push_back({QStringLiteral("Address"), pos.customerLocation ? addressOnOneLine(qs(pos.customerLocation->address())) : QString(),
                    PosInfoLink::none});
    rows.push_back({QStringLiteral("Route"), pos.routeTitle.value_or(QString()), PosInfoLink::route});
    rows.push_back({QStringLiteral("Open Days"), openDaysText(pos.workDays), PosInfoLink::none});
    if (pos.warehouse)
        rows.push_back({QStringLiteral("Warehouse"), pos.warehouse->code, PosInfoLink::warehouse});
    return rows;
}

std::vector<PosInfoRow> posInfoSecondGroup(const UIPos& pos, const std::shared_ptr<UIVisit>& lastVisit, int mediaCount)
{
    std::vector<PosInfoRow> rows;
    rows.push_back({QStringLiteral("Key"), orDash(pos.keySerial.value_or(QString())), PosInfoLink::none});
    rows.push_back({QStringLiteral("Telemeter"), orDash(pos.telemeterIdentifier.value_or(QString())), PosInfoLink::none});
    // Computed once because it decides both the value and the link: without codes the row shows
    // "-" and opens nothing.
    const QString equipment = equipmentCodesText(pos.equipment);
    rows.push_back({QStringLiteral("Equipment"), orDash(equipment), equipment.isEmpty() ? PosInfoLink::none : PosInfoLink::equipment});
    // The link follows the area itself, not its code, so an area with an empty code shows "-" and
    // still opens.
    rows.push_back({QStringLiteral("Tax Area"), pos.taxArea ? orDash(pos.taxArea->code) : QStringLiteral("-"),
                    pos.taxArea ? PosInfoLink::taxArea : PosInfoLink::none});
    const bool named = pos.commissionSubsidyId && !pos.commissionSubsidyId->name.isEmpty();
    rows.push_back({QStringLiteral("Commission"), named ? pos.commissionSubsidyId->name : QStringLiteral("-"),
                    named ? PosInfoLink::commission : PosInfoLink::none});
    // The visit decides whether the row exists, the point of sale's own date what it says; without
    // that date a linked "-" remains.
    if (lastVisit)
        rows.push_back({QStringLiteral("Last Visit"), pos.lastVisitDate ? datetext::formatIso8601HhMm(*pos.lastVisitDate) : QStringLiteral("-"),
                        PosInfoLink::lastVisit});
    if (mediaCount > 0)
        rows.push_back({QStringLiteral("Media"), QStringLiteral("Show (") + QString::number(mediaCount) + QStringLiteral(")"), PosInfoLink::media});
    // An id of 0 counts as no read. A read without a time keeps its linked row, with a single
    // space as its text.
    if (pos.posType != PosType::delivery && pos.lastRemoteDexId.value_or(0) != 0)
        rows.push_back({QStringLiteral("Remote DEX"), pos.lastRemoteDexAt ? datetext::formatIso8601HhMm(*pos.lastRemoteDexAt) : QStringLiteral(" "),
                        PosInfoLink::remoteDex});
    // Converted to local time before formatting, unlike the two dates above, which are formatted
    // as they come.
    if (pos.posType == PosType::micromarket && pos.vdiCatalogSyncedAt)
        rows.push_back({QStringLiteral("Last VDI"), datetext::formatIso8601HhMm(pos.vdiCatalogSyncedAt->toLocalTime()), PosInfoLink::none});
    return rows;
}

QString visitMediaSubtitle(const std::shared_ptr<UIVisit>& lastVisit)
{
    // A start of 0 counts as not started, like a missing one, so no epoch date is shown.
    if (!lastVisit || lastVisit->startedAt.value_or(0) == 0)
        return QString();
    return QStringLiteral("on ") + datetext::formatMmmmDdYyyy(localFromSeconds(*lastVisit->startedAt));
}

bool hasPlanogram(std::optional<PosType> kind)
{
    // An unset kind equals neither value and gives false.
    return kind == PosType::vending || kind == PosType::food;
}

QString inventoryActionLabel(std::optional<PosType> kind)
{
    return kind == PosType::delivery ? QStringLiteral("Standing Order") : QStringLiteral("Manage Inventory");
}

QStringList posDetailsActions(const UIPos& pos)
{
    QStringList actions = {QStringLiteral("Edit POS"), QStringLiteral("Manage Schedule"), inventoryActionLabel(pos.posType),
                           QStringLiteral("Manage Equipment")};
    // This entry and DEX History exclude each other, as a micromarket has no planogram. The list
    // therefore has six or seven entries, with Service History and Archive last.
    if (pos.posType == PosType::micromarket && pos.vdiMmsProviderId != 0)
        actions << QStringLiteral("Sync VDI");
    if (hasPlanogram(pos.posType))
        actions << QStringLiteral("DEX History");
    actions << QStringLiteral("Service History") << QStringLiteral("Archive");
    return actions;
}

// Finds the shared width by searching for a cap. With natural {100, 300, 200}, minimum {50, 50,
// 50} and 451 pixels, the cap becomes 175 (100 + 175 + 175 = 450) and the spare pixel goes to the
// second cell: {100, 176, 175}.
std::vector<int> fittedCellWidths(const std::vector<int>& natural, const std::vector<int>& minimum, int available)
{
    const std::size_t n = natural.size();
    std::vector<int> floor(n);
    long long naturalSum = 0;
    long long floorSum = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The floor never exceeds the natural width, so a short cell is not widened to its
        // minimum; a cell without an entry in `minimum` may shrink to 0.
        floor[i] = std::min(natural[i], i < minimum.size() ? minimum[i] : 0);
        naturalSum += natural[i];
        floorSum += floor[i];
    }
    if (naturalSum <= available)
        return natural;
    // The sum of these widths can be larger than `available`; the caller has to cope with the
    // overflow.
    if (floorSum >= available)
        return floor;
    // The largest cap with sum(clamp(natural, floor, cap)) <= available; the pixels the
    // cap leaves over go one each to the cut cells, left to right.
    auto widthsUnder = [&](long long cap) {
        long long sum = 0;
        for (std::size_t i = 0; i < n; ++i)
            sum += std::max<long long>(floor[i], std::min<long long>(natural[i], cap));
        return sum;
    };
    long long lo = 0;
    // An empty strip has returned by now, so there is an element to point to: both sums are 0, and
    // one of the two checks above holds for any `available`.
    long long hi = *std::max_element(natural.begin(), natural.end());
    while (lo < hi) {
        // Rounds up so that the loop ends: with lo 4 and hi 5 it tries 5, while rounding down
        // would try 4 again and again.
        const long long mid = (lo + hi + 1) / 2;
        if (widthsUnder(mid) <= available)
            lo = mid;
        else
            hi = mid - 1;
    }
    std::vector<int> widths(n);
    for (std::size_t i = 0; i < n; ++i)
        widths[i] = static_cast<int>(std::max<long long>(floor[i], std::min<long long>(natural[i], lo)));
    long long left = available - widthsUnder(lo);
    // One pass is enough: a cap one pixel higher would not have fitted, so fewer pixels are left
    // than there are cut cells.
    for (std::size_t i = 0; i < n && left > 0; ++i) {
        if (widths[i] < natural[i] && widths[i] >= lo) {
            ++widths[i];
            --left;
        }
    }
    return widths;
}

} // namespace olp
