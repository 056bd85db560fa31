#include "rtf_control_words.h"

#include <array>

namespace vorlane::rtf {

namespace {

struct Entry {
    std::string_view name;
    ControlWord word;
};

constexpr ControlWord skip{Action::SkipDestination, 0};
constexpr ControlWord breakLine{Action::Break, 0};
constexpr ControlWord tab{Action::Tab, 0};
constexpr ControlWord character(char32_t codePoint)
{
    return {Action::Character, codePoint};
}

// Destinations are left out of the text when they hold something other than the body: tables
// of fonts, colours, styles, lists and revisions, document properties, pictures and embedded
// objects, headers, footers, notes and their separators, list numbers already drawn in
// \listtext or \pntext, field instructions, index and contents entries, bookmarks.
// Destinations marked with \* that are not listed here are skipped as well.
constexpr Entry Entries[] = {
    {"fonttbl", {Action::FontTable, 0}},
    {"colortbl", skip},
    {"stylesheet", skip},
    {"listtable", skip},
    {"listoverridetable", skip},
    {"revtbl", skip},
    {"rsidtbl", skip},
    {"filetbl", skip},
    {"info", skip},
    {"pict", skip},
    {"shppict", skip},
    {"nonshppict", skip},
    {"objdata", skip},
    {"header", skip},
    {"headerl", skip},
    {"headerr", skip},
    {"headerf", skip},
    {"footer", skip},
    {"footerl", skip},
    {"footerr", skip},
    {"footerf", skip},
    {"footnote", skip},
    {"ftnsep", skip},
    {"ftnsepc", skip},
    {"ftncn", skip},
    {"aftnsep", skip},
    {"aftnsepc", skip},
    {"aftncn", skip},
    {"annotation", skip},
    {"listtext", skip},
    {"pntext", skip},
    {"pn", skip},
    {"pntxta", skip},
    {"pntxtb", skip},
    {"fldinst", skip},
    {"xe", skip},
    {"tc", skip},
    {"tcn", skip},
    {"bkmkstart", skip},
    {"bkmkend", skip},
    {"template", skip},
    {"private", skip},
    {"generator", skip},
    {"themedata", skip},
    {"colorschememapping", skip},
    {"latentstyles", skip},
    {"datastore", skip},
    {"xmlnstbl", skip},
    {"fldrslt", {Action::ShownDestination, 0}},
    {"ud", {Action::ShownDestination, 0}},
    {"upr", {Action::UnicodeAlternates, 0}},

    {"par", breakLine},
    {"sect", breakLine},
    {"page", breakLine},
    {"row", breakLine},
    {"nestrow", breakLine},
    {"line", breakLine},
    {"column", breakLine},
    {"tab", tab},
    {"cell", tab},
    {"nestcell", tab},

    {"emdash", character(0x2014)},
    {"endash", character(0x2013)},
    {"lquote", character(0x2018)},
    {"rquote", character(0x2019)},
    {"ldblquote", character(0x201C)},
    {"rdblquote", character(0x201D)},
    {"bullet", character(0x2022)},
    {"emspace", character(0x2003)},
    {"enspace", character(0x2002)},
    {"qmspace", character(0x2005)},
    {"zwj", character(0x200D)},
    {"zwnj", character(0x200C)},
    {"zwbo", character(0x200B)},
    {"zwnbo", character(0x2060)},
    {"ltrmark", character(0x200E)},
    {"rtlmark", character(0x200F)},

    {"u", {Action::Unicode, 0}},
    {"uc", {Action::UnicodeSkip, 0}},
    {"bin", {Action::Binary, 0}},
    {"f", {Action::Font, 0}},
    {"fcharset", {Action::FontCharset, 0}},
    {"cpg", {Action::FontCodePage, 0}},
    {"deff", {Action::DefaultFont, 0}},
    {"v", {Action::Hidden, 0}},
    {"plain", {Action::Plain, 0}},
    {"ansi", {Action::DocumentCharset, 1252}},
    {"mac", {Action::DocumentCharset, 10000}},
    {"pc", {Action::DocumentCharset, 437}},
    {"pca", {Action::DocumentCharset, 850}},
    {"ansicpg", {Action::DocumentCodePage, 0}},
};

constexpr std::uint32_t hashOf(std::string_view letters)
{
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char c : letters)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

// Open addressing over a table at least four times the number of words: a lookup is one hash
// and, nearly always, one comparison.
constexpr std::size_t SlotCount = 512;
static_assert(SlotCount >= 4 * std::size(Entries));

constexpr std::array<std::uint8_t, SlotCount> makeSlots()
{
    std::array<std::uint8_t, SlotCount> slots{}; // entry index + 1; 0 is an empty slot
    for (std::size_t entry = 0; entry < std::size(Entries); ++entry) {
        std::size_t slot = hashOf(Entries[entry].name) % SlotCount;
        while (slots[slot] != 0)
            slot = (slot + 1) % SlotCount;
        slots[slot] = static_cast<std::uint8_t>(entry + 1);
    }
    return slots;
}

constexpr auto Slots = makeSlots();
static_assert(std::size(Entries) < 255);

} // namespace

ControlWord lookupControlWord(std::string_view letters)
{
    if (letters.size() > MaxControlWordLength)
        return {};
    for (std::size_t slot = hashOf(letters) % SlotCount; Slots[slot] != 0; slot = (slot + 1) % SlotCount) {
        const Entry& entry = Entries[Slots[slot] - 1];
        if (entry.name == letters)
            return entry.word;
    }
    return {};
}

} // namespace vorlane::rtf
