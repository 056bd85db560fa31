#pragma once
// vorlane-scan run in-process, its exit code and both outputs kept.

#include <sstream>
#include <string>
#include <vector>

#include "scan_command.h"

namespace vorlane::cli::testing {

struct Result {
    int code;
    std::string out;
    std::string err;
};

inline Result scan(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int code = run(args, out, err);
    return {code, out.str(), err.str()};
}

} // namespace vorlane::cli::testing
