#pragma once
// Each picture's data as a table of text cells, the form a picture's Copy puts on the clipboard
// (tabSeparatedText) and a reader checks the picture against. Numbers are written plainly: digits,
// "." as the decimal point, no group separators; values per 100 words with 2 decimals.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "graph_samples.h"
#include "sentence_pictures.h"

namespace vorlane {

struct PictureTable {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;

    bool operator==(const PictureTable&) const = default;
};

// The header line and one line per row, cells separated by tabs, each line ended by "\n"; a tab
// or line break inside a cell becomes a space.
std::string tabSeparatedText(const PictureTable& table);

// One document on a graph: "Counted on", "Words", "Syllables" (or "Long words"), "Sentences",
// "Grade"; a row per sample ("Beginning, words 1-100", "Middle, words ...", "End, words ...", or
// "Whole text, 212 words"), then "Per 100 words" with the point and its grade as a measure gives
// it. Without samples (no words, or not read as English) the one row says so.
PictureTable graphTable(const ReadabilityGraph& graph, const std::optional<GraphSamples>& samples);

// A document as one of many on a graph.
struct GraphDocument {
    std::string name; // as the picture and its table name it: the file's name, UTF-8
    std::optional<GraphSamples> samples;
    bool selected = false; // highlighted where the picture shows a selection
};

// A row per document in the given order: its number (from 1, as the picture numbers its
// points), its name, the point and the grade, or "not read as English" (for a document without
// samples).
PictureTable graphOfDocumentsTable(const ReadabilityGraph& graph, std::span<const GraphDocument> documents);

// A row per bin: "Grade", "Sentences", "Band".
PictureTable gradeHistogramTable(std::span<const HistogramBin> bins);
// A row per bin: "Words", "Sentences".
PictureTable lengthHistogramTable(std::span<const HistogramBin> bins);
// A row per sentence in document order: "Sentence" (from 1), "Grade" (2 decimals), "Words",
// "Band" ("none (under 5 words)" for a sentence too short for one).
PictureTable sentenceStripTable(std::span<const SentenceMark> marks);

} // namespace vorlane
