/*
 * Builds the trucks list from one shared vector that the height function, the row binder and the
 * search body's setItems callback all hold. The search is fed by allTrucks() and passes its result
 * to setItems, which stores it, sets the item count and toggles the "No Data" label. The list then
 * asks for heights and binds rows by index into that same vector. A tap on a row goes to the given
 * handler or, without one, to openTruckDetails, which prepares the blocs before pushing the page.
 */
#include "pages/trucks/TrucksGrid.h"

#include <QLabel>
#include <QVBoxLayout>

#include "blocs/pos/LocationInfoBloc.h"
#include "blocs/trucks/TrucksBloc.h"
#include "models/UITruck.h"
#include "pages/trucks/TruckDetailsPage.h"
#include "pages/trucks/TrucksGridRules.h"
#include "ui/LazyListView.h"
#include "ui/Navigator.h"
#include "ui/search/CategorySearchBuilder.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/WrappedRowCells.h"

namespace olp {

namespace {

constexpr int kTruckRowHeight = 44;

// Four texts and the arrow, each a fifth of the row; the card's margin and padding around.
const WrappedRowShape& truckRowShape()
{
    static const WrappedRowShape shape{{1, 1, 1, 1, 1}, QMargins(13, 10, 13, 10), 6, kTruckRowHeight};
    return shape;
}

} // namespace

// Does nothing without a navigator, a truck or a truck id. blocs.trucks must be set, while
// locationInfo may be null. Both blocs are updated before the page is pushed.
void openTruckDetails(QWidget* from, const TrucksBlocs& blocs, const std::shared_ptr<UITruck>& truck)
{
    Navigator* nav = from ? Navigator::of(from) : nullptr;
    if (!nav || !truck || !truck->id)
        return;
    blocs.trucks->selectTruck(*truck->id);
    if (const auto& locationInfo = blocs.locationInfo) {
        // The location is cleared first, so a truck without skuLocationId doesn't keep showing the
        // stock of the truck opened before it.
        locationInfo->setCurrentLocationId(std::nullopt);
        if (truck->skuLocationId)
            locationInfo->setCurrentLocationId(*truck->skuLocationId);
    }
    nav->push(new TruckDetailsPage(blocs.trucks, truck));
}

TrucksGrid::TrucksGrid(TrucksBlocs blocs, OnTap onTap, QWidget* parent) : QWidget(parent), shown_(std::make_shared<std::vector<std::shared_ptr<UITruck>>>())
{
    setObjectName(QStringLiteral("trucksGrid"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    list_ = new LazyListView();
    list_->setObjectName(QStringLiteral("trucksList"));
    list_->setPadding(isMobile(this) ? QMargins() : QMargins(8, 8, 8, 8));
    // The lambdas below copy this pointer rather than capture the widget, so they share the vector
    // and keep it alive themselves.
    auto shown = shown_;
    // A row is as tall as its most wrapped text; the first one carries the column titles.
    list_->setRowHeightFunction([shown](int index, int width) {
        const auto i = static_cast<std::size_t>(index);
        const int rowHeight = i < shown->size() && (*shown)[i]
                                  ? wrappedRowHeight(truckRowTexts(*(*shown)[i]), ZizidTheme::bodyText(14, 600, Qt::black).font, truckRowShape(), width)
                                  : kTruckRowHeight;
        // Row 0 holds the titles and the first truck in one slot: if that truck's texts need 60,
        // the row is 44 + 60 = 104 tall.
        return index == 0 ? kTruckRowHeight + rowHeight : rowHeight;
    });
    list_->setFactory([](QWidget* parent) { return new WrappedRowSlot(parent); });
    list_->setBinder([shown, onTap, blocs](QWidget* widget, int index) {
        auto* row = static_cast<WrappedRowSlot*>(widget);
        const auto i = static_cast<std::size_t>(index);
        const auto& truck = (*shown)[i];
        // With three trucks, index 2 passes since 2 + 1 == 3, and that card gets the rounded
        // bottom corners.
        const bool last = i > 0 && i + 1 == shown->size();
        const bool noDriver = truck->driverName.isEmpty();
        // The third colour lines up with the driver text, so "Not assigned" turns grey.
        WrappedRowLook look{ZizidTheme::bodyText(14, 600, Qt::black), {QColor(), QColor(), noDriver ? QColor(ZizidTheme::kGrey) : QColor()}, true,
                            last ? CornerRadii{0, 0, 10, 10} : CornerRadii::all(0), QStringLiteral("truckCell")};
        auto* card = wrappedRowCard(truckRowTexts(*truck), truckRowShape(), look);
        // Capturing by value copies the shared pointer, so the tap keeps its own truck even after
        // setItems replaces the vector's contents.
        const auto tap = [truck, onTap, blocs](QWidget* from) {
            if (!truck)
                return;
            if (onTap)
                onTap(truck);
            else
                openTruckDetails(from, blocs, truck);
        };
        if (index == 0) {
            const WrappedRowLook titles{ZizidTheme::bodyText(14, 600, QColor(ZizidTheme::kGrey700)), {}, false, CornerRadii{10, 10, 0, 0},
                                        QStringLiteral("truckCell")};
            auto* header = wrappedRowCard({QStringLiteral("Truck"), QStringLiteral("Route"), QStringLiteral("Driver"), QStringLiteral("License plate")},
                                          truckRowShape(), titles);
            // This height must equal what the height function adds for index 0, or the first row's
            // slot would not fit its two cards.
            header->setFixedHeight(kTruckRowHeight);
            row->show({header, card}, kTruckRowHeight, tap);
        } else
            row->show({card}, kTruckRowHeight, tap);
    });
    auto* empty = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(13));
    empty->setAlignment(Qt::AlignCenter);
    empty->setObjectName(QStringLiteral("trucksNoData"));
    empty->setVisible(false);
    CategorySearchBody<UITruck> body;
    body.view = list_;
    auto* list = list_;
    // The vector is replaced before the count is set, because the row callbacks index into it and
    // must find the new trucks.
    body.setItems = [shown, list, empty](const UITruckList& trucks) {
        *shown = trucks;
        list->setItemCount(static_cast<int>(shown->size()));
        empty->setVisible(shown->empty());
    };
    auto* search = new CategorySearchBuilder<UITruck>(body, blocs.trucks->allTrucks(), {}, this);
    col->addWidget(search, 1);
    col->addWidget(empty);
}

} // namespace olp
