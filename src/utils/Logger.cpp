/*
 * Gathers time-stamped lines in one growing text and passes it on to listeners when needed.
 * addToLog extends text_ and marks it stale; publishIfStale then hands it to log_, either at once
 * when someone listens or later, when logStream gets a subscriber.
 */
#include "utils/Logger.h"

#include <cstdio>

#include "utils/platform/Platform.h"

namespace olp {

namespace {
bool consoleEnabled = true;
}

void setConsoleEnabled(bool enabled)
{
    consoleEnabled = enabled;
}

void consolePrint(const QString& text)
{
    if (!consoleEnabled)
        return;
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

Logger& Logger::instance()
{
    // Never deleted, so code that logs while other statics are being destroyed still finds it.
    static Logger* logger = new Logger(); // lives for the process
    return *logger;
}

void Logger::addToLog(const QString& text)
{
    const QString time = platform().clock().now().toString(QStringLiteral("HH:mm:ss"));
    consolePrint(time + QStringLiteral(": ") + text);
    text_ += QLatin1Char('\n') + time + QStringLiteral(":  ") + text;
    hasLine_ = true;
    stale_ = true;
    if (log_.hasListener())
        publishIfStale();
}

void Logger::publishIfStale()
{
    if (hasLine_ && stale_) {
        // Cleared before the add, so a call that comes back here from within it finds nothing left
        // to publish.
        stale_ = false;
        log_.add(text_);
    }
}

rx::Stream<QString> Logger::logStream()
{
    return rx::Stream<QString>([this](const rx::Stream<QString>::Sink& sink) {
        // Must precede the subscribe: lines logged while nobody listened are not yet in log_.
        publishIfStale();
        log_.subscribe(sink);
    });
}

void Logger::addToLogIfAny(const std::optional<QString>& text)
{
    if (text)
        addToLog(*text);
}

QString Logger::getLog() const
{
    return text_;
}

rx::Future<bool> Logger::sendToSentry(const rx::Error&, const QString&)
{
    return rx::Future<bool>::ready(true);
}

void Logger::resetForTests()
{
    text_.clear();
    hasLine_ = false;
    stale_ = false;
    log_ = rx::BehaviorSubject<QString>();
}

} // namespace olp
