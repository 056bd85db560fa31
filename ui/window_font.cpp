/*
 * Builds an 8 point font with its fallback families on each call.
 */
#include "window_font.h"

#include <QStringList>

namespace vorlane::ui {

QFont windowFont()
{
    QFont font(QStringLiteral("MS Sans Serif"), 8);
    // Replaces the constructor's family, so that name comes again, first in order of preference.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
        QStringLiteral("Arial")});
    return font;
}

} // namespace vorlane::ui
