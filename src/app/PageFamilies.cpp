#include "app/PageFamilies.h"

#include "pages/pos/PosPages.h"
#include "pages/visits/VisitsPages.h"

namespace olp {

void registerPageFamilies()
{
    // One line per family.
    registerVisitsPages();
    registerPosPages();
}

} // namespace olp
