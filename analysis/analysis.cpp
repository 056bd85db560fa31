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
    Readibility = Readability{};
    Readibility.ReadabilityLabel = "(unknown)";
    WordCounts = WordCountList{};
    WordsAtoZ.clear();
    WordsByFrequency.clear();
    keepSentences(nullptr);
    DocText.clear();
    DocText.shrink_to_fit();
    CurrentFile.clear();
    CurrentExt.clear();
    FileTooLarge = false;
    WorkingFileWritten = false;
    HasWorkingText = false;
    WorkingText.clear();
    WorkingText.shrink_to_fit();
    // The working file is read back for the word lists and the occurrences: a document that
    // writes none must not find the previous one's there. Nothing to remove is no failure;
    // unlink() leaves alone a folder that stands in its place. An analysis that writes no
    // working file leaves the folder alone.
    if (WritesWorkingFile)
        ::unlink(WorkingFilePath().c_str());
}

std::string Analysis::WorkingFilePath() const
{
    return AppDir + "rawdoc.txt";
}

std::unique_ptr<SentenceCollector> Analysis::newSentenceCollector() const
{
    if (!CollectSentenceSpans)
        return nullptr;
    return std::make_unique<SentenceCollector>(SentenceSpanTextLimit, HardWordSyllables);
}

void Analysis::keepSentences(SentenceCollector* collector)
{
    SentenceSpans = collector != nullptr ? collector->takeSpans() : SentenceSpanList{};
    HardWords = collector != nullptr ? collector->takeWords() : std::vector<CountedWord>{};
}

} // namespace vorlane
