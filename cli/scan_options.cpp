#include "scan_options.h"

#include <string_view>

namespace vorlane::cli {

const char* const UsageText =
    "Usage: vorlane-scan [--no-linebreak-sentences] [--json] [--text] [--words] [--by-frequency]\n"
    "                    [--occurrences WORD] [--sentences] FILE...\n"
    "Analyses each document (.txt, .htm, .html, .rtf, .docx, .odt, .epub, .md, .markdown;\n"
    "other names are read as plain text)\n"
    "and prints its statistics and readability as the Vorlane window shows them.\n"
    "\n"
    "  --no-linebreak-sentences  a line break does not end a sentence\n"
    "  --json                    one JSON object per file, on one line, with both word lists\n"
    "  --text                    with --json: add the extracted text (\"text\")\n"
    "  --words                   after the labels: the words occurring twice or more, A to Z\n"
    "  --by-frequency            after the labels: the same words by count, highest first\n"
    "  --occurrences WORD        the lines holding WORD as a whole word (as many as WORD's\n"
    "                            count in the A to Z list); with --json, key \"occurrences\"\n"
    "  --sentences               the sentences, hardest first: reading age, words, text;\n"
    "                            with --json, key \"sentence_spans\"\n"
    "  --help                    show this text\n"
    "  --version                 show the version\n"
    "\n"
    "Exit status: 0 all files analysed, 1 some file could not be read, 2 bad usage.\n";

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
    return options;
}

} // namespace vorlane::cli
