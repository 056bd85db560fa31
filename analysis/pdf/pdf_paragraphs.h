#pragma once
// A paragraph's lines made one line of text: the line breaks become spaces, and a word broken
// by a hyphen at a line's end is joined again unless the hyphen belongs to it.

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace vorlane::pdf {

// Whether a hyphen at a line's end belongs to the word ("well-" + "known") or only breaks it
// ("informa-" + "tion"); asked only for two runs of letters, the second starting with a small
// letter.
class LineEndHyphens {
public:
    virtual ~LineEndHyphens() = default;
    // `before`: the letters before the hyphen; `after`: the letters that start the next line.
    virtual bool keepsHyphen(std::string_view before, std::string_view after) const = 0;
};

struct PdfParagraph {
    std::vector<std::string> lines;
    bool footnote = false;
};

// The document's own use first: a broken word is joined when the document has the whole word
// inside a line ("watch-" + "words" where "watchwords" stands elsewhere), and keeps its hyphen
// when the document has it with the hyphen inside a line ("second-hand"); otherwise `fallback`
// judges. Words are compared in small letters.
class DocumentHyphens : public LineEndHyphens {
public:
    DocumentHyphens(const std::vector<PdfParagraph>& paragraphs, const LineEndHyphens& fallback);
    bool keepsHyphen(std::string_view before, std::string_view after) const override;

private:
    std::unordered_set<std::string> m_words;
    const LineEndHyphens& m_fallback;
};

// The lines joined with a space, and at a line that ends in a hyphen:
// - a soft hyphen (U+00AD) breaks the word: the halves are joined;
// - "-" after a letter and before a letter: kept before a capital letter ("Anglo-" +
//   "Saxon"), else kept or dropped as `hyphens` says; the halves are joined either way;
// - any other hyphen or dash ("1990-" + "95", "-" alone) is kept, and the halves joined.
// Soft hyphens elsewhere are dropped; blanks are collapsed.
std::string joinLines(const std::vector<std::string>& lines, const LineEndHyphens& hyphens);

// The paragraphs' joined lines, one paragraph a line, separated by an empty line (CR LF CR LF);
// nothing after the last. Paragraphs without text are left out.
std::string paragraphsText(const std::vector<PdfParagraph>& paragraphs, const LineEndHyphens& hyphens);

// What a line ends or starts with, as the judgement above reads it.
// The letters that end `text` before its final hyphen; empty when it does not end with a hyphen
// after a letter.
std::string_view lettersBeforeFinalHyphen(std::string_view text);
// The letters that start `text`.
std::string_view leadingLetters(std::string_view text);
// Whether `text` starts with a capital letter.
bool startsWithCapital(std::string_view text);
// Whether `text` starts with a small letter.
bool startsWithSmallLetter(std::string_view text);
// `word` (UTF-8) in small letters.
std::string smallLetters(std::string_view word);

} // namespace vorlane::pdf
