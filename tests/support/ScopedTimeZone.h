#pragma once

#include <cstdlib>
#include <ctime>
#include <string>

#include <QByteArray>

namespace olp::test {

// Runs the process in another local time zone ("Asia/Tokyo") until it goes out of scope.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) : previous_(qgetenv("TZ"))
    {
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (previous_.isEmpty())
            unsetenv("TZ");
        else
            setenv("TZ", previous_.constData(), 1);
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    QByteArray previous_;
};

} // namespace olp::test
