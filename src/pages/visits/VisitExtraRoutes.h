#pragma once

namespace olp {

// Registers the openers of a visit's planogram and media pages.
void registerVisitExtraRoutes();

} // namespace olp
