#include "html_to_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "analysis/char_classes.h"
#include "html_markup.h"

namespace vorlane {

namespace {

using namespace html;

// What a byte outside a tag asks of the scan; Plain bytes are copied as they are.
enum class Outside : std::uint8_t { Plain, LineFeed, CarriageReturn, Space, Ampersand, LessThan };

constexpr std::array<Outside, 256> makeOutsideClasses()
{
    std::array<Outside, 256> classes{};
    classes['\n'] = Outside::LineFeed;
    classes['\r'] = Outside::CarriageReturn;
    classes[' '] = Outside::Space;
    classes['&'] = Outside::Ampersand;
    classes['<'] = Outside::LessThan;
    return classes;
}
constexpr auto OutsideClasses = makeOutsideClasses();

// Inside a tag only '<' (a new look-ahead) and '>' (the end of the tag) matter.
constexpr ByteTable TagBoundaries = makeByteTable("<>");

// One left-to-right pass over input[begin, end). The output is written over the input buffer
// itself from its start, which never overtakes the reading position except where a "<p>"
// grows three characters into four before anything has shrunk; from that step on the rest
// goes to a separate buffer. Characters past `end` read as spaces, which is all that the
// look-aheads of the last few characters need.
class Converter {
public:
    Converter(std::string& text, std::size_t begin, std::size_t end)
        : m_text(text), m_in(text.data()), m_read(begin), m_end(end), m_out(text.data())
    {
    }

    void run()
    {
        while (m_read < m_end) {
            if (m_inTag)
                skipInsideTag();
            else if (!copyText())
                convertMarkup();
        }
        finish();
    }

private:
    std::size_t available(std::size_t lookAhead) const { return std::min(lookAhead, m_end - m_read); }

    // Moves past `length` input characters; the last of them is what the next step sees
    // as the character before it. Called before the step's emission, which may overwrite
    // the characters just read.
    void consume(std::size_t length)
    {
        m_read += length;
        if (m_read <= m_end)
            m_previous = m_in[m_read - 1];
    }

    void emit(char c)
    {
        m_out[m_written++] = c;
    }

    void emit(std::string_view piece)
    {
        // The bytes may be the input itself (an unknown entity copied through); memmove
        // copes with that, and the write never passes what this step has read.
        std::memmove(m_out + m_written, piece.data(), piece.size());
        m_written += piece.size();
    }

    // The common characters outside tags, with the positions held in locals: the output is
    // written through a char pointer, which the compiler must otherwise assume may change the
    // members. Returns false at an '&' or '<', which convertMarkup() takes.
    bool copyText()
    {
        const char* in = m_in;
        char* out = m_out;
        std::size_t read = m_read;
        std::size_t written = m_written;
        char previous = m_previous;
        const std::size_t end = m_end;
        bool atMarkup = false;
        while (read < end) {
            const char c = in[read];
            switch (OutsideClasses[static_cast<unsigned char>(c)]) {
            case Outside::Plain:
                out[written++] = c;
                break;
            case Outside::LineFeed:
                break;
            case Outside::CarriageReturn:
                // A line break folds into one space, or into nothing after a break or a '>'.
                if (previous != '\r' && previous != '\n' && previous != '>')
                    out[written++] = ' ';
                break;
            case Outside::Space:
                if (previous != ' ' && previous != '\r' && previous != '\n')
                    out[written++] = ' ';
                break;
            case Outside::Ampersand:
            case Outside::LessThan:
                atMarkup = true;
                break;
            }
            if (atMarkup)
                break;
            previous = c;
            ++read;
        }
        m_read = read;
        m_written = written;
        m_previous = previous;
        return !atMarkup;
    }

    void convertMarkup()
    {
        if (m_in[m_read] == '&')
            convertEntity();
        else
            startTag();
    }

    void skipInsideTag()
    {
        std::size_t p = m_read;
        while (p < m_end && !inTable(TagBoundaries, m_in[p]))
            ++p;
        if (p == m_end) {
            m_read = m_end;
            return;
        }
        if (p > m_read) {
            m_read = p;
            m_previous = m_in[p - 1];
        }
        if (m_in[p] == '>') {
            m_inTag = false;
            consume(1);
        } else {
            startTag();
        }
    }

    void startTag()
    {
        const std::size_t window = available(TagLookAhead);
        const void* close = std::memchr(m_in + m_read, '>', window);
        if (close == nullptr) {
            // No '>' close enough: the look-ahead is passed over whole, still inside the tag.
            m_inTag = true;
            consume(TagLookAhead);
            return;
        }
        const std::size_t length = static_cast<std::size_t>(static_cast<const char*>(close) - (m_in + m_read)) + 1;
        char buffer[TagLookAhead];
        const std::string_view breaks = lineBreaksOf(lowerCopy(m_in + m_read, length, buffer));
        // Whether or not it breaks the line, a tag that closes within the look-ahead ends here.
        m_inTag = false;
        consume(length);
        if (!breaks.empty()) {
            if (m_out == m_in && m_written + breaks.size() > m_read)
                moveOutputAside();
            emit(breaks);
        }
    }

    void convertEntity()
    {
        const std::size_t window = available(EntityLookAhead);
        const void* semicolon = std::memchr(m_in + m_read, ';', window);
        if (semicolon == nullptr) {
            consume(1);
            emit('&');
            return;
        }
        std::size_t length = static_cast<std::size_t>(static_cast<const char*>(semicolon) - (m_in + m_read)) + 1;
        char buffer[EntityLookAhead];
        const std::string_view candidate = lowerCopy(m_in + m_read, length, buffer);
        const Replacement* entity = entityOf(candidate);
        if (entity == nullptr) {
            // Copied as written, whatever lies between the '&' and the ';'.
            const std::size_t start = m_read;
            consume(length);
            emit(std::string_view(m_in + start, length));
            return;
        }
        if (candidate == DashSwallowingHyphen && m_read + length < m_end && m_in[m_read + length] == '-')
            ++length;
        consume(length);
        emit(entity->to);
    }

    // From here on the output grows in its own buffer, sized for the worst growth of the rest.
    void moveOutputAside()
    {
        const std::size_t rest = m_read < m_end ? m_end - m_read : 0;
        m_aside.resize(m_written + rest + rest * (MaxGrowthNumerator - MaxGrowthDenominator) / MaxGrowthDenominator
                       + MaxGrowthNumerator);
        std::memcpy(m_aside.data(), m_out, m_written);
        m_out = m_aside.data();
    }

    void finish()
    {
        std::size_t length = m_written;
        while (length > 0 && (m_out[length - 1] == ' ' || m_out[length - 1] == '\r' || m_out[length - 1] == '\n'))
            --length;
        if (m_out == m_in) {
            m_text.resize(length);
        } else {
            m_aside.resize(length);
            m_text = std::move(m_aside);
        }
    }

    std::string& m_text;
    const char* m_in;
    std::size_t m_read;
    const std::size_t m_end;
    char* m_out;
    std::size_t m_written = 0;
    std::string m_aside;
    bool m_inTag = false;
    char m_previous = '\0'; // nothing before the first character: no test on it succeeds
};

} // namespace

void HtmlToText(std::string& text)
{
    if (text.empty())
        return;
    HtmlBodyToText(text, 0, text.size());
}

void HtmlBodyToText(std::string& document, std::size_t bodyBegin, std::size_t bodyEnd)
{
    Converter(document, bodyBegin, bodyEnd).run();
}

} // namespace vorlane
