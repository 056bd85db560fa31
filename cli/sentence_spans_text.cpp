#include "sentence_spans_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/statistics_text.h"

namespace vorlane::cli {

namespace {

constexpr std::size_t ReadingAgeTextRoom = 31;

// A span's JSON is at most this long: five numbers of up to 20 digits, a double of up to 24
// characters and the keys.
constexpr std::size_t MaxSpanJson = 5 * 20 + 24 + 100;

template <std::size_t N>
char* put(char* out, const char (&literal)[N])
{
    std::memcpy(out, literal, N - 1);
    return out + N - 1;
}

template <typename Number>
char* putNumber(char* out, Number value)
{
    return std::to_chars(out, out + 24, value).ptr;
}

// The reading age of a span as JSON ("null" without a word). It depends on the words and the
// syllables alone, and prose repeats the same small pairs over and over: the texts of those
// are kept, since the extended-precision formula and the shortest form of a double cost more
// than everything else a span writes.
class ReadingAgeTexts {
public:
    std::string_view of(const SentenceSpan& span)
    {
        if (span.words >= 0 && span.words < MaxWords && span.syllables >= 0 && span.syllables < MaxSyllables) {
            Text& text = m_texts[static_cast<std::size_t>(span.words * MaxSyllables + span.syllables)];
            if (text.length == 0)
                text.length = format(span, text.characters);
            return {text.characters, text.length};
        }
        m_other.length = format(span, m_other.characters);
        return {m_other.characters, m_other.length};
    }

private:
    static constexpr int MaxWords = 64;
    static constexpr int MaxSyllables = 256;
    struct Text {
        char characters[ReadingAgeTextRoom];
        unsigned char length = 0;
    };

    static unsigned char format(const SentenceSpan& span, char* out)
    {
        const auto age = sentenceReadingAge(span);
        if (!age || !std::isfinite(*age)) {
            std::memcpy(out, "null", 4);
            return 4;
        }
        // The shortest form that reads back as the same double.
        return static_cast<unsigned char>(std::to_chars(out, out + ReadingAgeTextRoom, *age).ptr - out);
    }

    std::vector<Text> m_texts = std::vector<Text>(static_cast<std::size_t>(MaxWords * MaxSyllables));
    Text m_other;
};

char* putSpanJson(char* out, const SentenceSpan& span, ReadingAgeTexts& readingAges)
{
    out = put(out, "{\"start\":");
    out = putNumber(out, span.start);
    out = put(out, ",\"length\":");
    out = putNumber(out, span.length);
    out = span.ends ? put(out, ",\"ends\":true,\"chars\":") : put(out, ",\"ends\":false,\"chars\":");
    out = putNumber(out, span.chars);
    out = put(out, ",\"words\":");
    out = putNumber(out, span.words);
    out = put(out, ",\"syllables\":");
    out = putNumber(out, span.syllables);
    out = put(out, ",\"reading_age\":");
    // The texts sit in arrays of ReadingAgeTextRoom characters and the buffer has room to
    // spare: copying a fixed length is one move instead of a call.
    const std::string_view age = readingAges.of(span);
    std::memcpy(out, age.data(), ReadingAgeTextRoom);
    out += age.size();
    *out++ = '}';
    return out;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\r' || c == '\n';
}

} // namespace

void writeSentenceSpansJson(JsonWriter& json, const SentenceSpanList& spans)
{
    ReadingAgeTexts readingAges;
    json.raw("[");
    bool first = true;
    for (const SentenceSpan& span : spans) {
        char* out = json.room(MaxSpanJson + 1);
        if (!first)
            *out++ = ',';
        first = false;
        json.commit(putSpanJson(out, span, readingAges));
    }
    json.raw("]");
}

void writeHardestSentences(std::ostream& out, const SentenceSpanList& spans, std::string_view workingText)
{
    struct Ranked {
        double readingAge;
        SentenceSpan span;
    };
    std::vector<Ranked> ranked;
    for (const SentenceSpan& span : spans) {
        if (const auto age = sentenceReadingAge(span))
            ranked.push_back({*age, span});
    }
    std::stable_sort(
        ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) { return a.readingAge > b.readingAge; });
    const NumberFormat plain{".", ""};
    std::string line;
    for (const Ranked& entry : ranked) {
        std::string_view text;
        if (entry.span.start < workingText.size())
            text = workingText.substr(entry.span.start, entry.span.length);
        const std::size_t first = std::find_if_not(text.begin(), text.end(), isBlank) - text.begin();
        const std::size_t last = text.size() - (std::find_if_not(text.rbegin(), text.rend(), isBlank) - text.rbegin());
        if (first >= last)
            continue; // only blanks and line breaks: nothing to read
        line = formatAmount(entry.readingAge, plain) + ' ' + std::to_string(entry.span.words) + ' ';
        for (std::size_t pos = first; pos < last; ++pos)
            line += (text[pos] == '\r' || text[pos] == '\n') ? ' ' : text[pos];
        line += '\n';
        out << line;
    }
}

} // namespace vorlane::cli
