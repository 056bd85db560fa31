#pragma once
// The HTML conversion, for a body that arrives in pieces, so that a large document never needs
// to be held whole. htmlToText is this converter run over a whole text.

#include <cstddef>
#include <string>
#include <string_view>

namespace vorlane {

// Converts a body handed over in pieces cut anywhere. The concatenated results are what
// htmlToText makes of the whole body, except that trailing blanks are kept: which blanks
// trail is only known at the end, so trimming them is left to the caller.
class HtmlStreamConverter {
public:
    struct Result {
        // How many characters of the text were converted. The others, an '&' or '<' whose
        // look-ahead reaches past the end of the text and what follows it (never more than
        // 11 characters), must begin the text of the next call.
        std::size_t taken;
        // The converted characters, valid until the next call.
        std::string_view converted;
    };

    // Converts the next characters of the body, as far as they can be without seeing more.
    Result convert(std::string_view text);

    // Converts the last characters of the body: a look-ahead past them finds nothing.
    std::string_view finish(std::string_view text);

private:
    Result run(std::string_view text, bool atEnd);

    bool m_inTag = false;
    char m_previous = '\0'; // nothing before the first character: no test on it succeeds
    std::string m_output;   // grows to the largest result and is reused
};

} // namespace vorlane
