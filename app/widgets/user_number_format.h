#pragma once
// The separators of the user's locale, for the figures the windows show.

#include <QLocale>

#include "analysis/statistics_text.h"

namespace vorlane::app {

inline NumberFormat userNumberFormat()
{
    const QLocale locale;
    return {locale.decimalPoint().toStdString(), locale.groupSeparator().toStdString()};
}

} // namespace vorlane::app
