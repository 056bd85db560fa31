#pragma once
// Where the working text goes while a document is read: a string in memory, or nowhere. The
// string keeps the first `limit` bytes of the text and no more, so that a caller who needs only
// the beginning never holds a huge document whole.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace vorlane {

// Where a reading may also hand the whole working text as it reads it, in slices in text order
// (the standard figures made beside the reading).
class WorkingTextStream {
public:
    virtual void add(std::string_view bytes) = 0;

protected:
    ~WorkingTextStream() = default;
};

class WorkingTextSink {
public:
    explicit WorkingTextSink(std::string* text, std::size_t limit = std::numeric_limits<std::size_t>::max())
        : m_text(text), m_limit(limit)
    {
    }

    void write(std::string_view bytes)
    {
        if (m_text != nullptr && m_text->size() < m_limit)
            m_text->append(bytes.substr(0, m_limit - m_text->size()));
    }

    // Cuts the text back to its first `size` bytes; later writes follow them.
    void truncate(std::uint64_t size)
    {
        if (m_text != nullptr && m_text->size() > size)
            m_text->resize(static_cast<std::size_t>(size));
    }

private:
    std::string* m_text;
    std::size_t m_limit;
};

} // namespace vorlane
