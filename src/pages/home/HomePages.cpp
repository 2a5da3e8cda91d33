#include "pages/home/HomePages.h"

#include "blocs/BlocProvider.h"
#include "pages/home/HomePage.h"
#include "pages/home/PinsOverlay.h"
#include "ui/Navigator.h"
#include "ui/ZizidAppBar.h"
#include "ui/shell/PageOpeners.h"

namespace olp {

void registerHomePages()
{
    ZizidAppBar::setPinsDashboardHandler([](ZizidAppBar* bar) { PinsOverlay::showPinsDashboardOverlay(bar, blocProvider().pinsBloc()); });

    // The registry's blocs of the new session: a sign-out creates them anew.
    pageOpeners().openHome = [](QWidget* from) {
        if (Navigator* nav = Navigator::of(from))
            nav->replace(new HomePage(blocProvider().login()));
    };
}

} // namespace olp
