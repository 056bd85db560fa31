/*
 * Prints Qt values in failure messages through overloads in the global namespace, where the Qt
 * types live, because GoogleTest finds PrintTo by argument-dependent lookup.
 */
#pragma once
// Readable GoogleTest output for the Qt values the GUI tests compare.

#include <ostream>

#include <QRect>
#include <QString>
#include <QStringList>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    // Texts a and b print as {"a", "b"}.
    for (qsizetype i = 0; i < texts.size(); ++i)
        *out << (i > 0 ? ", \"" : "\"") << texts[i].toStdString() << '"';
    *out << '}';
}

inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << "QRect(" << rect.x() << ", " << rect.y() << ", " << rect.width() << ", " << rect.height() << ')';
}
