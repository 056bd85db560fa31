#pragma once
// Root opens and creates files whatever their permission bits say, so a test of a file that
// cannot be read or a folder that cannot be written means nothing when it runs as root (as CI
// does). While an OrdinaryUserFileAccess lives, the calling thread checks file access as the
// user "nobody": setfsuid() changes only the file system identity of this thread and drops its
// file capabilities with it; the destructor gives them back. For any other user it changes
// nothing, since the permission bits already bind them.

#include <sys/fsuid.h>
#include <unistd.h>

namespace vorlane::testing {

class OrdinaryUserFileAccess {
public:
    OrdinaryUserFileAccess()
    {
        if (::geteuid() != 0)
            return;
        m_dropped = true;
        ::setfsgid(Nobody);
        ::setfsuid(Nobody);
    }
    ~OrdinaryUserFileAccess()
    {
        if (!m_dropped)
            return;
        ::setfsuid(0);
        ::setfsgid(0);
    }
    OrdinaryUserFileAccess(const OrdinaryUserFileAccess&) = delete;
    OrdinaryUserFileAccess& operator=(const OrdinaryUserFileAccess&) = delete;

    // The user (and group) whose access is checked.
    static constexpr unsigned Nobody = 65534;

private:
    bool m_dropped = false;
};

} // namespace vorlane::testing
