#include "analysis.h"

#include <utility>

#include <unistd.h>

namespace vorlane {

Analysis::Analysis(std::string appDir) : AppDir(std::move(appDir))
{
    if (AppDir.empty() || AppDir.back() != '/')
        AppDir.push_back('/');
}

void Analysis::ResetDocument()
{
    Readibility = TReadibility{};
    Readibility.ReadabilityLabel = "(unknown)";
    WordsAtoZ.clear();
    WordsByFrequency.clear();
    DocText.clear();
    DocText.shrink_to_fit();
    CurrentFile.clear();
    CurrentExt.clear();
    FileTooLarge = false;
    WorkingFileWritten = false;
    // The working file is read back for the word lists and the occurrences: a document that
    // writes none must not find the previous one's there. Nothing to remove is no failure;
    // unlink() leaves alone a folder that stands in its place.
    ::unlink(WorkingFilePath().c_str());
}

std::string Analysis::WorkingFilePath() const
{
    return AppDir + "rawdoc.txt";
}

} // namespace vorlane
