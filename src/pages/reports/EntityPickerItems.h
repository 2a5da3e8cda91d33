#pragma once

// The lists of the entity picker: for each backend table the picker serves, its records as
// items with their own cards, from the pickers' feeds and the commissions and taxes blocs.

#include <memory>
#include <vector>

#include <QString>

#include "core/rx/Stream.h"
#include "pages/reports/EntityPickerRules.h"
#include "ui/pickers/PickerFeeds.h"

namespace olp {

class CommissionSubsidyBloc;
class TaxesBloc;
class UICommissionSubsidy;
class UICommissionSubsidyItem;
class UITaxItem;

namespace entitypicker {

// What the picker lists: the pickers' feeds, with the commission rules and items of the
// commissions bloc and the tax items of the taxes bloc.
struct Feeds : PickerFeeds {
    Feeds(const PickerFeeds& pickers = {}) : PickerFeeds(pickers) {}
    // The pickers' feeds with the lists of the commissions and taxes blocs (none: those
    // lists stay empty).
    static Feeds of(const PickerFeeds& pickers, const std::shared_ptr<CommissionSubsidyBloc>& commissions,
                    const std::shared_ptr<TaxesBloc>& taxes);

    struct {
        rx::Stream<std::vector<std::shared_ptr<UICommissionSubsidy>>> rules;
        rx::Stream<std::vector<std::shared_ptr<UICommissionSubsidyItem>>> items;
    } commissions;
    rx::Stream<std::vector<std::shared_ptr<UITaxItem>>> taxItems;
};

// The records of an entity table from the feeds; a table the picker does not serve lists
// the routes; one it knows but has no list for yet lists nothing.
rx::Stream<std::vector<Item>> itemsFor(const QString& entityName, const Feeds& feeds);

} // namespace entitypicker

} // namespace olp
