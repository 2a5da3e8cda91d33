#pragma once

#include <optional>

#include <QString>

#include "core/rx/Subject.h"

namespace olp {

// Writes one line to standard output (the console of a desktop build).
void consolePrint(const QString& text);
// Tests keep their output short by turning the console lines off.
void setConsoleEnabled(bool enabled);

// The in-memory application log: one growing text of time-stamped lines, shown and copied
// by the settings log page. It lives for the process and is never trimmed or written out.
class Logger {
public:
    static Logger& instance();

    // Prints "HH:mm:ss: text" to the console and appends a line break, "HH:mm:ss:  text"
    // (two blanks) to the log. A missing text changes nothing.
    void addToLog(const QString& text);
    // The same for a text that may be missing: a missing one changes nothing.
    void addToLogIfAny(const std::optional<QString>& text);

    // The whole log ("" while nothing was logged).
    QString getLog() const;
    // The log text: the latest first to every new listener, then every later value.
    // Before the first line it has no value.
    rx::Stream<QString> logStream();

    // Crash reports go nowhere; completes with true.
    rx::Future<bool> sendToSentry(const rx::Error& error = {}, const QString& stackTrace = {});

    // Tests only: forget everything logged so far.
    void resetForTests();

private:
    Logger() = default;
    void publishIfStale();

    // The text grows in place; the subject is brought up to date only while someone
    // listens (or when someone starts to), so logging stays cheap in long sessions.
    QString text_;
    bool hasLine_ = false;
    bool stale_ = false;
    rx::BehaviorSubject<QString> log_;
};

inline Logger& logger()
{
    return Logger::instance();
}

} // namespace olp
