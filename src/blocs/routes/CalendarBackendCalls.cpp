/*
 * Turns a backend call into a future success flag; an empty function throws when called, which the
 * catch covers.
 */
#include "blocs/routes/CalendarBackendCalls.h"

namespace olp {

rx::Future<bool> calendarCallSucceeded(const std::function<rx::Future<bool>()>& call)
{
    rx::Promise<bool> promise;
    try {
        call().then([promise](bool ok) { promise.resolve(ok); }, [promise](const rx::Error&) { promise.resolve(false); });
    } catch (...) {
        promise.resolve(false);
    }
    return promise.future();
}

} // namespace olp
