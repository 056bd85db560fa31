#pragma once
// The hyphenation patterns of a language (Debian's hyphen-* packages, read by libhyphen): where
// a word may be broken at a line's end. A small wrapper, so that everything reading the
// patterns shares one way of loading and asking them.
//
// A file's patterns are loaded once per process and shared by every HyphenationPatterns and
// thread (the German ones take libhyphen two seconds to load); each question to them is asked
// under their own lock.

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

    struct Dictionary; // a file's patterns as libhyphen loaded them

private:
    std::shared_ptr<Dictionary> m_dictionary;
};

} // namespace vorlane
