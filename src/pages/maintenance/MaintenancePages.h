#pragma once

namespace olp {

// The maintenance family: the drawer's "Maintenance", the equipment editor, placement and
// service history of the point-of-sale pages, and a service call's page for the actions
// log. Called once at start-up, before the first page.
void registerMaintenancePages();

} // namespace olp
