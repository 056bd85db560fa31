/*
 * Turns arguments into an action with a list of files, and packs a whole command line into one
 * UTF-8 text that can be taken apart again. commandLineText() quotes and escapes what
 * splitCommandLineText() undoes, so the two must change together. firstFileOfCommandLineText()
 * splits such a text, drops the program word and runs parseCommandLine() on the rest, so a
 * handed-over line follows the same option rules as direct arguments.
 */
#include "command_line.h"

#include "analysis/document_kinds.h"

namespace vorlane::app {

namespace {

// `text` broken at its spaces into lines of at most `width` characters (a longer word keeps a
// line of its own).
QString wrapped(const QString& text, qsizetype width)
{
    QString result;
    qsizetype lineLength = 0;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        // The 1 is the joining space: at width 10, a 4-letter and a 5-letter word share a line.
        // Testing lineLength first keeps an overlong first word from leaving an empty line above
        // it.
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            result += QLatin1Char('\n');
            lineLength = 0;
        } else if (lineLength > 0) {
            result += QLatin1Char(' ');
            ++lineLength;
        }
        result += word;
        lineLength += word.size();
    }
    return result;
}

// An empty argument needs quotes because the splitter drops bare runs of spaces.
bool needsQuotes(const QString& argument)
{
    if (argument.isEmpty())
        return true;
    for (const QChar c : argument) {
        if (c.isSpace() || c == QLatin1Char('"') || c == QLatin1Char('\\') || c.unicode() < 0x20)
            return true;
    }
    return false;
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine result;
    bool onlyFiles = false;
    for (const QString& argument : arguments) {
        // onlyFiles is tested first, so after "--" even "--help" or a second "--" is a file.
        if (onlyFiles || !argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            result.files.append(argument);
        } else if (argument == QLatin1String("--")) {
            onlyFiles = true;
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            result.action = CommandLine::Action::Help;
        } else if (argument == QLatin1String("--version") || argument == QLatin1String("-v")) {
            // Help wins in either order. Both actions also replace an earlier Error, whose text
            // stays in `error`, so read that only when the action is Error.
            if (result.action != CommandLine::Action::Help)
                result.action = CommandLine::Action::Version;
        } else if (result.action == CommandLine::Action::Run) {
            // Reached only while the action is Run: the first unknown option is the one reported.
            result.action = CommandLine::Action::Error;
            result.error = QStringLiteral("unknown option: ") + argument;
        }
    }
    return result;
}

QString usageText()
{
    // Only the sentence with the extension list is wrapped, as its length varies with that list.
    return QStringLiteral("Usage: vorlane [FILE]\n")
        + wrapped(QStringLiteral("Shows the statistics, readability and word lists of a document (")
                + QString::fromStdString(documentExtensionList()) + QStringLiteral("). With FILE, its folder is shown"),
            80)
        + QStringLiteral("\n"
                         "and FILE is analysed; when Vorlane\n"
                         "already runs, that window opens FILE and comes to the front. Of several files,\n"
                         "the first is opened.\n"
                         "\n"
                         "  --help     show this text\n"
                         "  --version  show the version\n");
}

QByteArray commandLineText(const QStringList& arguments)
{
    QStringList quoted;
    for (QString argument : arguments) {
        if (needsQuotes(argument)) {
            // Backslashes go first; otherwise the one added before a quote would be doubled, and
            // the splitter would end the argument at that quote.
            argument.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
            argument = QLatin1Char('"') + argument + QLatin1Char('"');
        }
        quoted.append(argument);
    }
    return quoted.join(QLatin1Char(' ')).toUtf8();
}

QStringList splitCommandLineText(const QByteArray& text)
{
    const QString line = QString::fromUtf8(text);
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            // Escapes count only inside quotes; a backslash that ends the text is kept as it is.
            if (c == QLatin1Char('\\') && i + 1 < line.size())
                current += line[++i];
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                current += c;
        } else if (c == QLatin1Char(' ')) {
            if (inArgument)
                arguments.append(current);
            current.clear();
            inArgument = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
            // Set at the quote itself, so that "" yields an empty argument.
            inArgument = true;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument)
        arguments.append(current);
    return arguments;
}

QString firstFileOfCommandLineText(const QByteArray& text)
{
    const QStringList arguments = splitCommandLineText(text);
    if (arguments.isEmpty())
        return QString();
    const CommandLine commandLine = parseCommandLine(arguments.mid(1));
    // Help, Version and Error give no file even when the line names one.
    if (commandLine.action != CommandLine::Action::Run || commandLine.files.isEmpty())
        return QString();
    return commandLine.files.first();
}

} // namespace vorlane::app
