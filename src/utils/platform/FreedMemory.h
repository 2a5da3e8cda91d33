#pragma once

namespace olp {

// Hands the memory the heap holds free back to the system. A load parsed on several
// threads leaves free space behind in each thread's heap (the parse's passing buffers
// between the records it kept); without this the process keeps those pages resident for
// good. It takes a few milliseconds on a large account: call it once a large load has
// ended, not per answer. Does nothing where the C library has no such call.
void returnFreedMemoryToSystem();

} // namespace olp
