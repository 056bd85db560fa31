#pragma once
// The standard text model: paragraphs, sentences and words of a working text as a reader sees
// them (Unicode segmentation by ICU), syllables from the CMU Pronouncing Dictionary, and the
// counts the published readability formulas read (measure_table.h). Pure functions of the text,
// its paragraph rule and the language it is read in (English unless a TextLanguage says
// otherwise); nothing is shared between calls, so any number may run side by side on threads.
//
// Reading the text: bytes that form valid UTF-8 are read as UTF-8, every other byte as
// Windows-1252. Offsets and lengths are in bytes of the text as passed in.
//
// Paragraphs: by the ParagraphRule (text_options.h), every line is a paragraph, or paragraphs
// are separated by blank lines (lines of white space only) and the line breaks inside a
// paragraph are read as spaces; ParagraphRule::Automatic takes the one the text's shape tells
// (paragraph_shape.h), and the figures say which was used. A line break is a line feed; a
// carriage return is white space.
//
// Sentences: ICU sentence boundaries for the language's locale ("en_US" for English) within
// each paragraph, but for those after one of ICU's abbreviations of that locale that do not end
// a sentence (the list "@ss=standard" names: "Mr.", "z.B.", "Nr."), matched as whole words,
// also when written with spaces ("z. B."): ICU's own matching holds back the boundary after any
// word that ends like one ("kam." as "am."). A locale ICU has no list for holds none back. A
// sentence without a word is dropped. A sentence's offset and length leave out its leading and
// trailing white space.
//
// Words: ICU word boundaries (for the language's locale) whose rule status is a number or a
// word of letters, kana or ideographs (UBRK_WORD_NUMBER up to UBRK_WORD_IDEO_LIMIT): "don't" is
// one word, "well-known" two, "3.14" one.
//
// Syllables: see syllablesOf() below.
//
// Stopping: with a stop flag, the segmentation looks at it at least every StopCheckBytes of
// text decoded and every StopCheckBytes of UTF-16 units whose words are measured, and throws
// AnalysisStopped once it is set. Where pieces are segmented on several threads, each looks at
// it so, and the first to stop ends the run: the call throws AnalysisStopped. The stretches
// segmented again for the graphs' samples are segmented so too.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/pictures/graph_samples.h"
#include "analysis/stop_flag.h"
#include "analysis/text_options.h"

namespace vorlane {

struct StandardWord {
    std::uint64_t start = 0;  // byte offset in the text
    std::uint32_t length = 0; // bytes
    std::string lower;        // the word lower-cased (full Unicode case mapping), as UTF-8
    std::int32_t syllables = 0;
    std::int32_t letters = 0;    // alphabetic characters
    std::int32_t characters = 0; // letters and decimal digits
    bool inDictionary = false;   // its syllables came from the dictionary

    bool operator==(const StandardWord&) const = default;
};

struct StandardSentence {
    std::uint64_t start = 0;     // byte offset in the text, at its first character that is not white space
    std::uint64_t length = 0;    // bytes, up to its last character that is not white space
    std::uint64_t firstWord = 0; // index of its first word in StandardText::words
    std::int32_t words = 0;      // at least 1
    std::int32_t syllables = 0;
    std::int32_t polysyllables = 0; // words of 3 or more syllables
    double grade = 0;               // its own Flesch-Kincaid grade: 0.39 words + 11.8 syllables/words - 15.59

    bool operator==(const StandardSentence&) const = default;
};

struct StandardParagraph {
    std::uint64_t start = 0;         // byte offset of its first character that is not white space
    std::uint64_t length = 0;        // bytes, up to its last character that is not white space
    std::uint64_t firstSentence = 0; // index in StandardText::sentences
    std::uint64_t sentences = 0;     // may be 0 (a paragraph of punctuation only)

    bool operator==(const StandardParagraph&) const = default;
};

struct StandardCounts {
    std::int64_t sentences = 0;
    std::int64_t words = 0;
    std::int64_t syllables = 0;
    std::int64_t polysyllables = 0;   // words of 3 or more syllables
    std::int64_t monosyllables = 0;   // words of 1 syllable (a word without letters among them)
    std::int64_t letters = 0;         // alphabetic characters of the words
    std::int64_t characters = 0;      // letters and decimal digits of the words
    std::int64_t longWords = 0;       // words of more than 6 letters
    std::int64_t dictionaryWords = 0; // words whose syllables came from the dictionary

    StandardCounts& operator+=(const StandardCounts& other);
    bool operator==(const StandardCounts&) const = default;
};

// False when fewer than half of the words are in the dictionary (the measures are made for
// English); true for a text without words.
bool mostlyEnglish(const StandardCounts& counts);

// How the language a text was read in was settled.
enum class LanguageChoice {
    Chosen,   // the user named it
    Detected, // detection named it, reliably
    Fallback, // detection could not tell: the user's default language
};

// The language a text was read in (TextLanguage::code) and what detection said of it.
struct LanguageReading {
    std::string code = "en";
    LanguageChoice choice = LanguageChoice::Chosen;
    // What detection named ("" when it named none), and the share of the sample it gave that
    // language (language_detection.h); none when the language was chosen.
    std::string detected;
    std::optional<double> confidence;

