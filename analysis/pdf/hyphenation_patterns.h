#pragma once
// The hyphenation patterns of a language (Debian's hyphen-* packages, read by libhyphen): where
// a word may be broken at a line's end. A small wrapper, so that everything reading the
// patterns shares one way of loading and asking them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorlane {

class HyphenationPatterns {
public:
    // The patterns of `language` (an ISO 639-1 code: "de", "fr", "es", "it", "nl"...) from
    // `folder`; none (loaded() false) when the folder has no file for it.
    explicit HyphenationPatterns(std::string_view language, const std::string& folder = DefaultFolder);
    ~HyphenationPatterns();
    HyphenationPatterns(const HyphenationPatterns&) = delete;
    HyphenationPatterns& operator=(const HyphenationPatterns&) = delete;

    bool loaded() const { return m_dictionary != nullptr; }

    // The places where `word` (UTF-8, in small letters) may be broken: byte offsets into it of
    // the first character after each break, in order. None for a word the patterns' encoding
    // cannot hold, or when no patterns are loaded.
    std::vector<std::size_t> breaks(std::string_view word) const;

    static constexpr const char* DefaultFolder = "/usr/share/hyphen";

private:
    struct Dictionary;
    std::unique_ptr<Dictionary> m_dictionary;
};

} // namespace vorlane
