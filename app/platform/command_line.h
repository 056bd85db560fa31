#pragma once
// The desktop program's command line: `vorlane [--help | --version] [FILE...]`, and the one
// text a later start hands to the running copy, with its way back into arguments.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vorlane::app {

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    // The documents named, in order; the program opens the first.
    QStringList files;
    // For Error: what is wrong, e.g. "unknown option: --foo".
    QString error;
};

// Reads the arguments after the program name. "--" ends the options; "-" and anything not
// starting with '-' is a FILE. --help and --version win over files wherever they stand.
CommandLine parseCommandLine(const QStringList& arguments);

// The usage text of --help.
QString usageText();

// The arguments as one text: separated by spaces; an argument that is empty or holds a space,
// another blank, a quote or a backslash is put in double quotes, with '"' and '\' escaped by a
// backslash. splitCommandLineText() gives the arguments back.
QByteArray commandLineText(const QStringList& arguments);
QStringList splitCommandLineText(const QByteArray& text);

// The first document a handed-over command line names (its first word is the program), or ""
// when it names none or is not a command line this program understands.
QString firstFileOfCommandLineText(const QByteArray& text);

} // namespace vorlane::app
