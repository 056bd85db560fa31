// libFuzzer harness for the whole analysis of one document: any bytes in, as a plain-text,
// HTML or rich-text document (the first byte picks the kind), analysed with the sentence
// option on and off, then the word lists and the occurrence finder for a listed word.
//
// Checked: the working text is lines each ended by CR LF; the statistics are sane; both lists
// are well-formed "word - N" CR LF lines with N >= 2; A to Z holds exactly the words that a
// plain recount of the working text finds at least twice, in byte order; by count is the same
// lines, highest count first, ties in descending collation order; the finder's text is one
// well-formed block per matching line, as many as the count allows and no more than the limit,
// and the same count and text as a plain line-by-line search gives.
// Anything else the analysis throws than a FileError is a finding.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/char_classes.h"
#include "analysis/collation.h"
#include "analysis/document_analysis.h"
#include "analysis/file_error.h"
#include "analysis/line_splitting.h"
#include "analysis/occurrence_finder.h"
#include "analysis/word_frequency.h"
#include "tests/support/scratch_folder.h"

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// One folder for the whole run, removed at its end.
const vorlane::testing::ScratchFolder& workFolder()
{
    static const vorlane::testing::ScratchFolder folder;
    return folder;
}

void writeFile(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    check(static_cast<bool>(out));
}

struct ListLine {
    std::string word;
    std::uint64_t count = 0;
};

// "word - N" CR LF lines: a word of lower-case word characters, N decimal without leading zeros.
std::vector<ListLine> parseList(std::string_view list)
{
    std::vector<ListLine> lines;
    while (!list.empty()) {
        const std::size_t end = list.find("\r\n");
        check(end != std::string_view::npos);
        const std::string_view line = list.substr(0, end);
        list.remove_prefix(end + 2);
        const std::size_t separator = line.find(" - ");
        check(separator != std::string_view::npos && separator > 0);
        ListLine entry{std::string(line.substr(0, separator)), 0};
        for (const char c : entry.word)
            check(vorlane::inTable(vorlane::WordChars, c) && !(c >= 'A' && c <= 'Z'));
        const std::string_view digits = line.substr(separator + 3);
        check(!digits.empty() && digits.size() < 20 && digits[0] != '0');
        for (const char c : digits) {
            check(c >= '0' && c <= '9');
            entry.count = entry.count * 10 + static_cast<std::uint64_t>(c - '0');
        }
        check(entry.count >= 2);
        lines.push_back(std::move(entry));
    }
    return lines;
}

// The counted words of the working file, recounted the plain way: a space, a run of word
// characters, then a terminator.
std::map<std::string, std::uint64_t> recount(std::string_view text)
{
    std::map<std::string, std::uint64_t> counts;
    for (std::size_t p = 0; p < text.size(); ++p) {
        if (text[p] != ' ')
            continue;
        std::size_t end = p + 1;
        while (end < text.size() && vorlane::inTable(vorlane::WordChars, text[end]))
            ++end;
        if (end == p + 1 || end >= text.size() || !vorlane::inTable(vorlane::WordTerminators, text[end]))
            continue;
        std::string word(text.substr(p + 1, end - p - 1));
        for (char& c : word)
            c = vorlane::asciiLower(c);
        ++counts[word];
    }
    return counts;
}

void checkWordLists(const vorlane::DocumentAnalysis& analysis, std::string_view workingText)
{
    const std::vector<ListLine> atoZ = parseList(analysis.wordsAtoZ);
    const std::vector<ListLine> byCount = parseList(analysis.wordsByFrequency);

    std::vector<ListLine> expected;
    for (const auto& [word, count] : recount(workingText)) {
        if (count >= 2)
            expected.push_back({word, count});
    }
    check(atoZ.size() == expected.size());
    for (std::size_t i = 0; i < atoZ.size(); ++i)
        check(atoZ[i].word == expected[i].word && atoZ[i].count == expected[i].count);

    check(byCount.size() == atoZ.size());
    std::map<std::string, std::uint64_t> fromByCount;
    for (std::size_t i = 0; i < byCount.size(); ++i) {
        fromByCount[byCount[i].word] = byCount[i].count;
        if (i > 0) {
            const ListLine& before = byCount[i - 1];
            check(before.count > byCount[i].count
                || (before.count == byCount[i].count && vorlane::collateCompare(before.word, byCount[i].word) > 0));
        }
    }
    check(fromByCount.size() == atoZ.size());
    for (const ListLine& line : atoZ)
        check(fromByCount[line.word] == line.count);
}

bool startsWithIgnoringCase(std::string_view text, std::string_view word)
{
    if (text.size() < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (vorlane::asciiLower(text[i]) != word[i])
            return false;
    }
    return true;
}

