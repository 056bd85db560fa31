// Built into every test program: the caches a run makes (the loaded hyphenation patterns) go
// to a folder of the build, not the user's ~/.cache, unless the run names one itself. The
// programs a test starts inherit it.

#include <cstdlib>

namespace {

const bool cacheChosen = [] {
    ::setenv("VORLANE_PATTERN_CACHE", VORLANE_TEST_PATTERN_CACHE, 0);
    return true;
}();

} // namespace
