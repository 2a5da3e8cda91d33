#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include <QLocale>
#include <QString>

#include "utils/Logger.h"

namespace olp::fuzz {

// Ends the run: a promise of the code under test was broken (libFuzzer keeps the input).
[[noreturn]] inline void fail(const char* what, const std::string& detail = {})
{
    std::fprintf(stderr, "fuzz check failed: %s\n%s\n", what, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

inline void check(bool holds, const char* what, const QString& detail = {})
{
    if (!holds)
        fail(what, detail.toStdString());
}

// What every target needs once: the zone and locale of the tests, and no console lines.
inline void setUpOnce()
{
    static const bool done = [] {
        setenv("TZ", "America/Chicago", 1);
        tzset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        setConsoleEnabled(false);
        return true;
    }();
    (void)done;
}

// Forgets what the code under test logged, so that long runs stay in bounded memory.
inline void forgetLog()
{
    logger().resetForTests();
}

// An input of the form "<name>\n<bytes>": the name and the rest.
struct NamedInput {
    std::string name;
    std::string bytes;
    bool valid = false;
};

inline NamedInput splitNamedInput(const std::uint8_t* data, std::size_t size)
{
    NamedInput in;
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const auto newline = all.find('\n');
    if (newline == std::string_view::npos || newline > 200)
        return in;
    in.name = std::string(all.substr(0, newline));
    in.bytes = std::string(all.substr(newline + 1));
    in.valid = true;
    return in;
}

} // namespace olp::fuzz
