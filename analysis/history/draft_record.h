#pragma once
// One recorded draft of a document: what the history keeps of an analysis, made from the
// analysis alone (no file is read here). A draft is made with its sentences' texts; whether
// the store keeps them is the store's setting.
//
// A draft holds its document's path, the fingerprint of its working text (two analyses of the
// same text with the same options are the same draft), the file's size, the time it was
// recorded, the options it was analysed with, its figures by measure key, and per sentence of
// the standard text model the sentence's fingerprint, place, words and grade, with its text
// when texts are kept. Figures are stored by key, so a new measure needs no new field.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/history/content_hash.h"
#include "analysis/standard/standard_text.h"

namespace vorlane::history {

struct DraftFigure {
    std::string measure;         // the measure's key as vorlane-scan's JSON names it ("flesch_reading_ease")
    std::optional<double> value; // none: undefined for this text (counts and yes/no as numbers, yes 1)

    bool operator==(const DraftFigure&) const = default;
};

struct DraftSentence {
    std::uint64_t hash = 0;          // sentenceHashOf() of its bytes
    std::uint64_t offset = 0;        // byte offset in the working text
    std::uint64_t length = 0;        // bytes
    std::int32_t words = 0;          // at least 1
    double grade = 0;                // its own Flesch-Kincaid grade, rounded to 2 decimals
    std::optional<std::string> text; // its bytes; none when the store kept none (StoreSettings)

    bool operator==(const DraftSentence&) const = default;
};

struct DraftRecord {
    std::string path;          // absolute, links resolved
    ContentHash contentHash{}; // of the working text
    std::uint64_t size = 0;    // bytes of the document's file
    std::int64_t time = 0;     // when it was recorded: milliseconds since 1970-01-01 UTC
    std::string options;       // optionsText() of the options it was analysed with
    std::vector<DraftFigure> figures;
    // False for a text longer than MaxSentenceTextBytes: its figures alone are kept.
    bool sentencesKept = true;
    std::vector<DraftSentence> sentences; // in text order

    bool operator==(const DraftRecord&) const = default;
};

// A draft as the store lists it, without its sentences.
struct DraftEntry {
    std::int64_t id = 0;
    std::int64_t time = 0; // milliseconds since 1970-01-01 UTC
    std::uint64_t size = 0;
    std::string options;
    std::vector<DraftFigure> figures;
};

// Texts longer than this keep their figures but not their sentences (a draft of a 100 MB text
// would hold a million of them).
inline constexpr std::size_t MaxSentenceTextBytes = 16 * 1024 * 1024;

using DraftOptions = std::vector<std::pair<std::string, std::string>>;

// The options as one text: a "name=value" line for each, sorted by name.
std::string optionsText(DraftOptions options);

// What a draft is made from.
struct DraftInput {
    std::string path;             // absolute, links resolved (resolvedDocumentPath())
    std::uint64_t size = 0;       // of the file
    std::int64_t time = 0;        // milliseconds since 1970-01-01 UTC
    DraftOptions options;         // e.g. {"line_breaks_are_sentences", "true"}
    std::string_view workingText; // the whole working text the sentences were found in
    std::vector<DraftFigure> figures;
    std::span<const StandardSentence> sentences; // the standard text model's, in text order
};

DraftRecord makeDraftRecord(const DraftInput& input);

// The standard figures as draft figures: every row of the measure table that is a number of
// vorlane-scan's `standard` under its key, in the table's order (counts as numbers, flags as
// 1 or 0, the consensus grade among the scores).
std::vector<DraftFigure> standardDraftFigures(const StandardFigures& figures);

// The value of `measure` among `figures`; none when it is missing or undefined.
std::optional<double> figureValue(const std::vector<DraftFigure>& figures, std::string_view measure);

// `path` made absolute, with every link and "." or ".." resolved as far as the path exists
// (the rest kept as written): the one name a document has in the history.
std::string resolvedDocumentPath(const std::string& path);

} // namespace vorlane::history
