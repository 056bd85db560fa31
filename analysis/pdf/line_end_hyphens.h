#pragma once
// The judgement of a hyphen at a line's end (pdf_paragraphs.h) by the text's language, where
// the document's own use of the word does not decide (DocumentHyphens):
// - English (and a language Vorlane has no patterns for): the hyphen only breaks the word when
//   the joined word, or a form of it (a plural, "-ed", "-ing", "-er", "-ly"), is in the CMU
//   Pronouncing Dictionary ("informa" + "tion"); it belongs to the word when both halves are in
//   it and the joined word is not ("well" + "known"); a word the dictionary does not know is
//   joined, as most line-end hyphens are a typesetter's.
// - German, French, Spanish, Italian and Dutch: the hyphen only breaks the word when the
//   language's hyphenation patterns allow a break at that place of the joined word, with the
//   pattern file's own least lengths at the word's edges. The patterns are the language table's
//   (language_table.h): read once per program and shared with the syllable counting.

#include <string>
#include <string_view>

#include "pdf_paragraphs.h"

namespace vorlane {
class Hyphenator;
}

namespace vorlane::pdf {

class DictionaryHyphens : public LineEndHyphens {
public:
    // `language`: an ISO 639-1 code, or "" when it is not known.
    explicit DictionaryHyphens(std::string_view language);
    // With `patterns` in place of the language's (they must outlive this).
    explicit DictionaryHyphens(const Hyphenator& patterns);

    bool keepsHyphen(std::string_view before, std::string_view after) const override;

private:
    std::string m_language;
    // Looked up at the first hyphen asked about; null for English and the unknown.
    mutable const Hyphenator* m_patterns = nullptr;
    mutable bool m_loaded = false;
};

} // namespace vorlane::pdf
