#include "pages/pos/PosPages.h"

#include "blocs/BlocProvider.h"
#include "blocs/PinsBloc.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "pages/pos/PointOfSaleDetailsPage.h"
#include "pages/pos/PosOpeners.h"
#include "ui/Navigator.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

PosOpeners& posOpeners()
{
    static PosOpeners openers;
    return openers;
}

void registerPosPages()
{
    auto& o = pageOpeners();
    o.openPointOfSale = [](QWidget* from, int id) {
        Navigator* nav = Navigator::of(from);
        const auto pos = blocProvider().poses()->getUiPosById(id);
        if (nav && pos)
            nav->push(new PointOfSaleDetailsPage(pos));
    };
    o.pins.pointOfSales = [](const Pin& pin) -> QWidget* {
        auto pos = std::dynamic_pointer_cast<UIPos>(pin.entity);
        if (!pos)
            pos = blocProvider().poses()->getUiPosById(pin.id);
        return pos ? new PointOfSaleDetailsPage(pos) : nullptr;
    };
}

} // namespace olp
