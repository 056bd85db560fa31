#pragma once
// File names in the order a reader expects, whatever the program's locale: runs of digits by
// their value ("chapter-2" before "chapter-10"), letters without regard to their case, in the
// collation of the user's language (ICU's; its root collation for the C and POSIX locales, whose
// plain byte order would put "chapter-10" before "chapter-2" and "Zebra" before "apple"). Names
// that this order takes as equal ("Notes" and "notes") are ordered by their bytes, so the order
// is total and a sort is the same every time.

#include <memory>
#include <string_view>

struct UCollator;

namespace vorlane {

class NaturalOrder {
public:
    // `locale`: a locale name such as "de_DE" or "en_GB"; "", "C" and "POSIX" take the root
    // collation. A name ICU does not know takes the collation of its nearest known parent.
    explicit NaturalOrder(std::string_view locale);
    ~NaturalOrder();
    NaturalOrder(NaturalOrder&&) noexcept;
    NaturalOrder& operator=(NaturalOrder&&) noexcept;

    // <0, 0 or >0 as `a` sorts before, with or after `b` (both UTF-8; bytes that are not UTF-8
    // compare as replacement characters, then by their bytes). 0 only for equal bytes.
    int compare(std::string_view a, std::string_view b) const;
    bool operator()(std::string_view a, std::string_view b) const { return compare(a, b) < 0; }

private:
    struct Closer {
        void operator()(UCollator* collator) const;
    };
    std::unique_ptr<UCollator, Closer> m_collator;
};

} // namespace vorlane
