#include "scan_options.h"

namespace vorlane::cli {

const char* const UsageText =
    "Usage: vorlane-scan [--no-linebreak-sentences] [--text] [--json] FILE...\n"
    "Analyses each document (.txt, .htm, .html, .rtf; other names are read as plain text)\n"
    "and prints its statistics and readability as the Vorlane window shows them.\n"
    "\n"
    "  --no-linebreak-sentences  a line break does not end a sentence\n"
    "  --json                    one JSON object per file, on one line\n"
    "  --text                    with --json: add the extracted text (\"text\")\n"
    "  --help                    show this text\n"
    "\n"
    "Exit status: 0 all files analysed, 1 some file could not be read, 2 bad usage.\n";

std::optional<ScanOptions> parseScanOptions(const std::vector<std::string>& args, std::string& error)
{
    ScanOptions options;
    bool onlyFiles = false;
    for (const std::string& arg : args) {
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
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else {
            error = "unknown option: " + arg;
            return std::nullopt;
        }
    }
    if (!options.help && options.files.empty()) {
        error = "no FILE given";
        return std::nullopt;
    }
    return options;
}

} // namespace vorlane::cli