// "Line N:" CR LF, the line from the word on, CR LF CR LF; returns the number of blocks.
int countBlocks(std::string_view text, std::string_view word)
{
    int blocks = 0;
    std::uint64_t previousLine = 0;
    while (!text.empty()) {
        check(text.substr(0, 5) == "Line ");
        text.remove_prefix(5);
        std::uint64_t lineNumber = 0;
        std::size_t digits = 0;
        while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') {
            lineNumber = lineNumber * 10 + static_cast<std::uint64_t>(text[digits] - '0');
            ++digits;
        }
        check(digits > 0 && text[0] != '0' && lineNumber > previousLine);
        previousLine = lineNumber;
        text.remove_prefix(digits);
        check(text.substr(0, 3) == ":\r\n");
        text.remove_prefix(3);
        const std::size_t end = text.find("\r\n\r\n");
        check(end != std::string_view::npos);
        const std::string_view line = text.substr(0, end);
        check(line.find_first_of("\r\n") == std::string_view::npos);
        check(startsWithIgnoringCase(line, word));
        text.remove_prefix(end + 4);
        ++blocks;
    }
    return blocks;
}

// The finder done the plain way, line by line, as its rules read.
void referenceOccurrences(std::string_view workingText, std::string_view word, int limit, int& count, std::string& text)
{
    count = 0;
    text.clear();
    std::uint64_t lineNumber = 0;
    vorlane::forEachLine(workingText, [&](std::string_view rawLine) {
        ++lineNumber;
        const std::string line = " " + std::string(rawLine);
        const auto touches = [&](std::size_t at) {
            return (at > 0 && vorlane::inTable(vorlane::WordChars, line[at - 1]))
                || (at + word.size() < line.size() && vorlane::inTable(vorlane::WordChars, line[at + word.size()]));
        };
        // Every position in turn: the first whole-word occurrence.
        std::size_t at = std::string::npos;
        for (std::size_t p = 0; at == std::string::npos && p + word.size() <= line.size(); ++p) {
            if (startsWithIgnoringCase(line.substr(p), word) && !touches(p))
                at = p;
        }
        if (at == std::string::npos)
            return;
        if (++count <= limit)
            text += "Line " + std::to_string(lineNumber) + ":\r\n" + line.substr(at) + "\r\n\r\n";
    });
}

void checkOccurrences(std::string_view workingText, const ListLine& chosen)
{
    const int limit = static_cast<int>(chosen.count);
    vorlane::Occurrences found = vorlane::findOccurrences(workingText, chosen.word, limit);
    const int count = found.count;
    std::string text = std::move(found.text);
    const int blocks = countBlocks(text, chosen.word);
    check(count >= blocks && blocks <= limit && blocks == (count < limit ? count : limit));
    int expectedCount = 0;
    std::string expectedText;
    referenceOccurrences(workingText, chosen.word, limit, expectedCount, expectedText);
    check(count == expectedCount && text == expectedText);

    found = vorlane::findOccurrences(workingText, chosen.word, 0);
    check(found.count == count && found.text.empty());
}

void checkRecord(const vorlane::Readability& record)
{
    check(record.chars >= 0 && record.words >= 0 && record.sentences >= 0 && record.syllables >= 0);
    for (const double figure :
        {record.wordsPerSentence, record.charsPerWord, record.syllablesPerWord, record.readingAge, record.gradeLevel})
        check(std::isfinite(figure));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const char* const Extensions[] = {".txt", ".htm", ".rtf"};
    const std::string& folder = workFolder().path();
    const std::string document = folder + "document" + Extensions[data[0] % 3];
    writeFile(document, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));

    std::string firstWorkingText;
    std::string firstAtoZ;
    bool first = true;
    for (const bool lineBreaksAreSentences : {true, false}) {
        vorlane::DocumentAnalysisOptions options;
        options.textOptions.lineBreaksAreSentences = lineBreaksAreSentences;
        options.wordLists = true;
        options.keptTextLimit = SIZE_MAX;
        vorlane::DocumentAnalysis analysis;
        try {
            analysis = vorlane::analyzeDocument(document, options);
        } catch (const vorlane::FileError&) {
            return 0; // the reader's own error; nothing else may fail
        }
        checkRecord(analysis.record);
        if (!analysis.hasText) {
            // No working text: no lists either.
            check(analysis.text.empty() && analysis.wordsAtoZ.empty() && analysis.wordCounts.empty());
            return 0;
        }
        const std::string& workingText = analysis.text;
        check(vorlane::isJoinedCrLf(workingText));
        checkWordLists(analysis, workingText);
        check(first || (workingText == firstWorkingText && analysis.wordsAtoZ == firstAtoZ));
        firstWorkingText = workingText;
        firstAtoZ = analysis.wordsAtoZ;
        first = false;
    }

    const std::vector<ListLine> atoZ = parseList(firstAtoZ);
    if (!atoZ.empty())
        checkOccurrences(firstWorkingText, atoZ[data[0] / 3 % atoZ.size()]);
    return 0;
}
