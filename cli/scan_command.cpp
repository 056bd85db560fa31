#include "scan_command.h"

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <system_error>

#include "analysis/analysis.h"
#include "analysis/file_io.h"
#include "analysis/statistics_text.h"
#include "json_text.h"
#include "scan_options.h"

namespace vorlane::cli {

namespace {

namespace fs = std::filesystem;

// A private folder for the working file, removed when the run ends.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/vorlane-scan-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a temporary folder in " + pattern.substr(0, pattern.size() - 20));
        m_path = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

std::string replaceCrLf(const std::string& text)
{
    std::string lines;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n')
            continue;
        lines += text[pos];
    }
    return lines;
}

void printLabels(const std::string& file, const Analysis& analysis, std::ostream& out)
{
    const TReadibility& record = analysis.Readibility;
    out << file << '\n'
        << replaceCrLf(statisticsLabelText(record, NumberFormat{})) << '\n'
        << replaceCrLf(readabilityLabelText(record)) << "\n\n";
}

void printJson(const std::string& file, const Analysis& analysis, const ScanOptions& options, std::ostream& out)
{
    const TReadibility& r = analysis.Readibility;
    std::string line = "{\"file\":" + jsonText(file);
    line += ",\"chars\":" + std::to_string(r.Chars);
    line += ",\"words\":" + std::to_string(r.Words);
    line += ",\"sentences\":" + std::to_string(r.Sentences);
    line += ",\"syllables\":" + std::to_string(r.Syllables);
    line += ",\"words_per_sentence\":" + jsonNumber(r.WordsPerSentence);
    line += ",\"chars_per_word\":" + jsonNumber(r.CharsPerWord);
    line += ",\"syllables_per_word\":" + jsonNumber(r.SyllablesPerWord);
    line += ",\"reading_age\":" + jsonNumber(r.ReadingAge);
    line += ",\"grade_level\":" + jsonNumber(r.GradeLevel);
    line += ",\"readability\":" + jsonText(r.ReadabilityLabel);
    line += std::string(",\"file_too_large\":") + (analysis.FileTooLarge ? "true" : "false");
    if (options.text) {
        const std::string workingFile = analysis.WorkingFilePath();
        line += ",\"text\":" + jsonBytes(isExistingFile(workingFile) ? readWholeFile(workingFile) : std::string());
    }
    line += "}\n";
    out << line;
}

// Analyses one file as the first document of a run. Returns false when it could not be read.
bool scanFile(const std::string& file, const ScanOptions& options, const TemporaryFolder& folder,
              std::ostream& out, std::ostream& err)
{
    if (!isExistingFile(file)) {
        err << "No such file: " << file << '\n';
        return false;
    }
    Analysis analysis(folder.path());
    std::error_code ignored;
    fs::remove(analysis.WorkingFilePath(), ignored); // no previous document
    analysis.LineBreaksAreSentences = options.lineBreaksAreSentences;
    try {
        analysis.AnalyzeDocument(file);
        if (options.json)
            printJson(file, analysis, options, out);
        else
            printLabels(file, analysis, out);
    } catch (const std::exception& error) {
        err << error.what() << '\n';
        return false;
    }
    return true;
}

} // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::string usageError;
    const auto options = parseScanOptions(args, usageError);
    if (!options) {
        err << "vorlane-scan: " << usageError << '\n' << UsageText;
        return 2;
    }
    if (options->help) {
        out << UsageText;
        return 0;
    }
    try {
        TemporaryFolder folder;
        bool allRead = true;
        for (const std::string& file : options->files)
            allRead = scanFile(file, *options, folder, out, err) && allRead;
        out.flush();
        return allRead ? 0 : 1;
    } catch (const std::exception& error) {
        err << "vorlane-scan: " << error.what() << '\n';
        return 1;
    }
}

} // namespace vorlane::cli
