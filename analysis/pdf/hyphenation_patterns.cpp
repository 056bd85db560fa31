#include "hyphenation_patterns.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

#include <hyphen.h>

namespace vorlane {

namespace {

// The file of each language's patterns, as Debian names them.
std::string patternFile(std::string_view language)
{
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> Files{{
        {"de", "hyph_de_DE.dic"},
        {"fr", "hyph_fr.dic"},
        {"es", "hyph_es_ES.dic"},
        {"it", "hyph_it_IT.dic"},
        {"nl", "hyph_nl_NL.dic"},
    }};
    for (const auto& [code, file] : Files) {
        if (code == language)
            return std::string(file);
    }
    return {};
}

// `word` in ISO 8859-1, byte by byte with the UTF-8 offset each byte stands for; false when a
// character of it is beyond Latin-1.
bool toLatin1(std::string_view word, std::string& latin1, std::vector<std::size_t>& offsets)
{
    for (std::size_t pos = 0; pos < word.size();) {
        const auto lead = static_cast<unsigned char>(word[pos]);
        offsets.push_back(pos);
        if (lead < 0x80) {
            latin1.push_back(static_cast<char>(lead));
            ++pos;
        } else if ((lead == 0xC2 || lead == 0xC3) && pos + 1 < word.size()) {
            latin1.push_back(
                static_cast<char>((lead & 0x03) << 6 | (static_cast<unsigned char>(word[pos + 1]) & 0x3F)));
            pos += 2;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

struct HyphenationPatterns::Dictionary {
    HyphenDict* dict = nullptr;
    std::mutex asking;
    ~Dictionary() { hnj_hyphen_free(dict); }
};

namespace {

// The patterns of each file loaded so far, by path; a file that did not load is not asked again.
std::shared_ptr<HyphenationPatterns::Dictionary> loadedPatterns(const std::string& path)
{
    static std::mutex loading;
    static std::map<std::string, std::shared_ptr<HyphenationPatterns::Dictionary>> loaded;
    const std::lock_guard lock(loading);
    const auto found = loaded.find(path);
    if (found != loaded.end())
        return found->second;
    std::shared_ptr<HyphenationPatterns::Dictionary> dictionary;
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
        if (HyphenDict* dict = hnj_hyphen_load(path.c_str())) {
            dictionary = std::make_shared<HyphenationPatterns::Dictionary>();
            dictionary->dict = dict;
        }
    }
    loaded.emplace(path, dictionary);
    return dictionary;
}

} // namespace

HyphenationPatterns::HyphenationPatterns(std::string_view language, const std::string& folder)
{
    const std::string file = patternFile(language);
    if (!file.empty())
        m_dictionary = loadedPatterns(folder + "/" + file);
}

HyphenationPatterns::~HyphenationPatterns() = default;

std::vector<std::size_t> HyphenationPatterns::breaks(std::string_view word) const
{
    std::vector<std::size_t> found;
    if (!m_dictionary || word.empty() || word.size() > 200)
        return found;
    HyphenDict* dict = m_dictionary->dict;
    const std::lock_guard lock(m_dictionary->asking);
    // The patterns are in UTF-8 or in ISO 8859-1, as the file's first line says.
    const bool utf8 = dict->utf8 != 0;
    std::string encoded;
    std::vector<std::size_t> offsets;
    if (utf8) {
        encoded.assign(word);
        for (std::size_t i = 0; i < word.size(); ++i) {
            if ((static_cast<unsigned char>(word[i]) & 0xC0) != 0x80)
                offsets.push_back(i);
        }
    } else if (!toLatin1(word, encoded, offsets)) {
        return found;
    }
    std::vector<char> hyphens(encoded.size() + 5, '0');
    char** rep = nullptr;
    int* pos = nullptr;
    int* cut = nullptr;
    hnj_hyphen_hyphenate2(
        dict, encoded.data(), static_cast<int>(encoded.size()), hyphens.data(), nullptr, &rep, &pos, &cut);
    // An odd number at character i: a break after it. (The vector counts characters, in UTF-8
    // as in Latin-1.)
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
        if ((hyphens[i] - '0') % 2 == 1)
            found.push_back(offsets[i + 1]);
    }
    if (rep != nullptr) {
        for (std::size_t i = 0; i < encoded.size(); ++i)
            std::free(rep[i]);
        std::free(rep);
    }
    std::free(pos);
    std::free(cut);
    return found;
}

} // namespace vorlane
