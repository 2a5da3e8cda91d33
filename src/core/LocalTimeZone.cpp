#include "core/LocalTimeZone.h"

#include <cstdlib>
#include <ctime>

namespace olp {

void settleLocalTimeZone()
{
    if (std::getenv("TZ"))
        return;
    // The leading colon is the C library's own spelling of "this zone file"; Qt reads the same
    // value as the system zone.
    setenv("TZ", ":/etc/localtime", 0);
    tzset();
}

} // namespace olp
