#include "sentence_spans_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "analysis/statistics_text.h"

namespace vorlane::cli {

namespace {

// Output is handed to the stream in pieces of about this size.
constexpr std::size_t FlushSize = 1 << 16;

template <typename Number>
void appendNumber(std::string& out, Number value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

void appendSpanJson(std::string& out, const SentenceSpan& span)
{
    out += "{\"start\":";
    appendNumber(out, span.start);
    out += ",\"length\":";
    appendNumber(out, span.length);
    out += span.ends ? ",\"ends\":true,\"chars\":" : ",\"ends\":false,\"chars\":";
    appendNumber(out, span.chars);
    out += ",\"words\":";
    appendNumber(out, span.words);
    out += ",\"syllables\":";
    appendNumber(out, span.syllables);
    out += ",\"reading_age\":";
    const auto age = sentenceReadingAge(span);
    if (age && std::isfinite(*age))
        appendNumber(out, *age); // the shortest form that reads back as the same double
    else
        out += "null";
    out += '}';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\r' || c == '\n';
}

} // namespace

void writeSentenceSpansJson(std::ostream& out, const std::vector<SentenceSpan>& spans)
{
    std::string buffer = "[";
    buffer.reserve(FlushSize + 256);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (i > 0)
            buffer += ',';
        appendSpanJson(buffer, spans[i]);
        if (buffer.size() >= FlushSize) {
            out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            buffer.clear();
        }
    }
    buffer += ']';
    out.write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
}

void writeHardestSentences(std::ostream& out, const std::vector<SentenceSpan>& spans, std::string_view workingText)
{
    struct Ranked {
        double readingAge;
        const SentenceSpan* span;
    };
    std::vector<Ranked> ranked;
    for (const SentenceSpan& span : spans) {
        if (const auto age = sentenceReadingAge(span))
            ranked.push_back({*age, &span});
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked& a, const Ranked& b) { return a.readingAge > b.readingAge; });
    const NumberFormat plain{".", ""};
    std::string line;
    for (const Ranked& entry : ranked) {
        std::string_view text;
        if (entry.span->start < workingText.size())
            text = workingText.substr(entry.span->start, entry.span->length);
        const std::size_t first = std::find_if_not(text.begin(), text.end(), isBlank) - text.begin();
        const std::size_t last = text.size() - (std::find_if_not(text.rbegin(), text.rend(), isBlank) - text.rbegin());
        if (first >= last)
            continue; // only blanks and line breaks: nothing to read
        line = formatAmount(entry.readingAge, plain) + ' ' + std::to_string(entry.span->words) + ' ';
        for (std::size_t pos = first; pos < last; ++pos)
            line += (text[pos] == '\r' || text[pos] == '\n') ? ' ' : text[pos];
        line += '\n';
        out << line;
    }
}

} // namespace vorlane::cli
