#pragma once

// Registers the openers of the visit details page with the operations page (opening a
// visit and loading its pick order). Called once at start-up, before the first page.

namespace olp {

void registerVisitDetailsRoutes();

} // namespace olp
