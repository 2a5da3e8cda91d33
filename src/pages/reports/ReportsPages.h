#pragma once

namespace olp {

// The reports family's pages: the drawer's "Reports" entry (the saved reports) and the
// pins of group "reports", which open their report with the pinned filters and range.
// Called once at start-up, before the first page.
void registerReportsPages();

} // namespace olp
