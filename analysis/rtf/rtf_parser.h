#pragma once
// The rich-text parser behind readRtfText (rtf_reader.h): one pass over the bytes with the
// group states on a heap stack. rtf_parser.cpp reads the tokens, rtf_parser_words.cpp carries
// out the control words.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/stop_flag.h"
#include "rtf_control_words.h"
#include "rtf_fonts.h"
#include "rtf_text_output.h"

namespace vorlane::rtf {

enum class Destination : std::uint8_t {
    Text,              // the document's own text
    FontTable,         // font definitions: read for their character sets, not shown
    Skipped,           // not shown; only braces and \bin matter inside
    UnicodeAlternates, // the ANSI half of \upr: not shown, its \*\ud twin is
};

// What a group opened with "{" inherits and a "}" restores.
struct GroupState {
    std::int32_t font = -1; // \fN in force; -1 until one is chosen, meaning \deffN
    std::uint8_t unicodeSkip = 1;
    Destination destination = Destination::Text;
    bool hidden = false;

    bool operator==(const GroupState&) const = default;
};

// Enclosing groups in the same state are kept as one entry with a count, so that plain nesting
// (a brace without formatting, however deep) costs no memory.
struct SavedState {
    GroupState state;
    std::uint32_t repeats;
};

// Real documents nest a few dozen groups. Past this many kept states, further groups share the
// state of the innermost kept one, so memory stays bounded whatever the input.
inline constexpr std::size_t MaxSavedStates = 100'000;
inline constexpr std::int32_t MaxUnicodeSkip = 255;
inline constexpr std::int64_t ParameterLimit = std::int64_t{1} << 31;

class Parser {
public:
    // With a stop flag, read() looks at it at least every StopCheckBytes of input.
    explicit Parser(std::string_view rtf, const StopFlag* stop = nullptr)
        : m_pos(reinterpret_cast<const unsigned char*>(rtf.data())), m_end(m_pos + rtf.size()), m_stop(stop),
          m_output(rtf.size())
    {
    }

    // The text of the whole input. Throws AnalysisStopped once the stop flag is set.
    std::string read();

private:
    bool showsText() const { return m_state.destination == Destination::Text && !m_state.hidden; }
    // True when this token is one of the fallback characters after \uN, to be passed over.
    bool consumeFallback()
    {
        if (m_fallbackLeft == 0)
            return false;
        --m_fallbackLeft;
        return true;
    }

    void textRun();
    void skipRun();
    void textByte(unsigned char byte);
    void showByte(unsigned char byte);
    void openGroup();
    bool closeGroup();
    void controlSequence();
    void controlSymbol(unsigned char symbol);
    void namedCharacter(char32_t character);
    void controlWord();
    void applyControlWord(ControlWord word, bool hasParameter, std::int32_t parameter);
    void applyTextWord(ControlWord word, bool hasParameter, std::int32_t parameter);
    void applyFontTableWord(ControlWord word, bool ignorable, bool hasParameter, std::int32_t parameter);
    void unicodeCharacter(std::int32_t parameter);
    CodePage& codePageInForce() { return m_fonts.codePageOf(m_state.font); }

    const unsigned char* m_pos;
    const unsigned char* m_end;
    // Runs of text end here at the latest, where the stop flag is looked at next.
    const unsigned char* runEnd() const { return m_end - m_pos > m_checkAt - m_pos ? m_checkAt : m_end; }
    const StopFlag* m_stop;
    const unsigned char* m_checkAt = m_pos;
    GroupState m_state;
    std::vector<SavedState> m_enclosing; // states to restore, innermost last
    std::size_t m_unstoredDepth = 0;     // groups open beyond MaxSavedStates
    bool m_ignorableNext = false;        // \* seen: an unknown destination word follows
    std::int32_t m_fallbackLeft = 0;

    Fonts m_fonts;
    TextOutput m_output;
};

} // namespace vorlane::rtf
