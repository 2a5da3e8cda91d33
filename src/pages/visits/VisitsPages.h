#pragma once

namespace olp {

// The visits family's pages: the drawer's "Operations" entry and the opener slots it owns
// (a visit, its planogram and media, a product history's visit, "Create Visit", "Create
// Invoice", "Schedule Delivery", "Generate Pick Orders"). Visits are not pinned, so it
// fills no pin group. Called once at start-up, before the first page.
void registerVisitsPages();

} // namespace olp
