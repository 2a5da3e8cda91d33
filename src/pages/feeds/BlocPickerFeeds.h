#pragma once

// The pickers' feeds made of the blocs: each feed carries its bloc's public streams and
// calls its named actions. The feeds hold their blocs weakly: a picker left open over a
// sign-out reads a bloc that is gone and does nothing. Pages that hold a bloc of their own
// give its feed to their pickers (ProductsPicker on a page's ProductsBloc); the
// application's feeds, pickerFeeds(), are made of these for the registry's blocs, again each
// time the registry creates its blocs (app/BlocFeeds.h).

#include <memory>

#include "ui/pickers/PickerFeeds.h"

namespace olp {

class CalendarScheduleBloc;
class PointOfSalesBloc;
class ProductPriceAdjustmentBloc;
class ProductsBloc;
class TaxesBloc;
class TrucksBloc;

// The products bloc's catalogue, families, prekit zones and edited product (the bloc is
// held by a shared pointer).
ProductsPickerFeed productsPickerFeed(ProductsBloc& bloc);
// The taxes bloc's areas, its taxes narrowed by the search text, and that text.
TaxesPickerFeed taxesPickerFeed(TaxesBloc& bloc);
// The trucks bloc's trucks and truck editor, with the editor page the truck pages give.
TrucksPickerFeed trucksPickerFeed(TrucksBloc& bloc);
// The price adjustment bloc's entities of a kind (the bloc is held by a shared pointer).
PriceEntitiesPickerFeed priceEntitiesPickerFeed(ProductPriceAdjustmentBloc& bloc);
// The calendar's stop-sequence state.
CalendarSequencePickerFeed calendarSequencePickerFeed(const std::shared_ptr<CalendarScheduleBloc>& bloc);
// The points of sale and the stock holders as the location cards show them.
PosesPickerFeed posesPickerFeed(const PointOfSalesBloc& bloc);

} // namespace olp
