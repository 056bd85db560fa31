// What reading a text in its own language adds to the standard figures: the file FILE (German
// prose, say) repeated to SIZE megabytes (default 100) and its figures made on THREADS threads
// (default 2), read as English ("en": the model's default, as --language en reads it) or as
// its detected language ("auto": the detection on its leading words, then segmenting in its
// locale and counting syllables with its hyphenation patterns, whose file is read in this
// run). Prints the seconds taken; run each mode in a process of its own, as
// bench/language_speed.sh does.
//
//   build/bench/vorlane_language_speed en|auto FILE [SIZE] [THREADS]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "analysis/language/language_detection.h"
#include "analysis/language/language_table.h"
#include "analysis/standard/standard_text.h"

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: vorlane_language_speed en|auto FILE [SIZE] [THREADS]\n");
        return 2;
    }
    const std::string mode = argv[1];
    const std::size_t megabytes = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 100;
    const unsigned threads = argc > 4 ? static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10)) : 2;
    std::ifstream in(argv[2], std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    const std::string piece = content.str() + "\n\n";
    if (piece.size() < 3) {
        std::fprintf(stderr, "vorlane_language_speed: %s is empty\n", argv[2]);
        return 1;
    }
    std::string text;
    text.reserve(megabytes << 20);
    while (text.size() < (megabytes << 20))
        text += piece;

    const auto start = std::chrono::steady_clock::now();
    std::string code = "en";
    if (mode == "auto")
        code = vorlane::readingLanguage(vorlane::detectLanguage(text), "en");
    const double detecting = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    vorlane::hyphenationPatternsRead(code);
    const double loading = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() - detecting;
    const vorlane::StandardFigures figures = vorlane::standardFigures(
        text, vorlane::ParagraphRule::BlankLines, threads, nullptr, vorlane::textLanguage(code));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%s read as %s: %.2f s (detection %.3f s, patterns read in %.2f s; %.1f MB, %u threads; %lld words, "
                "%lld syllables)\n",
        mode.c_str(), code.c_str(), seconds, detecting, loading, static_cast<double>(text.size()) / (1 << 20), threads,
        static_cast<long long>(figures.counts.words), static_cast<long long>(figures.counts.syllables));
    return 0;
}
