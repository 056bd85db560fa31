// How often the language of a document is named right: every file under FOLDER/<code>/ (a
// document in the language of that code, as bench/gather_language_documents.sh gathers them)
// is read as vorlane-scan reads a plain-text file and its language detected; a document counts
// as named right when the language it would be read in (the detected one when reliable, else
// the default, English) is its folder's. Prints the share per language and over all, and with
// --list every document named wrong.
//
//   build/bench/vorlane_language_detection [--list] [FOLDER]   (default /work/corpus/languages)

#include "analysis/language/language_detection.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Tally {
    int documents = 0;
    int right = 0;
    int unreliable = 0;
};

// Confidences tried in place of ReliableConfidence, to show the choice of it.
constexpr double OtherConfidences[] = {0.5, 0.6, 0.7, 0.8};

} // namespace

int main(int argc, char** argv)
{
    bool list = false;
    std::filesystem::path folder = "/work/corpus/languages";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--list")
            list = true;
        else
            folder = arg;
    }
    std::map<std::string, Tally> tallies;
    std::map<std::string, Tally> atConfidence[std::size(OtherConfidences)];
    double seconds = 0;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const std::string label = path.parent_path().filename().string();
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const auto start = std::chrono::steady_clock::now();
        const vorlane::LanguageDetection detection = vorlane::detectLanguage(text.str());
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const std::string read = vorlane::readingLanguage(detection, "en");
        Tally& tally = tallies[label];
        ++tally.documents;
        tally.right += read == label ? 1 : 0;
        tally.unreliable += detection.reliable ? 0 : 1;
        for (std::size_t i = 0; i < std::size(OtherConfidences); ++i) {
            vorlane::LanguageDetection other = detection;
            other.reliable = other.detectorReliable && other.sampleLetters >= vorlane::ReliableSampleLetters
                && other.confidence >= OtherConfidences[i];
            Tally& at = atConfidence[i][label];
            ++at.documents;
            at.right += vorlane::readingLanguage(other, "en") == label ? 1 : 0;
        }
        if (read != label && list)
            std::printf("  %s: detected %s (%.2f%s), read as %s\n", path.string().c_str(),
                detection.code.empty() ? "nothing" : detection.code.c_str(), detection.confidence,
                detection.reliable ? "" : ", unreliable", read.c_str());
    }
    Tally all;
    std::printf("%-4s %9s %14s %10s\n", "", "documents", "named right", "unreliable");
    for (const auto& [label, tally] : tallies) {
        std::printf("%-4s %9d %8d %5.1f%% %10d\n", label.c_str(), tally.documents, tally.right,
            100.0 * tally.right / tally.documents, tally.unreliable);
        all.documents += tally.documents;
        all.right += tally.right;
        all.unreliable += tally.unreliable;
    }
    std::printf("%-4s %9d %8d %5.1f%% %10d\n", "all", all.documents, all.right,
        all.documents == 0 ? 0.0 : 100.0 * all.right / all.documents, all.unreliable);
    std::printf("named right with another least confidence (CLD2's own judgement and the least letters kept):\n");
    for (std::size_t i = 0; i < std::size(OtherConfidences); ++i) {
        int documents = 0;
        int right = 0;
        std::string worst;
        double worstShare = 2;
        for (const auto& [label, tally] : atConfidence[i]) {
            documents += tally.documents;
            right += tally.right;
            const double share = static_cast<double>(tally.right) / tally.documents;
            if (share < worstShare) {
                worstShare = share;
                worst = label;
            }
        }
        std::printf("  %.2f: %5.1f%% of all, least %5.1f%% (%s)\n", OtherConfidences[i], 100.0 * right / documents,
            100.0 * worstShare, worst.c_str());
    }
    std::printf(
        "detection: %.2f ms a document on average\n", all.documents == 0 ? 0.0 : 1000.0 * seconds / all.documents);
    return 0;
}
