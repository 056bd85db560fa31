#pragma once
// Local time read as UTC while a test runs (TZ set, and put back as it was at the end), for tests
// of what writes local times.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace vorlane::testing {

class UtcTimeZone {
public:
    UtcTimeZone()
    {
        if (const char* zone = std::getenv("TZ"))
            m_zone = zone;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    ~UtcTimeZone()
    {
        if (m_zone)
            ::setenv("TZ", m_zone->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    UtcTimeZone(const UtcTimeZone&) = delete;
    UtcTimeZone& operator=(const UtcTimeZone&) = delete;

private:
    std::optional<std::string> m_zone;
};

} // namespace vorlane::testing
