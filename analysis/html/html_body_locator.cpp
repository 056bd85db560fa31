#include "html_body_locator.h"

#include <algorithm>
#include <cstring>

#include "analysis/char_classes.h"
#include "analysis/line_splitting.h"

namespace vorlane {

namespace {

constexpr std::string_view BodyStartTag = "<body";
constexpr std::string_view BodyEndTag = "</body";
constexpr std::string_view HeadEndTag = "</head";
// "</head" is the head's end tag only where its name ends: "</header" is another element's.
constexpr std::size_t HeadEndTagMatchLength = HeadEndTag.size() + 1;
// A tag cut by the end of a piece begins within this many characters of it.
constexpr std::size_t TailLength = std::max({BodyStartTag.size(), BodyEndTag.size(), HeadEndTagMatchLength}) - 1;

bool startsWithIgnoringCase(std::string_view text, std::string_view pattern)
{
    return text.size() >= pattern.size() && equalIgnoringAsciiCase(text.substr(0, pattern.size()), pattern);
}

bool isHeadEndTag(std::string_view text)
{
    if (text.size() < HeadEndTagMatchLength || !startsWithIgnoringCase(text, HeadEndTag))
        return false;
    constexpr std::string_view NameEnds = ">/ \t\r\n\f";
    return NameEnds.find(text[HeadEndTag.size()]) != std::string_view::npos;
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
        searchGreaterThan(m_bodyStart, BodyStartTag.size(), text, m_length);
        searchGreaterThan(m_headEnd, HeadEndTag.size(), text, m_length);
        keepTail(text);
        m_length += text.size();
    }
    // Without a "<body" so far, a later one, or the end of the text, may still move the body.
    const bool settled = m_bodyStart.closedAt && m_bodyEndTag;
    return !m_ended && !settled;
}

// Looks for the first body start, body end and head end tags among the '<' at region positions
// below `startsBefore`; a tag that runs past the region is left for the next search.
void HtmlBodyLocator::searchTags(std::string_view region, std::uint64_t regionStart, std::size_t startsBefore)
{
    for (std::size_t p = 0; p < startsBefore && !(m_bodyStart.at && m_bodyEndTag && m_headEnd.at); ++p) {
        const void* found = std::memchr(region.data() + p, '<', startsBefore - p);
        if (found == nullptr)
            return;
        p = static_cast<std::size_t>(static_cast<const char*>(found) - region.data());
        const std::string_view rest = region.substr(p);
        if (!m_bodyStart.at && startsWithIgnoringCase(rest, BodyStartTag))
            m_bodyStart.at = regionStart + p;
        if (!m_bodyEndTag && startsWithIgnoringCase(rest, BodyEndTag))
            m_bodyEndTag = regionStart + p;
        if (!m_headEnd.at && isHeadEndTag(rest))
            m_headEnd.at = regionStart + p;
    }
}

void HtmlBodyLocator::searchGreaterThan(
    Tag& tag, std::size_t tagLength, std::string_view piece, std::uint64_t pieceStart)
{
    if (!tag.at || tag.closedAt)
        return;
    // The tag's own characters hold no '>'.
    const std::uint64_t from = std::max(*tag.at + tagLength, pieceStart) - pieceStart;
    if (from < piece.size()) {
        if (const void* found = std::memchr(piece.data() + from, '>', piece.size() - from))
            tag.closedAt = pieceStart + static_cast<std::uint64_t>(static_cast<const char*>(found) - piece.data());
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
    if (!m_bodyStart.closedAt)
        return std::nullopt;
    return *m_bodyStart.closedAt + 1;
}

HtmlBodyRange HtmlBodyLocator::body() const
{
    HtmlBodyRange range;
    range.hasText = m_length > 0;
    const Tag& opening = m_bodyStart.at ? m_bodyStart : m_headEnd;
    range.begin = opening.closedAt ? *opening.closedAt + 1 : 0;
    range.end = m_bodyEndTag ? *m_bodyEndTag : m_length;
    return range;
}

} // namespace vorlane
