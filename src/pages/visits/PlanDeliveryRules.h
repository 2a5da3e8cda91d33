#pragma once

#include <QDateTime>

#include "blocs/visits/DeliveryPlanningRules.h"

// The rules of the delivery pages' first steps. Pure functions.

namespace olp::plandelivery {

// What "Add Items" does after a lookup's answer.
enum class AddItemsStep { sourceChoice, sourceChoiceWithPrompt, items, nothing };
AddItemsStep addItemsStepOf(DeliveryPickOrderState state);

// The last day the date picker offers: a year ahead for a scheduled delivery, today for an invoice.
QDateTime lastPlannableDay(const QDateTime& today, bool isScheduleDelivery);

} // namespace olp::plandelivery
