/*
 * Checks how the program reads its arguments, and how an argument list is turned into one line of
 * text and back. The text form quotes what needs it, so splitting it returns the same list. A
 * receiver of such a text takes the first file from it by way of the same option rules. The help
 * text is checked against the list of document extensions.
 */
#include "app/platform/command_line.h"

#include "analysis/document_kinds.h"

#include <gtest/gtest.h>

namespace vorlane::app {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, OptionsAndFiles)
{
    struct Case {
        QStringList arguments;
        Action action;
        QStringList files;
    };
    // A lone "-" is a file name, and after "--" everything is, even "--help". Help wins over
    // version and version over an unknown option, in whatever order they come. Files are collected
    // in each of these cases.
    const Case cases[] = {
        {{}, Action::Run, {}},
        {{"notes.txt"}, Action::Run, {"notes.txt"}},
        {{"a.txt", "b.rtf"}, Action::Run, {"a.txt", "b.rtf"}},
        {{"-"}, Action::Run, {"-"}},
        {{"--", "--help", "-x.txt"}, Action::Run, {"--help", "-x.txt"}},
        {{"--help"}, Action::Help, {}},
        {{"-h"}, Action::Help, {}},
        {{"--version"}, Action::Version, {}},
        {{"a.txt", "--version"}, Action::Version, {"a.txt"}},
        {{"--version", "--help"}, Action::Help, {}},
        {{"--bogus", "--version"}, Action::Version, {}},
        {{"--bogus", "a.txt"}, Action::Error, {"a.txt"}},
    };
    for (const Case& c : cases) {
        const CommandLine parsed = parseCommandLine(c.arguments);
        EXPECT_EQ(c.action, parsed.action) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(c.files, parsed.files) << c.arguments.join(' ').toStdString();
    }
    // With two unknown options, the error names the first.
    EXPECT_EQ(QStringLiteral("unknown option: --bogus"), parseCommandLine({"--bogus", "-y"}).error);
}

TEST(CommandLine, TheTextIsQuotedWhereNeeded)
{
    // Spaces, quotes and an empty argument call for quoting. Without the quotes, the empty one
    // would vanish from the text.
    EXPECT_EQ("/opt/vorlane \"a b.txt\" \"\" \"say \\\"hi\\\"\" plain",
              commandLineText({"/opt/vorlane", "a b.txt", "", "say \"hi\"", "plain"}));
    // A backslash is doubled inside the quotes, while a tab is only enclosed and stays as it is.
    EXPECT_EQ("vorlane \"C:\\\\x\" \"tab\there\"", commandLineText({"vorlane", "C:\\x", "tab\there"}));
}

TEST(CommandLine, TheTextGivesTheArgumentsBack)
{
    // Backslashes and quotes next to each other are the hard cases. If the backslash ending "end\"
    // were not doubled, it would escape the closing quote and swallow the next argument.
    const QStringList awkward[] = {
        {"vorlane"},
        {"vorlane", ""},
        {"vorlane", "/home/ann/my notes.txt"},
        {"vorlane", "end\\", "\\\"", "\"", "a\"b c"},
        {"vorlane", "line\nbreak.txt", "tab\t.txt", "  "},
        {"vorlane", QString::fromUtf8("/home/\xc3\xa5sa/r\xc3\xa9sum\xc3\xa9.rtf")},
    };
    for (const QStringList& arguments : awkward)
        EXPECT_EQ(arguments, splitCommandLineText(commandLineText(arguments))) << arguments.join('|').toStdString();
}

TEST(CommandLine, TheFirstFileOfAHandedOverText)
{
    // The first entry is the program itself and is skipped.
    EXPECT_EQ(QStringLiteral("/d/a b.txt"), firstFileOfCommandLineText("/usr/bin/vorlane \"/d/a b.txt\" /d/c.txt"));
    EXPECT_EQ(QString(), firstFileOfCommandLineText("/usr/bin/vorlane"));
    EXPECT_EQ(QString(), firstFileOfCommandLineText(""));
    // The parser does collect the file here, but a text that asks for something other than a
    // normal run gives no file to open.
    EXPECT_EQ(QString(), firstFileOfCommandLineText("vorlane --version /d/a.txt"));
    EXPECT_EQ(QString(), firstFileOfCommandLineText("vorlane --bogus /d/a.txt"));
    // Text from outside: an unclosed quote or stray bytes give a name, never a crash.
    EXPECT_EQ(QStringLiteral("/d/open"), firstFileOfCommandLineText("vorlane \"/d/open"));
    EXPECT_EQ(QString(QChar::ReplacementCharacter), firstFileOfCommandLineText("vorlane \xff"));
}

// The help names every kind of document read, in the program's order, and keeps to 80 columns.
TEST(CommandLine, HelpListsEveryDocumentExtension)
{
    const QString help = usageText();
    QStringList extensions;
    for (const std::string_view extension : documentExtensions())
        extensions.append(QString::fromLatin1(extension.data(), static_cast<qsizetype>(extension.size())));
    QString flowing = help;
    // The extension list may wrap over several lines, so line breaks become spaces before the
    // search.
    flowing.replace(QLatin1Char('\n'), QLatin1Char(' '));
    EXPECT_TRUE(flowing.contains(QLatin1Char('(') + extensions.join(QLatin1String(", ")) + QLatin1String(").")))
        << help.toStdString();
    for (const QString& line : help.split(QLatin1Char('\n')))
        EXPECT_LE(line.size(), 80) << line.toStdString();
}

} // namespace
} // namespace vorlane::app
