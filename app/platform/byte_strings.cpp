/*
 * Wraps QFile's name coding and displayUtf8(); each function returns a string of its own, so a
 * passed view need not outlive the call.
 */
#include "byte_strings.h"

#include <QByteArray>
#include <QFile>

#include "analysis/display_text.h"

namespace vorlane::app {

QString pathFromBytes(std::string_view bytes)
{
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string pathToBytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString displayString(std::string_view bytes)
{
    return QString::fromStdString(displayUtf8(bytes));
}

} // namespace vorlane::app
