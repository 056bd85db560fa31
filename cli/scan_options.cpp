/*
 * Turns the command line into a ScanOptions value, or into one error message. parseScanOptions
 * goes through the arguments once, checking the paragraph rule, language and job count as it meets
 * them, and leaves everything that depends on several options until the end. Then optionsAgree
 * tests the picture and CSV rules and historyOptionsAgree the history ones, so the order in which
 * options are typed does not matter to these checks. The clashes are kept in tables of names and
 * predicates, where the first match supplies the name in the message.
 */
#include "scan_options.h"

#include <charconv>
#include <span>
#include <string_view>

#include "analysis/document_kinds.h"
#include "analysis/document_language.h"
#include "scan_history.h"

namespace vorlane::cli {

// The literals on each side of the extension list are joined by the compiler first, so each + has
// a std::string on one side. Everything but that list is written by hand: an option, language or
// limit changed in the parser has to be changed here as well, and so does the number of extra CSV
// columns.
const std::string UsageText
    = "Usage: vorlane-scan [--no-linebreak-sentences] [--paragraphs auto|lines|blank-lines] [--json]\n"
      "                    [--language auto|en|de|fr|es|it|nl]\n"
      "                    [--text] [--words] [--by-frequency] [--occurrences WORD] [--sentences]\n"
      "                    [--standard] [--repetition] [--marks] [--csv] [--recursive] [--jobs N]\n"
      "                    [--record] FILE...\n"
      "       vorlane-scan --picture fry|raygor|sentences|lengths --output FILE.svg|FILE.png\n"
      "                    [--paragraphs auto|lines|blank-lines] [--recursive] [--jobs N] FILE...\n"
      "       vorlane-scan --history [--json] FILE... | --forget FILE... | --forget-all\n"
      "Analyses each document ("
    + documentExtensionList(ExtensionOrder::PlainTextFirst)
    + ";\n"
      "other names are read as plain text; a file whose content is plainly another kind\n"
      "is read as that kind) and prints its statistics and readability as the Vorlane\n"
      "window shows them. A FILE that is a folder stands for its documents (by extension,\n"
      "sorted by name, hidden files left out).\n"
      "\n"
      "  --no-linebreak-sentences  a line break does not end a sentence (Vorlane's own counts)\n"
      "  --paragraphs RULE         the paragraphs of the standard measures: auto (default: told\n"
      "                            from the text's shape), lines (every line is a paragraph) or\n"
      "                            blank-lines (blank lines between paragraphs, the lines between\n"
      "                            joined)\n"
      "  --language LANG           the language of the standard measures, repetition and marks:\n"
      "                            auto (default: detected from the text, English where it\n"
      "                            cannot be told), en, de, fr, es, it or nl\n"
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
      "                            with --csv, 23 more columns\n"
      "  --repetition              the repeated words, phrases and sentence openers (function\n"
      "                            words left out); with --json, key \"repetition\" with echoes\n"
      "  --marks                   where the text may change: hard sentences, long words, passive\n"
      "                            voice, adverbs, qualifiers, wordy phrases, repeated words and\n"
      "                            echoes, one line each; with --json, keys \"marks\" and\n"
      "                            \"marks_summary\"\n"
      "  --record                  keep each document's draft in the history when it differs\n"
      "                            from the last one kept (the history: $XDG_DATA_HOME/Vorlane/\n"
      "                            history.sqlite, else ~/.local/share/Vorlane/history.sqlite)\n"
      "  --history                 the kept drafts of each FILE, oldest first: time (UTC), words,\n"
      "                            sentences, verdict grade, Reading Ease; with --json one object\n"
      "                            per line\n"
      "  --forget                  delete the history of each FILE\n"
      "  --forget-all              delete the whole history (and compact its file)\n"
      "  --picture NAME            draw a picture into --output instead (PNG or SVG, by its\n"
      "                            extension) and print its data as tab-separated lines: fry or\n"
      "                            raygor, the graph with the document's point (several FILEs or\n"
      "                            a folder: a point per document); sentences, the histogram of\n"
      "                            the sentences' grades and their strip in order; lengths, the\n"
      "                            histogram of their lengths (one document only)\n"
      "  --output FILE             the picture's file, replaced whole or not at all\n"
      "  --help                    show this text\n"
      "  --version                 show the version\n"
      "\n"
      "Exit status: 0 all files analysed, 1 some file could not be read or the history could not\n"
      "be written, 2 bad usage.\n";

namespace {

// The upper bound of --jobs; the error message takes its number from here.
constexpr unsigned MaxJobs = 1024;

// A whole number from 1 to MaxJobs.
std::optional<unsigned> parseJobs(std::string_view text)
{
    unsigned jobs = 0;
    // from_chars takes no leading space or plus sign and stops at the first character that is not
    // a digit. Comparing its end with the end of the text therefore refuses "8x", which would
    // otherwise pass as 8. An empty text or a number too large for unsigned sets the error, and
    // "0" and "5000" fail the range test.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
    if (error != std::errc() || end != text.data() + text.size() || jobs < 1 || jobs > MaxJobs)
        return std::nullopt;
    return jobs;
}

// The options that add to each file's output, which a CSV line has no room for.
struct OptionOutsideCsv {
    const char* name;
    // A plain function pointer, which a lambda without captures converts to; this lets the tables
    // be constexpr.
    bool (*given)(const ScanOptions&);
};

// Used for --csv and again for --picture, so an entry added here is refused with both.
// --occurrences is tested for having a value and not for its text, so an empty WORD counts as
// given too.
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

// A picture's output is its file and its table: the options that print more have no place.
constexpr OptionOutsideCsv OptionsOutsidePicture[] = {
    {"--csv", [](const ScanOptions& o) { return o.csv; }},
    {"--standard", [](const ScanOptions& o) { return o.standard; }},
};

// The names must match exactly, in lower case; "Fry" is refused.
bool isPictureName(std::string_view name)
{
    return name == "fry" || name == "raygor" || name == "sentences" || name == "lengths";
}

// Looks at the name only, not at the disk. "chart.PNG" passes because the ending is compared
// without regard to case, and "chart.svg.txt" does not.
bool isPictureFile(std::string_view path)
{
    const auto endsWith = [&](std::string_view extension) {
        // Something must stand before the extension: ".svg" alone is refused. The test also keeps
        // the substr below from starting before the beginning of a short path.
        if (path.size() <= extension.size())
            return false;
        const std::string_view end = path.substr(path.size() - extension.size());
        for (std::size_t i = 0; i < end.size(); ++i) {
            // Folds only A to Z, independent of the locale. The extension is not folded, so the
            // ones passed in must be in lower case.
            const char c = end[i] >= 'A' && end[i] <= 'Z' ? static_cast<char>(end[i] - 'A' + 'a') : end[i];
            if (c != extension[i])
                return false;
        }
        return true;
    };
    return endsWith(".svg") || endsWith(".png");
}

// The order of the tests matters: each option is known to be present before its value is read, and
// the message names the first thing missing. With neither option there is nothing to check, while
// either one alone is an error.
bool pictureOptionsAgree(const ScanOptions& options, std::string& error)
{
    if (!options.picture && !options.output)
        return true;
    if (!options.picture) {
        error = "--output needs --picture";
        return false;
    }
    if (!isPictureName(*options.picture)) {
        error = "--picture needs fry, raygor, sentences or lengths";
        return false;
    }
    if (!options.output) {
        error = "--picture needs --output FILE.svg or FILE.png";
        return false;
    }
    if (!isPictureFile(*options.output)) {
        error = "--output needs a file name ending in .svg or .png";
        return false;
    }
    // The two tables differ in length and so in type; as spans they can be walked by the same
    // loop. The shared table comes first, so with both --json and --csv it is --json that gets
    // named.
    for (const std::span<const OptionOutsideCsv> list : {std::span<const OptionOutsideCsv>(OptionsOutsideCsv),
             std::span<const OptionOutsideCsv>(OptionsOutsidePicture)}) {
        for (const OptionOutsideCsv& option : list) {
            if (option.given(options)) {
                error = std::string("--picture cannot be combined with ") + option.name;
                return false;
            }
        }
    }
    return true;
}

// Checks the options that exclude each other.
bool optionsAgree(const ScanOptions& options, std::string& error)
{
    // Goes first, so --picture with --csv is reported as a clash of --picture. Once it has passed,
    // a run with --csv has no picture.
    if (!pictureOptionsAgree(options, error))
        return false;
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

// Returns nothing with the error set at the first argument it cannot use. An option may be
// repeated: the last value wins, while the files add up in the order given. The options that take
// a value move the index on past it, so the loop never sees that value as an argument of its own.
std::optional<ScanOptions> parseScanOptions(const std::vector<std::string>& args, std::string& error)
{
    ScanOptions options;
    // Set by "--", after which even "--json" is the name of a file.
    bool onlyFiles = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The test for an empty argument has to come before arg[0] is looked at. A lone "-" is
        // kept as a file name, and so is an empty argument, which then counts as a FILE in the
        // check after the loop.
        if (onlyFiles || arg.empty() || arg[0] != '-' || arg == "-") {
            options.files.push_back(arg);
        } else if (arg == "--") {
            onlyFiles = true;
        } else if (arg == "--no-linebreak-sentences") {
            options.textOptions.lineBreaksAreSentences = false;
        } else if (arg == "--paragraphs" || arg.rfind("--paragraphs=", 0) == 0) {
            // Takes both "--paragraphs lines" and "--paragraphs=lines". When nothing follows, the
            // value stays empty and goes through the same check as a mistyped one, so there is no
            // separate error for a missing value.
            std::string value;
            if (arg != "--paragraphs")
                value = arg.substr(std::string_view("--paragraphs=").size());
            else if (i + 1 < args.size())
                value = args[++i];
            const std::optional<ParagraphRule> rule = paragraphRuleNamed(value);
            if (!rule) {
                error = "--paragraphs needs auto, lines or blank-lines";
                return std::nullopt;
            }
            options.textOptions.paragraphRule = *rule;
        } else if (arg == "--language" || arg.rfind("--language=", 0) == 0) {
            // Read in the same two ways as --paragraphs. The setting is stored as text, so it has
            // to be checked here before it is kept.
            std::string value;
            if (arg != "--language")
                value = arg.substr(std::string_view("--language=").size());
            else if (i + 1 < args.size())
                value = args[++i];
            if (!isLanguageSetting(value)) {
                error = "--language needs auto, en, de, fr, es, it or nl";
                return std::nullopt;
            }
            options.textOptions.language = value;
        } else if (arg == "--json") {
            options.json = true;
        } else if (arg == "--csv") {
            options.csv = true;
        } else if (arg == "--recursive" || arg == "-r") {
            options.recursive = true;
        } else if (arg == "--jobs" || arg == "-j" || arg.rfind("--jobs=", 0) == 0) {
            // Only the long form may carry its value after "=": "--jobs=4", "--jobs 4" and "-j 4"
            // work, but "-j4" matches no branch and ends as an unknown option. The next argument
            // is taken whatever it is, so "--jobs --csv" fails on the value "--csv" and does not
            // turn on CSV.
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
                // Reported here because any text can be a WORD, so a missing one could not be told
                // from the value later.
                error = "--occurrences needs a WORD";
                return std::nullopt;
            }
            options.occurrences = args[++i];
        } else if (arg.rfind("--occurrences=", 0) == 0) {
            // Nothing is checked in this form: "--occurrences=" sets an empty WORD, which is still
            // a value.
            options.occurrences = arg.substr(std::string_view("--occurrences=").size());
        } else if (arg == "--sentences") {
            options.sentences = true;
        } else if (arg == "--standard") {
            options.standard = true;
        } else if (arg == "--repetition") {
            options.repetition = true;
        } else if (arg == "--marks") {
            options.marks = true;
        } else if (arg == "--record") {
            options.record = true;
        } else if (arg == "--history") {
            options.history = true;
        } else if (arg == "--forget") {
            options.forget = true;
        } else if (arg == "--forget-all") {
            options.forgetAll = true;
        } else if (arg == "--picture" || arg == "--output") {
            // Both options only store their text here; pictureOptionsAgree checks the name and the
            // file ending later, when it is known whether both were given. In the assignment
            // below, arg still refers to the option itself after the index has moved, so the
            // choice of target is not affected.
            if (i + 1 == args.size()) {
                error = arg + (arg == "--picture" ? " needs a NAME" : " needs a FILE");
                return std::nullopt;
            }
            (arg == "--picture" ? options.picture : options.output) = args[++i];
        } else if (arg.rfind("--picture=", 0) == 0) {
            options.picture = arg.substr(std::string_view("--picture=").size());
        } else if (arg.rfind("--output=", 0) == 0) {
            options.output = arg.substr(std::string_view("--output=").size());
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else {
            // Reached only by arguments that begin with "-" and match nothing above; a file with
            // such a name has to come after "--".
            error = "unknown option: " + arg;
            return std::nullopt;
        }
    }
    // --help, --version and --forget-all are complete without a file. --history and --forget are
    // not, so either one alone ends here.
    if (!options.help && !options.version && !options.forgetAll && options.files.empty()) {
        error = "no FILE given";
        return std::nullopt;
    }
    // The second check runs only if the first one passes, so the error holds the first clash
    // found. Callers get either options that passed both checks or none at all, and
    // runHistoryCommand relies on that.
    if (!optionsAgree(options, error) || !historyOptionsAgree(options, error))
        return std::nullopt;
    return options;
}

} // namespace vorlane::cli
