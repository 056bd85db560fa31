#include "document_kinds.h"

#include <algorithm>
#include <array>

namespace vorlane {

namespace {

constexpr std::array<std::string_view, 4> Extensions = {".htm", ".html", ".rtf", ".txt"};

char lowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size()
        && std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return a == lowerAscii(b); });
}

} // namespace

std::span<const std::string_view> documentExtensions()
{
    return Extensions;
}

bool isDocumentFileName(std::string_view fileName)
{
    return std::any_of(Extensions.begin(), Extensions.end(),
                       [&](std::string_view extension) { return endsWithIgnoringCase(fileName, extension); });
}

} // namespace vorlane
