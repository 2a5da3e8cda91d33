#pragma once

namespace olp {

// The home family: every app bar's pins button opens the pins overlay over the registry's
// pins, and the opener that puts a new home page in place of the page (after signing
// out). Called once at start-up, before the first page.
void registerHomePages();

} // namespace olp
