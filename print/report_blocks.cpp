/*
 * Composes titled blocks of report lines from the analysis figures. Prose goes through
 * plainReportLines, which wraps it by characters and marks lines holding a '|'; measures are added
 * directly, one line each. The verdict takes one of four forms, and the hardest sentences may
 * yield no block.
 */
#include "report_blocks.h"

#include "analysis/standard/language_verdict.h"
#include "analysis/standard/measure_table.h"
#include "analysis/standard/standard_output.h"

namespace vorlane::print {

namespace {

// The length of `text` in characters (UTF-8 sequences).
std::size_t characters(std::string_view text)
{
    std::size_t count = 0;
    // UTF-8 continuation bytes have the top bits 10 and are not counted: "é", bytes C3 A9, counts
    // once.
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

std::string sentenceCase(std::string text)
{
    // Only ASCII letters are raised; a text starting with a multi-byte letter stays as it is.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string reportValue(const MeasureValue& value)
{
    // Flags are answered here as words, before lineText sees the value.
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? "yes" : "no";
    return lineText(value);
}

void append(std::vector<std::string>& lines, const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

} // namespace

std::vector<std::string> plainReportLines(std::string_view text, std::size_t indent)
{
    std::vector<std::string> lines;
    std::string line;
    std::size_t width = 0;
    bool lineHasWord = false;
    const auto addWord = [&](std::string_view word) {
        const std::size_t length = characters(word);
        // The 1 is the joining space. If the limit were 20, a line of 14 would take a word of 5
        // but not one of 6. A word longer than the limit is never split, and the indent applies to
        // continuation lines only.
        if (lineHasWord && width + 1 + length > ReportLineWidth) {
            lines.push_back(std::move(line));
            line = std::string(indent, ' ');
            width = indent;
        } else if (lineHasWord) {
            line.push_back(' ');
            ++width;
        }
        line.append(word);
        width += length;
        lineHasWord = true;
    };
    std::size_t start = 0;
    // Runs one step past the end so that the last word is added without a trailing space. In a run
    // of spaces `at` equals `start`, and no empty word arises.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at == text.size() || text[at] == ' ') {
            if (at > start)
                addWord(text.substr(start, at - start));
            start = at + 1;
        }
    }
    if (lineHasWord)
        lines.push_back(std::move(line));
    // Done after wrapping, so each finished line is judged by itself and the added '|' is not
    // counted in its width.
    for (std::string& each : lines) {
        if (each.find('|') != std::string::npos)
            each = '|' + each;
    }
    return lines;
}

ReportBlock standardMeasuresBlock(const StandardFigures& figures)
{
    ReportBlock block{"Standard measures", {}};
    for (const Measure& measure : standardMeasures()) {
        if (!measure.inStandard || measure.format == MeasureFormat::Text)
            continue;
        // The measures of the text's language; the detection's confidence is the verdict
        // block's "Read as" line.
        if (!madeForLanguage(measure, figures.language.code) || measure.key == "language_confidence")
            continue;
        block.lines.push_back(std::string(measure.caption) + ": " + reportValue(measureValue(measure, figures)));
    }
    return block;
}

ReportBlock verdictBlock(const StandardFigures& figures, std::optional<GradeRange> target,
    std::span<const StandardSentence> sentences, ParagraphRule chosen)
{
    ReportBlock block{"Verdict", {}};
    const Verdict verdict = verdictOf(figures);
    // The order sets the priority: a note replaces any grade, and a score is used only when there
    // is neither.
    if (!verdict.note.empty()) {
        append(block.lines, plainReportLines(verdict.note));
    } else if (verdict.grade) {
        append(block.lines, plainReportLines(verdict.headline + ": " + verdict.readers));
        append(block.lines, plainReportLines(sentenceCase(verdict.spread) + '.'));
        if (!verdict.readingEase.empty())
            append(block.lines, plainReportLines(verdict.readingEase + '.'));
        // The comparison needs a grade, so a target is mentioned in this branch alone. The
        // sentence is joined up before wrapping, so its clauses and full stop count towards the
        // width.
        if (target) {
            std::string line = "Target grade " + std::to_string(target->from) + " to " + std::to_string(target->to)
                + ": " + targetText(*verdict.grade, *target);
            if (!sentences.empty())
                line += "; " + sentencesAboveText(sentences, *target);
            append(block.lines, plainReportLines(line + '.'));
        }
    } else if (verdict.score) {
        append(block.lines, plainReportLines(verdictLine(verdict)));
    } else {
        block.lines.emplace_back("No sentence to measure.");
    }
    // These two lines close the block in every case, even when nothing could be measured.
    append(block.lines, plainReportLines(readAsLine(figures, chosen)));
    append(block.lines, plainReportLines(languageReadLine(figures.language)));
    return block;
}

std::optional<ReportBlock> hardestSentencesBlock(std::string_view text, std::span<const StandardSentence> sentences)
{
    const std::vector<std::size_t> hardest = hardestSentences(sentences, HardestSentencesPrinted);
    // Without such sentences there is no block at all, rather than a title with nothing under it.
    if (hardest.empty())
        return std::nullopt;
    ReportBlock block{"Hardest sentences", {}};
    for (const std::size_t index : hardest) {
        const StandardSentence& sentence = sentences[index];
        append(block.lines,
            plainReportLines("Grade " + gradeText(sentence.grade) + ": " + sentenceOnOneLine(text, sentence)));
    }
    return block;
}

} // namespace vorlane::print
