#include "pages/visits/VisitRoutes.h"

namespace olp::visitroutes {

Openers& openers()
{
    static Openers o;
    return o;
}

} // namespace olp::visitroutes
