#include "document_kinds.h"

#include <array>

#include "char_classes.h"

namespace vorlane {

namespace {

struct DocumentKind {
    std::string_view extension; // lower-case, dot included
    std::string_view name;
};

constexpr std::array DocumentKinds{
    DocumentKind{".htm", "html"},
    DocumentKind{".html", "html"},
    DocumentKind{".rtf", "rtf"},
    DocumentKind{".txt", "text"},
};

constexpr std::string_view OtherKind = "text";

bool endsWithIgnoringCase(std::string_view name, std::string_view lowerSuffix)
{
    if (name.size() < lowerSuffix.size())
        return false;
    const std::string_view tail = name.substr(name.size() - lowerSuffix.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (asciiLower(tail[i]) != lowerSuffix[i])
            return false;
    }
    return true;
}

std::string_view baseName(std::string_view fileName)
{
    const std::size_t slash = fileName.rfind('/');
    return slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
}

const DocumentKind* kindOf(std::string_view fileName)
{
    const std::string_view name = baseName(fileName);
    for (const DocumentKind& kind : DocumentKinds) {
        if (endsWithIgnoringCase(name, kind.extension))
            return &kind;
    }
    return nullptr;
}

} // namespace

bool isDocumentFileName(std::string_view fileName)
{
    return kindOf(fileName) != nullptr;
}

std::string_view documentKindName(std::string_view fileName)
{
    const DocumentKind* kind = kindOf(fileName);
    return kind != nullptr ? kind->name : OtherKind;
}

} // namespace vorlane
