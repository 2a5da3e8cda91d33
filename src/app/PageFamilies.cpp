#include "app/PageFamilies.h"

#include "pages/reports/ReportsPages.h"
#include "pages/visits/VisitsPages.h"

namespace olp {

void registerPageFamilies()
{
    // One line per family.
    registerVisitsPages();
    registerReportsPages();
}

} // namespace olp
