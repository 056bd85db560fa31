#include "natural_order.h"

#include <string>

#include <unicode/ucol.h>

namespace vorlane {

namespace {

// ICU's name of the locale whose collation `locale` takes.
std::string collationLocale(std::string_view locale)
{
    const std::string name(locale.substr(0, locale.find_first_of(".@"))); // "de_DE.UTF-8" -> "de_DE"
    if (name.empty() || name == "C" || name == "POSIX")
        return "und";
    return name;
}

} // namespace

void NaturalOrder::Closer::operator()(UCollator* collator) const
{
    ucol_close(collator);
}

NaturalOrder::NaturalOrder(std::string_view locale)
{
    UErrorCode status = U_ZERO_ERROR;
    m_collator.reset(ucol_open(collationLocale(locale).c_str(), &status));
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        m_collator.reset(ucol_open("und", &status));
    }
    if (m_collator == nullptr)
        return; // byte order then; ICU without its data is no real installation
    // Small and capital letters alike; accents still tell words apart.
    ucol_setStrength(m_collator.get(), UCOL_SECONDARY);
    ucol_setAttribute(m_collator.get(), UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
}

NaturalOrder::~NaturalOrder() = default;
NaturalOrder::NaturalOrder(NaturalOrder&&) noexcept = default;
NaturalOrder& NaturalOrder::operator=(NaturalOrder&&) noexcept = default;

int NaturalOrder::compare(std::string_view a, std::string_view b) const
{
    if (m_collator != nullptr) {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult order = ucol_strcollUTF8(m_collator.get(), a.data(), static_cast<int32_t>(a.size()),
            b.data(), static_cast<int32_t>(b.size()), &status);
        if (U_SUCCESS(status) && order != UCOL_EQUAL)
            return order == UCOL_LESS ? -1 : 1;
    }
    return a.compare(b);
}

} // namespace vorlane
