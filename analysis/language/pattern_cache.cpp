/*
 * Turns a libhyphen state machine into a flat run of bytes and back, so that a pattern file need
 * not be parsed again. writePatternCache puts a header naming the pattern file and its state
 * before a count of levels and each level's fields; readPatternCache rebuilds that header from the
 * file as it is now and goes on only when the cache starts with the same bytes. writeLevel and
 * readLevel must list the same fields in the same order and widths, since nothing in the bytes
 * says which field comes next. Both directions pass each level through isSoundMachine. What is
 * read is allocated so that hnj_hyphen_free can release it, whole or half built.
 */
#include "pattern_cache.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include <hyphen.h>
#include <sys/stat.h>

#include "analysis/file_io.h"

namespace vorlane {

namespace {

// Part of the compared header, so changing this text makes older caches unread; do so whenever the
// order or width of a field changes.
constexpr std::string_view Magic = "Vorlane hyphenation cache 1\n";
// Bounds no real pattern file comes near: a cache past them is not ours.
constexpr std::uint64_t MaxCacheBytes = std::uint64_t(256) << 20;
constexpr std::uint32_t MaxLevels = 4;
// 65,536 bytes, applied to each string by itself when reading, before anything is allocated for
// it.
constexpr std::uint32_t MaxStringBytes = 1 << 16;

// The pattern file's state: its size and modification time, in nanoseconds.
struct SourceStamp {
    std::uint64_t size = 0;
    std::int64_t modified = 0;
};

// Nothing for a path that cannot be examined or is not a regular file, in which case no cache is
// read or written. Seconds and nanoseconds become one number: 5 s and 7 ns give 5,000,000,007.
std::optional<SourceStamp> stampOf(const std::string& patternFile)
{
    struct stat info {};
    if (::stat(patternFile.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return SourceStamp{static_cast<std::uint64_t>(info.st_size),
        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

// Numbers go in as their bytes in memory, in the machine's own order and without padding between
// them. The caller's type sets the width, hence the casts to fixed-width types in writeLevel.
class Writer {
public:
    template <typename T>
    void number(T value)
    {
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    // A string with its length; a null one as the length UINT32_MAX.
    void text(const char* value)
    {
        if (value == nullptr) {
            number<std::uint32_t>(UINT32_MAX);
            return;
        }
        const std::size_t length = std::strlen(value);
        number(static_cast<std::uint32_t>(length));
        m_bytes.append(value, length);
    }
    void bytes(std::string_view value)
    {
        number(static_cast<std::uint32_t>(value.size()));
        m_bytes.append(value);
    }
    const std::string& result() const { return m_bytes; }

private:
    std::string m_bytes;
};

// Walks the bytes once from the front. m_at never passes the end, so size minus m_at cannot wrap
// around, and each check compares what is wanted with what is left rather than adding to the
// position.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    template <typename T>
    bool number(T& value)
    {
        if (m_bytes.size() - m_at < sizeof value)
            return false;
        // Copied rather than read through a pointer, as a number may start at an address not
        // aligned for its type.
        std::memcpy(&value, m_bytes.data() + m_at, sizeof value);
        m_at += sizeof value;
        return true;
    }
    bool bytes(std::string_view& value)
    {
        std::uint32_t length = 0;
        if (!number(length) || length > MaxStringBytes || m_bytes.size() - m_at < length)
            return false;
        // A view into the cache's bytes, not a copy: it is valid only as long as they are.
        value = m_bytes.substr(m_at, length);
        m_at += length;
        return true;
    }
    // A string libhyphen keeps: malloc'ed, NUL-terminated, without a NUL inside; or null.
    bool text(char*& value)
    {
        std::uint32_t length = 0;
        if (!number(length))
            return false;
        // Tested before the length limit, which would refuse it. A null string and an empty one
        // (length 0) stay distinct.
        if (length == UINT32_MAX) {
            value = nullptr;
            return true;
        }
        if (length > MaxStringBytes || m_bytes.size() - m_at < length)
            return false;
        const std::string_view text = m_bytes.substr(m_at, length);
        // A NUL inside would make the string shorter for strlen than its stored length says.
        if (text.find('\0') != std::string_view::npos)
            return false;
        value = static_cast<char*>(std::malloc(length + 1));
        if (value == nullptr)
            return false;
        std::memcpy(value, text.data(), length);
        value[length] = '\0';
        m_at += length;
        return true;
    }
    std::size_t left() const { return m_bytes.size() - m_at; }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

void writeLevel(Writer& out, const HyphenDict& level)
{
    out.number(level.lhmin);
    out.number(level.rhmin);
    out.number(level.clhmin);
    out.number(level.crhmin);
    // The forbidden sequences: nohyphenl + 1 strings one after another (nohyphenl counts the
    // commas between them), each ended by its NUL.
    std::string nohyphen;
    if (level.nohyphen != nullptr) {
        const char* at = level.nohyphen;
        for (int i = 0; i <= level.nohyphenl; ++i) {
            const std::size_t length = std::strlen(at);
            nohyphen.append(at, length + 1);
            at += length + 1;
        }
    }
    // -1 stands for no list at all, as 0 already means a list of one string. "a" and "b" are
    // stored as count 1 and the four bytes a, NUL, b, NUL.
    out.number(static_cast<std::int32_t>(level.nohyphen != nullptr ? level.nohyphenl : -1));
    out.bytes(nohyphen);
    out.bytes(std::string_view(level.cset, strnlen(level.cset, MAX_NAME)));
    out.number(static_cast<std::int32_t>(level.utf8));
    out.number(static_cast<std::int32_t>(level.num_states));
    for (int i = 0; i < level.num_states; ++i) {
        // A state's fixed part is two string lengths of four bytes, two single bytes, and two
        // four-byte numbers: 18 bytes, the figure readLevel divides by. Keep the two in step.
        const HyphenState& state = level.states[i];
        out.text(state.match);
        out.text(state.repl);
        out.number(state.replindex);
        out.number(state.replcut);
        out.number(static_cast<std::int32_t>(state.fallback_state));
        out.number(static_cast<std::int32_t>(state.num_trans));
        // One byte for the letter and four for the target, the 5 that readLevel divides by.
        for (int t = 0; t < state.num_trans; ++t) {
            out.number(state.trans[t].ch);
            out.number(static_cast<std::int32_t>(state.trans[t].new_state));
        }
    }
}

// Whether `level` is a machine libhyphen can walk within a word: a tree of states from the first,
// each reached by one transition a letter deeper than the state it leaves; every fallback to a
// shallower state (the first state's to none), so that every chain of fallbacks ends; and no
// match longer than its state's letters and the marks around them (so its marks stay within
// the word).
bool isSoundMachine(const HyphenDict& level)
{
    const auto states = static_cast<std::size_t>(level.num_states);
    // -1 marks a state not reached yet. The first state starts at depth 0, so a transition back to
    // it is refused like any second way into a state.
    std::vector<std::int32_t> depth(states, -1);
    std::vector<std::int32_t> order{0};
    order.reserve(states);
    depth[0] = 0;
    // The list grows while it is walked, which visits the states breadth first; it ends because no
    // state is added twice.
    for (std::size_t next = 0; next < order.size(); ++next) {
        const HyphenState& state = level.states[order[next]];
        for (int t = 0; t < state.num_trans; ++t) {
            const std::int32_t target = state.trans[t].new_state;
            if (depth[static_cast<std::size_t>(target)] != -1)
                return false;
            depth[static_cast<std::size_t>(target)] = depth[static_cast<std::size_t>(order[next])] + 1;
            order.push_back(target);
        }
    }
    // Fewer states in the list than in the machine means some cannot be reached from the first,
    // and their depth would still be -1 below.
    if (order.size() != states || level.states[0].fallback_state != -1)
        return false;
    for (std::size_t i = 0; i < states; ++i) {
        const HyphenState& state = level.states[i];
        if (i > 0 && state.fallback_state != -1 && depth[static_cast<std::size_t>(state.fallback_state)] >= depth[i])
            return false;
        // A state two letters deep may hold three marks: before, between and after its letters.
        if (state.match != nullptr && std::strlen(state.match) > static_cast<std::size_t>(depth[i]) + 1)
            return false;
    }
    return true;
}

// One level, made as libhyphen makes it; null when the bytes are not one.
HyphenDict* readLevel(Reader& in)
{
    // Zeroed, so that every pointer not yet filled is null and fail can free the level at any
    // step.
    auto* level = static_cast<HyphenDict*>(std::calloc(1, sizeof(HyphenDict)));
    if (level == nullptr)
        return nullptr;
    const auto fail = [&] {
        hnj_hyphen_free(level);
        return nullptr;
    };
    std::int32_t nohyphenCount = 0;
    std::string_view nohyphen;
    std::string_view cset;
    std::int32_t utf8 = 0;
    std::int32_t states = 0;
    if (!in.number(level->lhmin) || !in.number(level->rhmin) || !in.number(level->clhmin) || !in.number(level->crhmin)
        || !in.number(nohyphenCount) || !in.bytes(nohyphen) || !in.bytes(cset) || !in.number(utf8)
        || !in.number(states))
        return fail();
    if (cset.size() >= MAX_NAME || cset.find('\0') != std::string_view::npos)
        return fail();
    // The size is below MAX_NAME and the rest of the array is zero, so the name keeps its closing
    // NUL.
    std::memcpy(level->cset, cset.data(), cset.size());
    level->utf8 = utf8 != 0 ? 1 : 0;
    if (nohyphenCount >= 0) {
        // Exactly nohyphenCount + 1 strings, each ended by its NUL, none of them empty: the
        // hyphenation looks for every one in each word.
        std::size_t ends = 0;
        for (const char c : nohyphen)
            ends += c == '\0' ? 1 : 0;
        // The count is compared first: it asks for at least one NUL, so back and front are not
        // called on an empty view.
        if (ends != static_cast<std::size_t>(nohyphenCount) + 1 || nohyphen.back() != '\0' || nohyphen.front() == '\0'
            || nohyphen.find(std::string_view("\0\0", 2)) != std::string_view::npos)
            return fail();
        level->nohyphen = static_cast<char*>(std::malloc(nohyphen.size()));
        if (level->nohyphen == nullptr)
            return fail();
        std::memcpy(level->nohyphen, nohyphen.data(), nohyphen.size());
        level->nohyphenl = nohyphenCount;
    } else if (!nohyphen.empty()) {
        return fail();
    }
    // Every state takes at least 18 bytes in the cache: a count past them is not a cache.
    if (states < 1 || static_cast<std::size_t>(states) > in.left() / 18)
        return fail();
    // Dividing what is left avoids an overflowing product and bounds this allocation by the
    // cache's real size: with 1,799 bytes left, 100 states are refused, as 1,799 / 18 is 99.
    level->states = static_cast<HyphenState*>(std::calloc(static_cast<std::size_t>(states), sizeof(HyphenState)));
    if (level->states == nullptr)
        return fail();
    // Set only once the array exists, since hnj_hyphen_free goes through num_states entries of it.
    level->num_states = states;
    for (std::int32_t i = 0; i < states; ++i) {
        HyphenState& state = level->states[i];
        std::int32_t fallback = 0;
        std::int32_t transitions = 0;
        if (!in.text(state.match) || !in.text(state.repl) || !in.number(state.replindex) || !in.number(state.replcut)
            || !in.number(fallback) || !in.number(transitions))
            return fail();
        // Replacements (non-standard hyphenation) are not kept: no pattern file read here has one.
        if (state.repl != nullptr)
            return fail();
        state.replindex = 0;
        state.replcut = 0;
        if (fallback < -1 || fallback >= states || transitions < 0
            || static_cast<std::size_t>(transitions) > in.left() / 5)
            return fail();
        state.fallback_state = fallback;
        if (transitions == 0)
            continue;
        state.trans
            = static_cast<HyphenTrans*>(std::malloc(static_cast<std::size_t>(transitions) * sizeof(HyphenTrans)));
        if (state.trans == nullptr)
            return fail();
        state.num_trans = transitions;
        for (std::int32_t t = 0; t < transitions; ++t) {
            std::int32_t target = 0;
            if (!in.number(state.trans[t].ch) || !in.number(target) || target < 0 || target >= states)
                return fail();
            // Within range, but perhaps of a state not read yet; whether the transitions form a
            // tree is settled once all states are in.
            state.trans[t].new_state = target;
        }
    }
    return isSoundMachine(*level) ? level : fail();
}

std::string header(const std::string& patternFile, const SourceStamp& stamp)
{
    Writer out;
    out.bytes(Magic);
    out.bytes(patternFile);
    out.number(stamp.size);
    out.number(stamp.modified);
    // A libhyphen whose state structure has another size makes the header differ, and the cache is
    // passed over.
    out.number(static_cast<std::uint32_t>(sizeof(HyphenState)));
    return out.result();
}

} // namespace

_HyphenDict* readPatternCache(const std::string& cacheFile, const std::string& patternFile)
{
    const std::optional<SourceStamp> stamp = stampOf(patternFile);
    if (!stamp)
        return nullptr;
    std::string bytes;
    try {
        std::error_code error;
        // The size is asked first so that an oversized file is never loaded into memory.
        const std::uintmax_t size = std::filesystem::file_size(cacheFile, error);
        if (error || size > MaxCacheBytes)
            return nullptr;
        bytes = readWholeFile(cacheFile);
    } catch (const std::exception&) {
        return nullptr;
    }
    const std::string expected = header(patternFile, *stamp);
    // A cache shorter than the header compares unequal too, so the substr below always starts
    // within the bytes.
    if (bytes.compare(0, expected.size(), expected) != 0)
        return nullptr;
    Reader in(std::string_view(bytes).substr(expected.size()));
    std::uint32_t levels = 0;
    if (!in.number(levels) || levels < 1 || levels > MaxLevels)
        return nullptr;
    HyphenDict* first = nullptr;
    // Points at the link to fill next: first itself, then each level's nextlevel. The levels thus
    // keep their order, and freeing first frees all those linked so far.
    HyphenDict** next = &first;
    for (std::uint32_t i = 0; i < levels; ++i) {
        HyphenDict* level = readLevel(in);
        if (level == nullptr) {
            if (first != nullptr)
                hnj_hyphen_free(first);
            return nullptr;
        }
        *next = level;
        next = &level->nextlevel;
    }
    // Bytes left over mean the counts do not describe this file, so even a well-formed machine is
    // dropped.
    if (in.left() != 0) {
        hnj_hyphen_free(first);
        return nullptr;
    }
    return first;
}

bool writePatternCache(const std::string& cacheFile, const std::string& patternFile, const _HyphenDict& dict)
{
    const std::optional<SourceStamp> stamp = stampOf(patternFile);
    if (!stamp)
        return false;
    Writer out;
    std::uint32_t levels = 0;
    for (const HyphenDict* level = &dict; level != nullptr; level = level->nextlevel) {
        ++levels;
        // A machine with replacements, or one that would not read back, is not cached.
        for (int i = 0; i < level->num_states; ++i) {
            if (level->states[i].repl != nullptr)
                return false;
        }
        if (level->num_states < 1 || !isSoundMachine(*level))
            return false;
    }
    if (levels > MaxLevels)
        return false;
    // Everything is gathered in memory before the folder or file is touched; a refused machine
    // leaves the disk as it was.
    out.number(levels);
    for (const HyphenDict* level = &dict; level != nullptr; level = level->nextlevel)
        writeLevel(out, *level);
    try {
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::path(cacheFile).parent_path();
        if (!folder.empty()) {
            std::filesystem::create_directories(folder, error);
            if (error)
                return false;
            ::chmod(folder.c_str(), 0700);
        }
        ReplacingFileWriter file(cacheFile);
        file.write(header(patternFile, *stamp));
        file.write(out.result());
        // Last, after both writes: an exception from either one skips it and ends in false.
        file.commit();
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

} // namespace vorlane
