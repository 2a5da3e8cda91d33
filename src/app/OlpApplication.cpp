/*
 * Sends exceptions that leave an event handler, and errors the rx layer finds no handler for,
 * through logTopLevel() to the log and to Sentry.
 */
#include "app/OlpApplication.h"

#include <exception>

#include "core/rx/Subscription.h"
#include "utils/Logger.h"

namespace olp {

namespace {
void logTopLevel(const rx::Error& error)
{
    logger().addToLog(QStringLiteral("Unhandled error: ") + rx::errorMessage(error));
    logger().sendToSentry(error);
}
} // namespace

OlpApplication::OlpApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Olp"));
    setOrganizationName(QStringLiteral("Zizid"));
}

bool OlpApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        logTopLevel(std::current_exception());
        // False reports the event as not handled; the event loop then goes on with the next.
        return false;
    }
}

void OlpApplication::installTopLevelErrorHandlers()
{
    rx::setUncaughtErrorHandler(&logTopLevel);
}

} // namespace olp
