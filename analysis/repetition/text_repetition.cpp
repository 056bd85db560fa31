#include "text_repetition.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/ubrk.h>
#include <unicode/utext.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "analysis/display_text.h"
#include "analysis/repetition/lower_case.h"
#include "analysis/repetition/repetition_counter.h"

namespace vorlane {

namespace {

std::unique_ptr<icu::BreakIterator> breakIterator(bool sentences)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale("en_US@ss=standard");
    std::unique_ptr<icu::BreakIterator> iterator(sentences ? icu::BreakIterator::createSentenceInstance(locale, status)
                                                           : icu::BreakIterator::createWordInstance(locale, status));
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("ICU break iterator: ") + u_errorName(status));
    return iterator;
}

bool isLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

// The paragraphs of the text: every line, or with the option off the runs of lines between
// blank lines.
template <typename OnParagraph>
void forEachParagraph(std::string_view text, bool lineBreaksAreSentences, OnParagraph&& onParagraph)
{
    std::size_t start = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t lineEnd = std::min(text.find_first_of("\r\n", pos), text.size());
        const std::string_view line = text.substr(pos, lineEnd - pos);
        const bool blank = line.find_first_not_of(" \t") == std::string_view::npos;
        std::size_t next = lineEnd;
        if (next < text.size() && text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n')
            next += 2;
        else if (next < text.size())
            next += 1;
        else
            next = text.size() + 1;
        if (lineBreaksAreSentences) {
            onParagraph(pos, lineEnd);
        } else if (blank) {
            if (pos > start)
                onParagraph(start, pos);
            start = next;
        }
        pos = next;
    }
    if (!lineBreaksAreSentences && start < text.size())
        onParagraph(start, text.size());
}

void decodeParagraph(std::string_view bytes, std::string& paragraph, std::vector<std::size_t>& origins)
{
    paragraph.clear();
    origins.clear();
    bool valid = true;
    for (std::size_t pos = 0; pos < bytes.size() && valid;) {
        const std::size_t length = validUtf8Length(bytes, pos);
        valid = length > 0;
        pos += length;
    }
    if (valid) {
        paragraph.assign(bytes);
    } else {
        for (std::size_t pos = 0; pos < bytes.size();) {
            const std::size_t length = std::max<std::size_t>(validUtf8Length(bytes, pos), 1);
            paragraph += displayUtf8(bytes.substr(pos, length));
            origins.resize(paragraph.size(), pos);
            pos += length;
        }
        origins.push_back(bytes.size());
    }
    for (char& c : paragraph) {
        if (isLineBreak(c))
            c = ' ';
    }
}

} // namespace

void forEachRepetitionSentence(std::string_view workingText, bool lineBreaksAreSentences,
                               const std::function<void(const RepetitionSentence&)>& onSentence)
{
    auto sentences = breakIterator(true);
    auto words = breakIterator(false);
    std::string paragraph;
    std::vector<std::size_t> origins;
    RepetitionSentence sentence;
    forEachParagraph(workingText, lineBreaksAreSentences, [&](std::size_t start, std::size_t end) {
        // Bytes that are not UTF-8 are read as Windows-1252; `origins` then maps each byte of
        // the paragraph to its offset in the working text. Line breaks inside a paragraph are spaces.
        decodeParagraph(workingText.substr(start, end - start), paragraph, origins);
        const auto origin = [&](int32_t at) {
            return start + (origins.empty() ? static_cast<std::size_t>(at) : origins[static_cast<std::size_t>(at)]);
        };
        UErrorCode status = U_ZERO_ERROR;
        UText* text = utext_openUTF8(nullptr, paragraph.data(), static_cast<int64_t>(paragraph.size()), &status);
        sentences->setText(text, status);
        words->setText(text, status);
        if (U_FAILURE(status)) {
            utext_close(text);
            throw std::runtime_error(std::string("ICU text: ") + u_errorName(status));
        }
        for (int32_t from = sentences->first(), to = sentences->next(); to != icu::BreakIterator::DONE;
             from = to, to = sentences->next()) {
            sentence.clear();
            int32_t wordStart = from;
            for (int32_t wordEnd = words->following(from); wordEnd != icu::BreakIterator::DONE && wordEnd <= to;
                 wordStart = wordEnd, wordEnd = words->next()) {
                const int32_t rule = words->getRuleStatus();
                if (rule < UBRK_WORD_NUMBER || rule >= UBRK_WORD_IDEO_LIMIT)
                    continue;
                const std::string_view bytes = std::string_view(paragraph).substr(
                    static_cast<std::size_t>(wordStart), static_cast<std::size_t>(wordEnd - wordStart));
                sentence.push_back({unicodeLowerCase(bytes), origin(wordStart), origin(wordEnd) - origin(wordStart)});
            }
            if (!sentence.empty())
                onSentence(sentence);
        }
        utext_close(text);
    });
}

std::vector<RepetitionSentence> repetitionSentences(std::string_view workingText, bool lineBreaksAreSentences)
{
    std::vector<RepetitionSentence> sentences;
    forEachRepetitionSentence(workingText, lineBreaksAreSentences,
                              [&](const RepetitionSentence& sentence) { sentences.push_back(sentence); });
    return sentences;
}

RepetitionLists textRepetition(std::string_view workingText, bool lineBreaksAreSentences)
{
    RepetitionCounter counter;
    forEachRepetitionSentence(workingText, lineBreaksAreSentences,
                              [&](const RepetitionSentence& sentence) { counter.addSentence(sentence); });
    return counter.finish();
}

} // namespace vorlane