    bool operator==(const LanguageReading&) const = default;
};

// The figures of a text; the measure table (measure_table.h) computes the published formulas
// from them.
struct StandardFigures {
    StandardCounts counts;
    bool mostlyEnglish = true;
    // Where the text stands on the Fry and Raygor graphs (graph_samples.h): none for a text
    // without words or not mostly English (the graphs are made for English), so none for a text
    // read in another language, which counts no dictionary words (TextLanguage). Every function
    // below that makes figures of a text takes them; figures made from counts alone
    // (standardFiguresOf) have none.
    std::optional<GraphSamples> graphSamples;
    // The paragraph rule the text was read by: EveryLine or BlankLines, never Automatic.
    ParagraphRule paragraphRule = ParagraphRule::EveryLine;
    // The language it was read in: English, chosen, unless the figures' maker says otherwise
    // (analyzeDocument() does; the functions below leave it so).
    LanguageReading language;

    bool operator==(const StandardFigures&) const = default;
};

// The figures of a text read by `rule` (EveryLine or BlankLines) that gave `counts`.
StandardFigures standardFiguresOf(const StandardCounts& counts, ParagraphRule rule);

// How a word's syllables are counted in a language other than English (analysis/language/
// makes them).
class WordSyllables {
public:
    virtual ~WordSyllables() = default;
    // The syllables of a word with at least one letter, given lower-cased as UTF-8: at least 1.
    // Called from many threads at once.
    virtual std::int32_t syllables(std::string_view lowerWord) const = 0;
};

// The language a text is read in: the ICU locales of its sentences and words, and how its
// syllables are counted. The default reads English.
struct TextLanguage {
    std::string code = "en"; // the language's code (analysis/language/language_table.h)
    std::string sentenceLocale = "en_US@ss=standard";
    std::string wordLocale = "en_US";
    // Null for English: the dictionary, then its rule (syllablesOf); only then are the words in
    // the dictionary counted (StandardCounts::dictionaryWords, and with them mostlyEnglish).
    // Otherwise it must outlive every call given it.
    const WordSyllables* syllables = nullptr;
};

// The whole model of a text.
struct StandardText {
    std::vector<StandardParagraph> paragraphs; // those holding a character that is not white space
    std::vector<StandardSentence> sentences;
    std::vector<StandardWord> words;
    StandardFigures figures;
};

// The whole model. With `threads` above 1 its pieces (cut where a paragraph ends whatever
// comes around it) are segmented side by side; the model does not depend on it.
StandardText standardText(std::string_view text, ParagraphRule rule, unsigned threads = 1,
    const StopFlag* stop = nullptr, const TextLanguage& language = {});

// The model's sentences and figures alone, keeping no paragraph or word: memory grows with the
// sentences only. `threads` as for standardText().
StandardText standardSentences(std::string_view text, ParagraphRule rule, unsigned threads = 1,
    const StopFlag* stop = nullptr, const TextLanguage& language = {});

// The figures alone, keeping no word or sentence: memory stays a small multiple of the pieces
// the text is cut into (at paragraph ends), whatever its size. `threads` (at least 1) work on
// pieces side by side; the result does not depend on it.
StandardFigures standardFigures(std::string_view text, ParagraphRule rule, unsigned threads = 1,
    const StopFlag* stop = nullptr, const TextLanguage& language = {});

// Where the piece of `text` from `from` (a paragraph start) may end at about `from + target`
// bytes: just after a line feed that ends a paragraph whatever comes around it (any line feed
// when every line is a paragraph, else the one ending a blank line), so that the pieces segment
// exactly as the whole text does; the text's end when no such line feed follows. A piece
// stays below 2 GiB whatever its line feeds.
std::size_t pieceEnd(std::string_view text, std::size_t from, std::size_t target, ParagraphRule rule);

// The same, but where no such line feed comes within `longest` bytes of `from` (at least
// `target`), the piece ends there, at the start of a character: `forced`, as the cut may fall
// within a sentence (forEachStandardPiece() says what its pieces make of that).
struct PieceCut {
    std::size_t end;
    bool forced;
};
PieceCut pieceCut(std::string_view text, std::size_t from, std::size_t target, ParagraphRule rule, std::size_t longest);

// Hands every sentence to `visit` in text order, keeping none (StandardSentence::firstWord
// still counts the words before it).
void forEachStandardSentence(std::string_view text, ParagraphRule rule,
    const std::function<void(const StandardSentence&)>& visit, const StopFlag* stop = nullptr,
    const TextLanguage& language = {});

// The longest piece forEachStandardPiece() hands over.
inline constexpr std::size_t MaxStandardPiece = std::size_t{5} << 18;

// Hands the model of each piece of about a megabyte (cut where a paragraph ends whatever comes
// around it, so that the pieces together segment as the whole text does) to `visit`, in text
// order, with the piece's byte offset in `text`; the piece's own offsets and word indices count
// from its start. Once `visit` returns false no further piece is handed over. The next two
// pieces are segmented on threads of their own while `visit` runs, so memory holds at most
// three pieces' models, whatever the size of the text. Returns the figures of the pieces handed
// over, with their samples: those of the whole text, or of the text up to the end of the piece
// after which `visit` returned false.
//
// A paragraph that runs on past MaxStandardPiece bytes (a text without line breaks, or one
// whose lines are not paragraphs and has no blank line) is cut there, and the piece leaves out
// its last sentence, which the cut may have broken off, with that sentence's words and counts:
// the next piece starts where that sentence starts. Sentence boundaries depend on the few
// characters after them, so the sentences before the last are those of the whole paragraph. A
// sentence longer than the piece is cut where the piece ends. The paragraph so cut is in both
// pieces, each time with the sentences of that piece. The figures and samples count each
// sentence once, as the pieces hold it.
StandardFigures forEachStandardPiece(std::string_view text, ParagraphRule rule,
    const std::function<bool(const StandardText& piece, std::uint64_t start)>& visit, const StopFlag* stop = nullptr,
    const TextLanguage& language = {});

// What StandardPieceCounter hands over of the words it counts, in text order.
class CountedWords {
public:
    virtual void word(std::int32_t syllables, std::int32_t letters) = 0;
    // After the last word of a sentence.
    virtual void sentenceEnd() = 0;

protected:
    ~CountedWords() = default;
};

// The figures of one piece at a time, for a text that is not held whole
// (standard_figures_stream.h): keeps its ICU iterators and buffers from one piece to the next.
class StandardPieceCounter {
public:
    // `stop` as for the functions above; the language must outlive the counter.
    StandardPieceCounter(const StopFlag* stop, const TextLanguage& language);
    ~StandardPieceCounter();
    StandardPieceCounter(const StandardPieceCounter&) = delete;
    StandardPieceCounter& operator=(const StandardPieceCounter&) = delete;

