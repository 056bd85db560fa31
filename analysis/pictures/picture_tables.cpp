/*
 * Turns what a picture shows into rows of text cells and joins such a table into tab-separated
 * text. Both graph tables take a document's samples through graphPoint, readGraph and
 * graphGradeText, while the histogram and sentence tables write out bins and marks that are
 * already computed. Cells keep their raw text in a PictureTable; separators inside them are
 * replaced when tabSeparatedText joins the cells. Nothing is kept between calls.
 */
#include "picture_tables.h"

#include "analysis/standard/standard_output.h"

namespace vorlane {

namespace {

std::string tabField(const std::string& cell)
{
    // One byte replaces one, so a "\r\n" inside a cell becomes two spaces. Going byte by byte
    // leaves UTF-8 whole, since these codes never occur inside a multibyte character.
    std::string field = cell;
    for (char& c : field) {
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    }
    return field;
}

void appendLine(std::string& text, const std::vector<std::string>& cells)
{
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // The tab goes before each cell but the first, so empty cells at the end keep their
        // columns: {"a", "", ""} becomes "a\t\t\n".
        if (i > 0)
            text += '\t';
        text += tabField(cells[i]);
    }
    text += '\n';
}

std::string sampleCaption(const GraphSamples& samples, std::size_t index)
{
    const GraphSample& sample = samples.samples[index];
    if (!samples.sampled)
        return "Whole text, " + std::to_string(sample.words) + (sample.words == 1 ? " word" : " words");
    // The index picks the name, so a sampled text has at most three samples, in text order.
    // firstWord counts from 0: 0 with 100 words reads "words 1-100".
    static const char* const Places[] = {"Beginning", "Middle", "End"};
    return std::string(Places[index]) + ", words " + std::to_string(sample.firstWord + 1) + '-'
        + std::to_string(sample.firstWord + sample.words);
}

std::string tenthsText(std::int64_t tenths)
{
    // Integer arithmetic keeps the digit exact: 57 gives "5.7" and 60 gives "6.0". The count must
    // not be negative, or the remainder would bring its own sign.
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

} // namespace

std::string tabSeparatedText(const PictureTable& table)
{
    std::string text;
    appendLine(text, table.header);
    for (const std::vector<std::string>& row : table.rows)
        appendLine(text, row);
    return text;
}

PictureTable graphTable(const ReadabilityGraph& graph, const std::optional<GraphSamples>& samples)
{
    const bool fry = graph.kind == GraphKind::Fry;
    PictureTable table;
    table.header = {"Counted on", "Words", fry ? "Syllables" : "Long words", "Sentences", "Grade"};
    if (!samples) {
        table.rows.push_back({"No words read as English", "", "", "", ""});
        return table;
    }
    for (std::size_t index = 0; index < samples->samples.size(); ++index) {
        const GraphSample& sample = samples->samples[index];
        table.rows.push_back({sampleCaption(*samples, index), std::to_string(sample.words),
            std::to_string(fry ? sample.syllables : sample.longWords), tenthsText(sample.sentenceTenths), ""});
    }
    // The sample rows leave their grade empty because the grade is read once, from the point that
    // all samples give together. The cells show that point before readGraph clamps it, so a value
    // beyond an axis stays visible beside the grade of the clamped point.
    const GraphPoint point = graphPoint(graph.kind, *samples);
    table.rows.push_back(
        {"Per 100 words", "100", twoDecimals(point.x), twoDecimals(point.y), graphGradeText(readGraph(graph, point))});
    return table;
}

PictureTable graphOfDocumentsTable(const ReadabilityGraph& graph, std::span<const GraphDocument> documents)
{
    const bool fry = graph.kind == GraphKind::Fry;
    PictureTable table;
    table.header = {"No.", "Document", fry ? "Syllables per 100 words" : "Long words per 100 words",
        "Sentences per 100 words", fry ? "Fry grade" : "Raygor grade"};
    std::size_t number = 0;
    for (const GraphDocument& document : documents) {
        // Counted before the samples are tested, so a document without samples uses up its number
        // and those after it keep theirs.
        const std::string numberText = std::to_string(++number);
        if (!document.samples) {
            table.rows.push_back({numberText, document.name, "", "", "not read as English"});
            continue;
        }
        const GraphPoint point = graphPoint(graph.kind, *document.samples);
        table.rows.push_back({numberText, document.name, twoDecimals(point.x), twoDecimals(point.y),
            graphGradeText(readGraph(graph, point))});
    }
    return table;
}

PictureTable gradeHistogramTable(std::span<const HistogramBin> bins)
{
    PictureTable table;
    table.header = {"Grade", "Sentences", "Band"};
    for (const HistogramBin& bin : bins)
        table.rows.push_back({bin.label, std::to_string(bin.sentences), std::string(bandName(bin.band))});
    return table;
}

PictureTable lengthHistogramTable(std::span<const HistogramBin> bins)
{
    PictureTable table;
    table.header = {"Words", "Sentences"};
    for (const HistogramBin& bin : bins)
        table.rows.push_back({bin.label, std::to_string(bin.sentences)});
    return table;
}

PictureTable sentenceStripTable(std::span<const SentenceMark> marks)
{
    PictureTable table;
    table.header = {"Sentence", "Grade", "Words", "Band"};
    table.rows.reserve(marks.size());
    std::size_t number = 0;
    for (const SentenceMark& mark : marks) {
        // A mark holds some band whatever its length, so the word count decides here whether the
        // band is named. The grade is written either way.
        const std::string band = mark.words < MinBandedWords
            ? "none (under " + std::to_string(MinBandedWords) + " words)"
            : std::string(bandName(mark.band));
        table.rows.push_back({std::to_string(++number), twoDecimals(mark.grade), std::to_string(mark.words), band});
    }
    return table;
}

} // namespace vorlane
