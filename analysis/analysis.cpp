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
