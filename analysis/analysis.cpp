#include "analysis.h"

#include <utility>

namespace vorlane {

Analysis::Analysis(std::string appDir) : AppDir(std::move(appDir))
{
    if (AppDir.empty() || AppDir.back() != '/')
        AppDir.push_back('/');
}

std::string Analysis::WorkingFilePath() const
{
    return AppDir + "rawdoc.txt";
}

} // namespace vorlane
