#pragma once
// Byte classes of the analysis, as 256-entry tables so hot loops test a byte with one load.

#include <array>
#include <cstddef>
#include <string_view>

namespace vorlane {

using ByteTable = std::array<bool, 256>;

constexpr ByteTable makeByteTable(std::string_view members)
{
    ByteTable table{};
    for (const char c : members)
        table[static_cast<unsigned char>(c)] = true;
    return table;
}

constexpr bool inTable(const ByteTable& table, char c)
{
    return table[static_cast<unsigned char>(c)];
}

// Only 'A'..'Z' fold; bytes of 128 and above never do.
constexpr char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `a` and `b` are equal once 'A'..'Z' are folded to 'a'..'z'.
constexpr bool equalIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    }
    return true;
}

constexpr char asciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The 65 characters a word is made of: apostrophe, hyphen, digits, letters, backtick.
inline constexpr ByteTable WordChars
    = makeByteTable("'-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ`abcdefghijklmnopqrstuvwxyz");

} // namespace vorlane
