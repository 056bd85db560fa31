#pragma once
// One JSON object written to a stream as it is produced, through a buffer of fixed size: a
// value that grows with the document (a text, a list of spans) is never held whole.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string_view>

namespace vorlane::cli {

class JsonWriter {
public:
    explicit JsonWriter(std::ostream& out);
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    // "{" and "}": the keys in between are separated by commas. An object inside another is
    // begun right after its key.
    void beginObject();
    void endObject();
    // The key's name (plain ASCII) and its colon, after a comma unless it is the first.
    void key(std::string_view name);

    // Values.
    void integer(std::int64_t value);
    void number(double value); // jsonNumber
    void boolean(bool value);
    void text(std::string_view value);  // jsonText
    void bytes(std::string_view value); // jsonBytes

    // A bytes value (as jsonBytes) given in pieces cut anywhere.
    void beginBytes();
    void bytesPiece(std::string_view piece);
    void endBytes();

    // JSON written as it stands.
    void raw(std::string_view json);
    // Room for `size` bytes of JSON at the returned position; commit() says where they ended.
    char* room(std::size_t size);
    void commit(char* end) { m_end = end; }

    // Hands everything written so far to the stream.
    void flush();
    // The stream, with everything written so far handed to it: for a value that code of its
    // own writes straight to the stream, after the key (or with its own comma and key).
    std::ostream& stream()
    {
        flush();
        m_firstKey = false;
        return m_out;
    }

private:
    std::ostream& m_out;
    std::unique_ptr<char[]> m_buffer;
    char* m_end;
    bool m_firstKey = true;
};

} // namespace vorlane::cli
