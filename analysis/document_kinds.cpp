#include "document_kinds.h"

#include <algorithm>
#include <array>

#include "char_classes.h"

namespace vorlane {

namespace {

constexpr std::array<std::string_view, 4> Extensions = {".htm", ".html", ".rtf", ".txt"};

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size()
        && std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char a, char b) { return a == asciiLower(b); });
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
