#include "scan_options.h"

#include <charconv>
#include <string_view>

#include "analysis/document_kinds.h"

namespace vorlane::cli {

namespace {

// The extensions read as documents, plain text's first (every other name is read as plain text
// too): ".txt, .htm, .html, ...".
std::string documentExtensionList()
{
    std::vector<std::string_view> extensions = documentExtensionsOf(DocumentKind::PlainText);
    for (const std::string_view extension : documentExtensions()) {
        if (documentKindOf(extension) != DocumentKind::PlainText)
            extensions.push_back(extension);
    }
    std::string list;
    for (const std::string_view extension : extensions) {
        if (!list.empty())
            list += ", ";
        list += extension;
    }
    return list;
}

} // namespace

const std::string UsageText
    = "Usage: vorlane-scan [--no-linebreak-sentences] [--json] [--text] [--words] [--by-frequency]\n"
      "                    [--occurrences WORD] [--sentences] [--standard] [--repetition] [--marks]\n"
      "                    [--csv] [--recursive] [--jobs N] FILE...\n"
      "Analyses each document ("
    + documentExtensionList()
    + ";\n"
      "other names are read as plain text)\n"
      "and prints its statistics and readability as the Vorlane window shows them. A FILE that\n"
      "is a folder stands for its documents (by extension, sorted by name, hidden files left out).\n"
      "\n"
      "  --no-linebreak-sentences  a line break does not end a sentence\n"
      "  --json                    one JSON object per file, on one line, with both word lists\n"
      "  --csv                     a header line, then one CSV line of figures per file (not\n"
      "                            with --json, --text, --words, --by-frequency, --occurrences,\n"
      "                            --sentences, --repetition or --marks)\n"
      "  --recursive               a folder's subfolders too (links to folders are not followed)\n"
      "  --jobs N                  analyse N files at a time (default: one per core); the\n"
      "                            output is the same, in the order of the arguments\n"
      "  --text                    with --json: add the extracted text (\"text\")\n"
      "  --words                   after the labels: the words occurring twice or more, A to Z\n"
      "  --by-frequency            after the labels: the same words by count, highest first\n"
      "  --occurrences WORD        the lines holding WORD as a whole word (as many as WORD's\n"
      "                            count in the A to Z list); with --json, key \"occurrences\"\n"
      "  --sentences               the sentences, hardest first: reading age, words, text;\n"
      "                            with --json, key \"sentence_spans\"\n"
      "  --standard                the published readability measures on sentences and words\n"
      "                            as a reader sees them: \"key: value\" lines; with --json, key\n"
      "                            \"standard\" (and with --sentences, \"standard_sentences\");\n"
      "                            with --csv, ten more columns\n"
      "  --repetition              the repeated words, phrases and sentence openers (function\n"
      "                            words left out); with --json, key \"repetition\" with echoes\n"
      "  --marks                   where the text may change: hard sentences, long words, passive\n"
      "                            voice, adverbs, qualifiers, wordy phrases, repeated words and\n"
      "                            echoes, one line each; with --json, keys \"marks\" and\n"
      "                            \"marks_summary\"\n"
      "  --help                    show this text\n"
      "  --version                 show the version\n"
      "\n"
      "Exit status: 0 all files analysed, 1 some file could not be read, 2 bad usage.\n";

namespace {

constexpr unsigned MaxJobs = 1024;

// A whole number from 1 to MaxJobs.
std::optional<unsigned> parseJobs(std::string_view text)
{
    unsigned jobs = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    if (error != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > MaxJobs)
        return std::nullopt;
    return jobs;
}

// The options that add to each file's output, which a CSV line has no room for.
struct OptionOutsideCsv {
    const char* name;
    bool (*given)(const ScanOptions&);
};

constexpr OptionOutsideCsv OptionsOutsideCsv[] = {
    {"--json", [](const ScanOptions& o) { return o.json; }},
    {"--text", [](const ScanOptions& o) { return o.text; }},
    {"--words", [](const ScanOptions& o) { return o.words; }},
    {"--by-frequency", [](const ScanOptions& o) { return o.byFrequency; }},
    {"--occurrences", [](const ScanOptions& o) { return o.occurrences.has_value(); }},
    {"--sentences", [](const ScanOptions& o) { return o.sentences; }},
    {"--repetition", [](const ScanOptions& o) { return o.repetition; }},
    {"--marks", [](const ScanOptions& o) { return o.marks; }},
};

// Checks the options that exclude each other.
bool optionsAgree(const ScanOptions& options, std::string& error)
{
    if (!options.csv)
        return true;
    for (const OptionOutsideCsv& option : OptionsOutsideCsv) {
        if (option.given(options)) {
            error = std::string("--csv cannot be combined with ") + option.name;
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<ScanOptions> parseScanOptions(const std::vector<std::string>& args, std::string& error)
{
    ScanOptions options;
    bool onlyFiles = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (onlyFiles || arg.empty() || arg[0] != '-' || arg == "-") {
            options.files.push_back(arg);
        } else if (arg == "--") {
            onlyFiles = true;
        } else if (arg == "--no-linebreak-sentences") {
            options.lineBreaksAreSentences = false;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--csv") {
            options.csv = true;
        } else if (arg == "--recursive" || arg == "-r") {
            options.recursive = true;
        } else if (arg == "--jobs" || arg == "-j" || arg.rfind("--jobs=", 0) == 0) {
            std::string value;
            if (arg.rfind("--jobs=", 0) == 0) {
                value = arg.substr(std::string_view("--jobs=").size());
            } else if (i + 1 < args.size()) {
                value = args[++i];
            }
            const auto jobs = parseJobs(value);
            if (!jobs) {
                error = "--jobs needs a whole number from 1 to " + std::to_string(MaxJobs);
                return std::nullopt;
            }
            options.jobs = *jobs;
        } else if (arg == "--text") {
            options.text = true;
        } else if (arg == "--words") {
            options.words = true;
        } else if (arg == "--by-frequency") {
            options.byFrequency = true;
        } else if (arg == "--occurrences") {
            // The next argument is the word even when it begins with '-': "-" is a word too.
            if (i + 1 == args.size()) {
                error = "--occurrences needs a WORD";
                return std::nullopt;
            }
            options.occurrences = args[++i];
        } else if (arg.rfind("--occurrences=", 0) == 0) {
            options.occurrences = arg.substr(std::string_view("--occurrences=").size());
        } else if (arg == "--sentences") {
            options.sentences = true;
        } else if (arg == "--standard") {
            options.standard = true;
        } else if (arg == "--repetition") {
            options.repetition = true;
        } else if (arg == "--marks") {
            options.marks = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else {
            error = "unknown option: " + arg;
            return std::nullopt;
        }
    }
    if (!options.help && !options.version && options.files.empty()) {
        error = "no FILE given";
        return std::nullopt;
    }
    if (!optionsAgree(options, error))
        return std::nullopt;
    return options;
}

} // namespace vorlane::cli
