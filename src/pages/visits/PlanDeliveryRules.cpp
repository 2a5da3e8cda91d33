/*
 * Maps a lookup's answer to the next step and sets the date picker's upper limit.
 */
#include "pages/visits/PlanDeliveryRules.h"

namespace olp::plandelivery {

AddItemsStep addItemsStepOf(DeliveryPickOrderState state)
{
    switch (state) {
    case DeliveryPickOrderState::notExist:
        return AddItemsStep::sourceChoice;
    case DeliveryPickOrderState::alreadyHasVisit:
        return AddItemsStep::sourceChoiceWithPrompt;
    // Both go straight to the lines, without a source choice.
    case DeliveryPickOrderState::withNextOrder:
    case DeliveryPickOrderState::withoutVisitYet:
        return AddItemsStep::items;
    // Leaves the switch, so the answer is nothing.
    case DeliveryPickOrderState::error:
        break;
    }
    return AddItemsStep::nothing;
}

QDateTime lastPlannableDay(const QDateTime& today, bool isScheduleDelivery)
{
    return isScheduleDelivery ? today.addDays(365) : today;
}

} // namespace olp::plandelivery
