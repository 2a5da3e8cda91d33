/*
 * Trims the glibc heap, and does nothing with other C libraries.
 */
#include "utils/platform/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace olp {

void returnFreedMemoryToSystem()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace olp
