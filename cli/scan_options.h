#pragma once
// Command line of vorlane-scan.

#include <optional>
#include <string>
#include <vector>

#include "analysis/text_options.h"

namespace vorlane::cli {

struct ScanOptions {
    TextOptions textOptions = {}; // --no-linebreak-sentences turns the sentence option off
    bool json = false;
    bool csv = false;                       // one CSV line per file after a header; excludes json
    bool recursive = false;                 // a folder argument takes its subfolders too
    unsigned jobs = 0;                      // files analysed at a time; 0 means one per core
    bool text = false;                      // JSON: add the working file's bytes
    bool words = false;                     // labels: add the A to Z word list
    bool byFrequency = false;               // labels: add the by-count word list
    std::optional<std::string> occurrences; // the word whose lines are listed
    bool sentences = false;                 // the sentence spans; without --json, hardest first
    bool standard = false;                  // the standard measures on ICU sentences and words
    bool repetition = false;                // repeated words, phrases, sentence openers (and echoes in JSON)
    bool marks = false;                     // where the writer may change the text, and what to
    bool record = false;                    // each draft kept in the history (scan_history.h)
    bool history = false;                   // the recorded drafts of each FILE, no analysis
    bool forget = false;                    // each FILE's history deleted
    bool forgetAll = false;                 // every document's history deleted
    std::optional<std::string> picture;     // "fry", "raygor", "sentences" or "lengths", drawn into output
    std::optional<std::string> output;      // the picture's file, ending in .svg or .png
    bool help = false;
    bool version = false;
    std::vector<std::string> files;
};

// The options, or nullopt with `error` set when the command line is not valid.
std::optional<ScanOptions> parseScanOptions(const std::vector<std::string>& args, std::string& error);

extern const std::string UsageText;

} // namespace vorlane::cli
