/*
 * Turns edited visit figures into one update request and writes the backend's stored visit back
 * into the view model. Amounts travel as whole cents in the edits and the request, while the shown
 * visit holds them in units, so each direction converts. An absent optional means "not edited" all
 * the way through. After an update, applyUpdatedVisit changes the shown visit first, and
 * takeOverUpdatedFigures then copies those figures to the visit's entry in a list.
 */
#include "blocs/visits/VisitUpdateRules.h"

#include "blocs/visits/VisitItemEditorRules.h"
#include "models/Money.h"
#include "models/ProtoStrings.h"

namespace olp {

AmountFieldValue parseAmountField(const QString& text)
{
    // An emptied field is tested before parsing, so it becomes a valid 0 and is not reported as a
    // text that is no amount.
    if (text.trimmed().isEmpty())
        return AmountFieldValue{true, 0};
    if (auto cents = parseDollarsToCents(text))
        return AmountFieldValue{true, *cents};
    return AmountFieldValue{false, 0};
}

int editorSeedCents(double units)
{
    // Going through the two-decimal text drops any finer fraction before the conversion: 12.5 is
    // written as "12.50", read back and becomes 1250 cents.
    const QString text = fixedText(units, 2);
    return unitsToCents(text.toDouble());
}

visits::UpdateVisit buildUpdateVisit(const UIVisit& visit, const VisitEditValues& edits)
{
    visits::UpdateVisit update;
    update.set_uuid(ss(visit.uuid));
    // Testing the optional rather than its number lets an edited 0 through: the wrapper message is
    // then present with value 0, which differs from a field left unset.
    if (edits.change)
        update.mutable_change()->set_value(*edits.change);
    if (edits.refunds)
        update.mutable_refunds()->set_value(*edits.refunds);
    if (edits.cashless)
        update.mutable_cashless()->set_value(*edits.cashless);
    // An edited reading wins over the visit's own; with neither, the field stays unset.
    if (edits.meter)
        update.mutable_cum_vended_cash()->set_value(*edits.meter);
    else if (visit.meters && visit.meters->cumVendedCash)
        update.mutable_cum_vended_cash()->set_value(*visit.meters->cumVendedCash);
    if (edits.typeOfWork)
        update.set_type_of_work_actual(ss(*edits.typeOfWork));
    if (edits.cashBagNumber)
        update.set_cash_bag_number(ss(*edits.cashBagNumber));
    if (edits.routeId)
        update.mutable_route_id()->set_value(*edits.routeId);
    return update;
}

void applyUpdatedVisit(UIVisit& shown, const visits::Visit& stored, const RoutesById* routesById)
{
    const QString actual = qs(stored.type_of_work_actual());
    // An actual type made of blanks counts as none, so the planned type is shown and
    // typeOfWorkActual is emptied.
    const bool hasActual = !actual.trimmed().isEmpty();
    shown.typeOfWork = hasActual ? actual : qs(stored.type_of_work());
    shown.typeOfWorkActual = hasActual ? actual : QString();
    shown.refunds = centsToUnits(stored.refunds());
    shown.change = centsToUnits(stored.change());
    shown.totalCashlessSales = centsToUnits(stored.total_cashless_sales());
    shown.cashBagNumber = qs(stored.cash_bag_number());
    shown.routeId = stored.route_id();
    if (routesById) {
        if (auto route = routesById->value(stored.route_id()))
            shown.route = route;
    }
    // A reading set on a visit that had no meter figures shows at once too.
    if (stored.has_meters() && stored.meters().has_cum_vended_cash()) {
        if (!shown.meters)
            shown.meters.emplace();
        shown.meters->cumVendedCash = stored.meters().cum_vended_cash().value();
    }
    // Without a figure in the answer the old over/short is cleared, so it can't stand beside a new
    // meter reading.
    if (stored.has_collect() && stored.collect().has_meter_os())
        shown.meterOverShort = centsToUnits(stored.collect().meter_os().value());
    else
        shown.meterOverShort.reset();
}

void takeOverUpdatedFigures(UIVisit& listed, const UIVisit& shown)
{
    listed.typeOfWork = shown.typeOfWork;
    listed.typeOfWorkActual = shown.typeOfWorkActual;
    listed.refunds = shown.refunds;
    listed.change = shown.change;
    listed.totalCashlessSales = shown.totalCashlessSales;
    listed.cashBagNumber = shown.cashBagNumber;
    listed.meters = shown.meters;
    listed.meterOverShort = shown.meterOverShort;
}

bool visitTypeChoiceAccepted(const std::optional<QString>& type, const std::optional<QString>& cashBagNumber)
{
    // Case and outer blanks are ignored: " Collect " with bag "12" passes, with bag "  " it
    // doesn't, and "service" needs no bag. An absent type becomes an empty text and is refused.
    const QString t = type.value_or(QString()).trimmed().toLower();
    if (t == QLatin1String("service"))
        return true;
    return t == QLatin1String("collect") && !cashBagNumber.value_or(QString()).trimmed().isEmpty();
}

} // namespace olp
