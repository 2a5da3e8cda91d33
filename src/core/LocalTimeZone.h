#pragma once

namespace olp {

// Names the system's zone file in TZ when the environment leaves TZ unset. Without it the C
// library looks at /etc/localtime again on every local-time conversion, which made turning
// thousands of backend instants into local dates cost a file-system call each. Zones given
// in TZ are left as they are. Call once at start-up, before any thread converts times.
void settleLocalTimeZone();

} // namespace olp