    // The counts of `piece` read by `rule` (EveryLine or BlankLines); its counted words and
    // sentence ends go to `words` as they are counted. A piece cut by pieceEnd() counts as it
    // does in the whole text (standardFigures() cuts so too).
    StandardCounts count(std::string_view piece, ParagraphRule rule, CountedWords& words);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

// The Flesch-Kincaid grade of one sentence of `words` (above 0) words and `syllables` syllables.
double sentenceGrade(std::int32_t words, std::int32_t syllables);

// Syllables of a word, given lower-cased as UTF-8:
// - a word without letters counts 1;
// - otherwise the CMU Pronouncing Dictionary (0.4, as festival syllabifies it), looked up with
//   the apostrophes ' and U+2019 removed ("don't" as "dont"): the syllables of its first entry;
// - a word it does not hold, made of two words it holds of at least 4 letters each, the sum of
//   their syllables ("codebase" as code + base, "lifecycle" as life + cycle; not inDictionary);
//   where several cuts do, the one with the longest first word;
// - any other word gets fallbackSyllables().
struct SyllableCount {
    std::int32_t syllables = 1;
    bool inDictionary = false;
};
SyllableCount syllablesOf(std::string_view lowerWord);

// The dictionary's syllables for a key of letters a-z; none when it does not hold the key.
std::optional<std::int32_t> dictionarySyllables(std::string_view key);

// Hands every key of the dictionary, with its syllables, to `visit` (in the dictionary's order).
void forEachDictionaryWord(const std::function<void(std::string_view key, std::int32_t syllables)>& visit);

// The rule for words outside the dictionary, on a lower-cased word (UTF-8). Letters a-z are
// read as they are, the accented Latin vowels as vowels that are always said ("café"), any
// other letter as a consonant; what is not a letter is skipped.
// 1. Every run of vowels (a e i o u, and y after a letter unless a vowel follows) is one syllable.
// 2. A final silent "e" takes one away ("make"), but not in "-le" after a consonant ("table");
//    a final "-ed" after a consonant other than t and d takes one away ("jumped"), but not in
//    "-led" after a consonant ("mangled"); a final "-es" after a consonant other than s x z c g,
//    "ch", "sh" and "-les" after a consonant takes one away ("makes").
// 3. Vowel pairs usually said as two add one: "ia" "io" "iu" "ii" (not after t, s or c, as in
//    "-tion" "-cial"), "eo", "ua" "uo" (not after q or g), "yo".
// 4. "-ism" adds one (a syllabic m), as do "-ier" after a consonant ("identifier") and a
//    leading "mc" in a word of 4 or more letters; a silent e before the suffixes "-ness" "-ly"
//    "-ment(s)" "-ful" "-less" takes one away ("sameness").
// 5. A word with a letter counts at least 1 (and one without letters counts 1).
// The rule agrees with the dictionary on 92.6% of the dictionary's own words (bench/).
std::int32_t fallbackSyllables(std::string_view lowerWord);

} // namespace vorlane
