// The style marks' precision and recall on sentences labelled by hand
// (tests/data/marks/labelled_sentences*.txt; their header says what the labels mean).
//
// vorlane_marks_quality [--misses] FILE...
//
// Prints, per file and kind (passive, adverb, qualifier, wordy), the labels, the marks, those
// that agree, precision and recall. A mark agrees with a label of its kind when their words
// overlap (each label and each mark agree with one other at most); "exact" counts the marks
// that span the label's words exactly. --misses lists the marks without a label and the labels
// without a mark.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/findings/marks.h"
#include "analysis/standard/standard_text.h"

namespace {

using namespace vorlane;

// Scores markedText against the labels. readLabelled turns a file into sentences with their
// labels; main analyses each sentence alone and, kind by kind, pairs the ranges from labelRanges
// with the marks by overlap. The counts gather in one Tally per kind, indexed as this array is,
// and are printed after the file's last sentence. The array also fixes which kinds a label may
// name. Malformed input throws, and main then ends the run with status 1.
constexpr MarkKind Kinds[] = {MarkKind::Passive, MarkKind::Adverb, MarkKind::Qualifier, MarkKind::Wordy};

struct Label {
    MarkKind kind;
    std::string phrase;
};

struct Sentence {
    std::string text;
    std::vector<Label> labels;
};

// The first character decides what a line is: '#' is skipped, a space opens a label of the latest
// sentence above, and anything else is a new sentence. So a sentence must not be indented and a
// label must be.
std::vector<Sentence> readLabelled(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::vector<Sentence> sentences;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] != ' ') {
            sentences.push_back({line, {}});
            continue;
        }
        const std::size_t colon = line.find(':');
        if (sentences.empty() || colon == std::string::npos)
            throw std::runtime_error("a label without a sentence: " + line);
        // "  passive: was taken" gives the kind "passive" and the phrase "was taken". With nothing
        // after the colon, substr throws out_of_range, which main reports like the other errors.
        const std::string kind = line.substr(line.find_first_not_of(' '), colon - line.find_first_not_of(' '));
        const std::string phrase = line.substr(line.find_first_not_of(' ', colon + 1));
        const auto row
            = std::find_if(std::begin(Kinds), std::end(Kinds), [&](MarkKind k) { return markKindKey(k) == kind; });
        if (row == std::end(Kinds))
            throw std::runtime_error("an unknown kind: " + line);
        sentences.back().labels.push_back({*row, phrase});
    }
    return sentences;
}

// Changes ASCII letters only, one byte for one, so an offset found in the lowered text holds in
// the original sentence too.
std::string lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return text;
}

// Expects lowered text. The apostrophe counts as part of a word, so "don" is not found whole in
// "don't"; a hyphen ends a word.
bool isWordByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '\'';
}

// The byte ranges of the labels of `kind`: each phrase's next whole-word occurrence.
std::vector<std::pair<std::size_t, std::size_t>> labelRanges(const Sentence& sentence, MarkKind kind)
{
    // Only the sentence is lowered, so a phrase must be written in lower case in the label file to
    // be found.
    const std::string text = lower(sentence.text);
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    for (const Label& label : sentence.labels) {
        if (label.kind != kind)
            continue;
        std::size_t from = 0;
        for (;;) {
            const std::size_t at = text.find(label.phrase, from);
            // Also reached when a phrase is labelled more often than it occurs, since each label
            // needs a start of its own.
            if (at == std::string::npos)
                throw std::runtime_error("label not in its sentence: " + label.phrase + " | " + sentence.text);
            const std::size_t end = at + label.phrase.size();
            const bool whole = (at == 0 || !isWordByte(text[at - 1])) && (end == text.size() || !isWordByte(text[end]));
            // Lets one phrase be labelled twice: in "it was just just fine" the first "just" label
            // gets bytes 7 to 11 and the second 12 to 16. Only starts within this kind are
            // compared.
            const bool taken = std::any_of(ranges.begin(), ranges.end(), [&](const auto& r) { return r.first == at; });
            if (whole && !taken) {
                ranges.emplace_back(at, end);
                break;
            }
            from = at + 1;
        }
    }
    return ranges;
}

