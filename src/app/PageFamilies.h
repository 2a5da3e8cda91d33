#pragma once

namespace olp {

// Registers the pages of every family: each fills its drawer entries, its opener slots and
// its pin groups. Called once at start-up, before the first page.
void registerPageFamilies();

} // namespace olp
