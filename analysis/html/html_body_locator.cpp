#include "html_body_locator.h"

#include <algorithm>
#include <cstring>

#include "analysis/char_classes.h"
#include "analysis/line_splitting.h"

namespace vorlane {

namespace {

constexpr std::string_view BodyStartTag = "<body";
constexpr std::string_view BodyEndTag = "</body";
// A tag cut by the end of a piece begins within this many characters of it.
constexpr std::size_t TailLength = BodyEndTag.size() - 1;

bool startsWithIgnoringCase(std::string_view text, std::string_view pattern)
{
    return text.size() >= pattern.size() && equalIgnoringAsciiCase(text.substr(0, pattern.size()), pattern);
}

} // namespace

bool HtmlBodyLocator::add(std::string_view piece)
{
    if (m_ended)
        return false;
    const std::string_view text = cutAtNul(piece);
    m_ended = text.size() < piece.size();
    if (!text.empty()) {
        // First the tags that begin in the tail of the text so far and end in this piece.
        if (!m_tail.empty()) {
            const std::string seam = m_tail + std::string(text.substr(0, TailLength));
            searchTags(seam, m_length - m_tail.size(), m_tail.size());
        }
        searchTags(text, m_length, text.size());
        searchGreaterThan(text, m_length);
        keepTail(text);
        m_length += text.size();
    }
    const bool settled = m_bodyStartTag && m_greaterThanAfterBodyStartTag && m_bodyEndTag;
    return !m_ended && !settled;
}

// Looks for the first body start and end tags among the '<' at region positions below
// `startsBefore`; a tag that runs past the region is left for the next search.
void HtmlBodyLocator::searchTags(std::string_view region, std::uint64_t regionStart, std::size_t startsBefore)
{
    for (std::size_t p = 0; p < startsBefore && !(m_bodyStartTag && m_bodyEndTag); ++p) {
        const void* found = std::memchr(region.data() + p, '<', startsBefore - p);
        if (found == nullptr)
            return;
        p = static_cast<std::size_t>(static_cast<const char*>(found) - region.data());
        const std::string_view rest = region.substr(p);
        if (!m_bodyStartTag && startsWithIgnoringCase(rest, BodyStartTag))
            m_bodyStartTag = regionStart + p;
        if (!m_bodyEndTag && startsWithIgnoringCase(rest, BodyEndTag))
            m_bodyEndTag = regionStart + p;
    }
}

void HtmlBodyLocator::searchGreaterThan(std::string_view piece, std::uint64_t pieceStart)
{
    if (!m_firstGreaterThan) {
        if (const void* found = std::memchr(piece.data(), '>', piece.size()))
            m_firstGreaterThan = pieceStart + static_cast<std::uint64_t>(static_cast<const char*>(found) - piece.data());
    }
    if (m_bodyStartTag && !m_greaterThanAfterBodyStartTag) {
        // The tag's own five characters hold no '>'.
        const std::uint64_t from = std::max(*m_bodyStartTag + BodyStartTag.size(), pieceStart) - pieceStart;
        if (from < piece.size()) {
            if (const void* found = std::memchr(piece.data() + from, '>', piece.size() - from))
                m_greaterThanAfterBodyStartTag
                    = pieceStart + static_cast<std::uint64_t>(static_cast<const char*>(found) - piece.data());
        }
    }
}

void HtmlBodyLocator::keepTail(std::string_view piece)
{
    if (piece.size() >= TailLength) {
        m_tail.assign(piece.substr(piece.size() - TailLength));
        return;
    }
    m_tail.append(piece);
    if (m_tail.size() > TailLength)
        m_tail.erase(0, m_tail.size() - TailLength);
}

std::optional<std::uint64_t> HtmlBodyLocator::bodyStartTagEnd() const
{
    if (!m_bodyStartTag || !m_greaterThanAfterBodyStartTag)
        return std::nullopt;
    return *m_greaterThanAfterBodyStartTag + 1;
}

HtmlBodyRange HtmlBodyLocator::body() const
{
    HtmlBodyRange range;
    range.hasText = m_length > 0;
    if (!m_bodyEndTag)
        return range;
    const std::optional<std::uint64_t>& tagEnd = m_bodyStartTag ? m_greaterThanAfterBodyStartTag : m_firstGreaterThan;
    range.begin = tagEnd ? *tagEnd + 1 : 0;
    range.end = *m_bodyEndTag;
    return range;
}

} // namespace vorlane