// One agreement is one pair of a mark and a label, so agree over marks is the precision and agree
// over labels the recall; exact is a part of agree.
struct Tally {
    int labels = 0;
    int marks = 0;
    int agree = 0;
    int exact = 0;
};

double percent(int part, int whole)
{
    // With nothing to divide by the result is 100, so a kind without marks shows full precision
    // and one without labels full recall.
    return whole == 0 ? 100.0 : 100.0 * part / whole;
}

} // namespace

int main(int argc, char** argv)
{
    bool misses = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // The option may stand anywhere among the files; any other argument is taken as a file
        // name.
        if (arg == "--misses")
            misses = true;
        else
            files.push_back(arg);
    }
    if (files.empty()) {
        std::cerr << "usage: vorlane_marks_quality [--misses] FILE...\n";
        return 2;
    }
    try {
        for (const std::string& file : files) {
            const std::vector<Sentence> sentences = readLabelled(file);
            // Fresh for each file, so no figures carry over from one table to the next.
            Tally tallies[std::size(Kinds)];
            std::ostringstream missList;
            for (const Sentence& sentence : sentences) {
                // Analysed alone, so the marks' offsets count from the sentence's start, as those
                // of labelRanges do.
                const StandardText model = standardText(sentence.text, ParagraphRule::EveryLine);
                const MarkedText marked = markedText(sentence.text, model, MarkOptions{});
                for (std::size_t k = 0; k < std::size(Kinds); ++k) {
                    const MarkKind kind = Kinds[k];
                    auto labels = labelRanges(sentence, kind);
                    std::vector<std::pair<std::size_t, std::size_t>> marks;
                    for (const Mark& mark : marked.marks) {
                        if (mark.kind == kind)
                            marks.emplace_back(mark.start, mark.start + mark.length);
                    }
                    Tally& tally = tallies[k];
                    tally.labels += static_cast<int>(labels.size());
                    tally.marks += static_cast<int>(marks.size());
                    std::vector<bool> labelTaken(labels.size(), false);
                    for (const auto& [start, end] : marks) {
                        bool agreed = false;
                        // Each mark takes the first free label it overlaps. With a label at 3 to
                        // 12 and marks at 3 to 6 and 7 to 12, the first mark agrees and the second
                        // is extra: precision 50%, recall 100%.
                        for (std::size_t l = 0; l < labels.size() && !agreed; ++l) {
                            // The ends are exclusive, so a mark ending at 11 does not overlap a
                            // label starting at 11.
                            if (labelTaken[l] || labels[l].second <= start || end <= labels[l].first)
                                continue;
                            labelTaken[l] = agreed = true;
                            ++tally.agree;
                            if (labels[l].first == start && labels[l].second == end)
                                ++tally.exact;
                        }
                        if (!agreed)
                            missList << "  extra " << markKindKey(kind) << ": \""
                                     << sentence.text.substr(start, end - start) << "\" in: " << sentence.text << '\n';
                    }
                    for (std::size_t l = 0; l < labels.size(); ++l) {
                        if (!labelTaken[l])
                            missList << "  missed " << markKindKey(kind) << ": \""
                                     << sentence.text.substr(labels[l].first, labels[l].second - labels[l].first)
                                     << "\" in: " << sentence.text << '\n';
                    }
                }
            }
            std::printf("%s: %zu sentences\n", file.c_str(), sentences.size());
            std::printf("  %-10s %7s %6s %6s %6s %10s %7s\n", "kind", "labels", "marks", "agree", "exact", "precision",
                "recall");
            for (std::size_t k = 0; k < std::size(Kinds); ++k) {
                const Tally& t = tallies[k];
                std::printf("  %-10s %7d %6d %6d %6d %9.1f%% %6.1f%%\n", std::string(markKindKey(Kinds[k])).c_str(),
                    t.labels, t.marks, t.agree, t.exact, percent(t.agree, t.marks), percent(t.agree, t.labels));
            }
            // The list goes through cout and the table through printf; they come out in this order
            // because the two streams are synchronised by default.
            if (misses)
                std::cout << missList.str();
        }
    } catch (const std::exception& error) {
        // Tables of earlier files are already printed by now; the failing file gets none, and the
        // files after it are not read.
        std::cerr << "vorlane_marks_quality: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
