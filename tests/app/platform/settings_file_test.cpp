/*
 * Pins down how settings text is split into lines, searched by key, turned into options and
 * written back, and how this behaves against real files. Text goes through parseSettingsLines and
 * readOptions into a Settings, and comes back through settingsLines and formatSettingsLines;
 * loadSettings and saveSettings put a file named Vorlane.ini at the ends of that path. The early
 * tests work on strings alone, while the later ones use a scratch folder, a missing folder or a
 * full disk. Each test builds its own Settings, so no options carry over from one to the next.
 */
#include "app/platform/settings_file.h"

#include <QRect>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "analysis/file_error.h"
#include "app/main_window/exit_work.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/small_tmpfs.h"

namespace vorlane::app {
namespace {

using vorlane::testing::ScratchFolder;

TEST(SettingsFile, LinesEndAtCrLfCrOrLfAndNulEndsTheText)
{
    // Empty text gives no lines at all, not one empty line.
    EXPECT_EQ(SettingsLines(), parseSettingsLines(""));
    // CR followed by LF is one line end, so only the doubled LF makes an empty line, and the CRLF
    // after "d" does not open another one.
    EXPECT_EQ(SettingsLines({"a=1", "b=2", "c=3", "", "d"}), parseSettingsLines("a=1\r\nb=2\rc=3\n\nd\r\n"));
    // The length is passed because a string made from the bare literal would stop at the NUL. Of
    // the ten bytes, "c=3" lies behind the NUL and is dropped, while "b" counts as a line although
    // no line end follows it.
    EXPECT_EQ(SettingsLines({"a=1", "b"}), parseSettingsLines(std::string("a=1\nb\0c=3\n", 10)));
    EXPECT_EQ(SettingsLines(), parseSettingsLines(std::string("\0a=1", 4)));
}

TEST(SettingsFile, WrittenLinesAreSortedWithoutRegardToCaseAndEndInCrLf)
{
    // A plain byte comparison would put "formLeft" last, since small letters come after capitals
    // in ASCII. The key keeps the case it was given; only the order ignores it.
    EXPECT_EQ("FormHeight=1\r\nformLeft=2\r\nIsLBSentence=True\r\nOpenDir=/x/\r\n",
              formatSettingsLines({"OpenDir=/x/", "IsLBSentence=True", "formLeft=2", "FormHeight=1"}));
    EXPECT_EQ("", formatSettingsLines({}));
}

TEST(SettingsFile, KeysAreFoundWithoutRegardToCaseAndTheFirstLineWins)
{
    // One line without '=', one with an empty name, one key twice in different case, and a value
    // that itself holds '=' and blanks.
    const SettingsLines lines = {"junk", "=x", "isLBsentence=True", "IsLBSentence=False", "OpenDir==a= b "};
    EXPECT_EQ("True", settingsValue(lines, "IsLBSentence"));
    EXPECT_EQ("=a= b ", settingsValue(lines, "OpenDir")); // everything after the first '=', untrimmed
    // An absent key reads as an empty string, just as a key with an empty value would;
    // findSettingsKey below is what tells the two apart.
    EXPECT_EQ("", settingsValue(lines, "PrintFont"));
    EXPECT_EQ("", settingsValue(lines, "junk")); // a line without '=' has no name
    // The index counts every line, the two unusable ones at the front included.
    EXPECT_EQ(std::optional<std::size_t>(2), findSettingsKey(lines, "ISLBSENTENCE"));
    // The whole name has to match, so a key cut short by one letter finds nothing.
    EXPECT_EQ(std::nullopt, findSettingsKey(lines, "IsLBSentenc"));
}

TEST(SettingsFile, IntegersTakeLeadingBlanksAndASignOnly)
{
    EXPECT_EQ(12, parseSettingsInteger("12"));
    EXPECT_EQ(-3, parseSettingsInteger("-3"));
    EXPECT_EQ(7, parseSettingsInteger("  +7"));
    EXPECT_EQ(2147483647, parseSettingsInteger("2147483647"));
    // A trailing blank, a second sign, or a blank between sign and digits makes the whole value
    // unusable; nothing is read up to the bad character. 2147483648 is one more than a 32-bit int
    // can hold, and it is refused rather than wrapped or cut to the limit.
    for (const char* unusable : {"", " ", "abc", "12 ", "1.5", "--1", "+-1", "- 1", "0x10", "2147483648", "9999999999999"})
        EXPECT_EQ(std::nullopt, parseSettingsInteger(unusable)) << unusable;
}

TEST(SettingsFile, UnusableValuesTakeTheirFallbacks)
{
    // The lines to read, then the options expected from them; italic is not compared here.
    struct Case {
        SettingsLines lines;
        bool lineBreaks;
        std::string openDir;
        std::string font;
        int size;
        bool bold;
    };
    // Keys match in either case but the value has to be exactly "True", so "IsLBSentence=true"
    // leaves the option off. Empty strings and sizes of zero or less take the fallback, while a
    // folder such as "/gone/" is kept as written. Of two PrintSize lines the first counts, giving
    // 12 and not 14.
    const Case cases[] = {
        {{}, false, "/app/", "Arial", 10, false}, // a file without the keys: the option is off
        {{"IsLBSentence=true", "PrintBold=TRUE"}, false, "/app/", "Arial", 10, false},
        {{"isLBsentence=True", "printbold=True"}, true, "/app/", "Arial", 10, true},
        {{"OpenDir=", "PrintFont=", "PrintSize=0"}, false, "/app/", "Arial", 10, false},
        {{"OpenDir=/gone/", "PrintFont=Courier New", "PrintSize=-3"}, false, "/gone/", "Courier New", 10, false},
        {{"PrintSize=abc"}, false, "/app/", "Arial", 10, false},
        {{"PrintSize=12", "PrintSize=14"}, false, "/app/", "Arial", 12, false},
    };
    for (const Case& c : cases) {
        Settings settings;
        // The second argument is the folder used when OpenDir is absent or empty.
        readOptions(c.lines, "/app/", settings);
        EXPECT_EQ(c.lineBreaks, settings.LineBreaksAreSentences);
        EXPECT_EQ(c.openDir, settings.openDir);
        EXPECT_EQ(c.font, settings.printFont.face);
        EXPECT_EQ(c.size, settings.printFont.pointSize);
        EXPECT_EQ(c.bold, settings.printFont.bold);
    }
}

// The keys beyond the six options, each read only in its form; anything else reads as unset.
TEST(SettingsFile, EveryKeyIsReadInItsFormAndNothingElse)
{
    // The four placement numbers stand in the order height, left, top, width, and each is judged
    // alone: an unreadable FormTop is unset while its neighbours stay, and a width of 99999999 is
    // cut to 1000000. A view's size is different: if either half is missing, zero or 16385, the
    // whole pair is unset. A grade range may have equal ends, as 7-7, but not reversed ones, as
    // 6-5.
    const struct {
        SettingsLines lines;
        ParagraphRule rule;
        std::optional<GradeRange> target;
        StoredPlacement form;
        std::optional<StoredSize> sentenceView;
    } cases[] = {
        {{}, ParagraphRule::Automatic, std::nullopt, {}, std::nullopt},
        {{"ParagraphRule=lines", "TargetGrade=5-6"}, ParagraphRule::EveryLine, GradeRange{5, 6}, {}, std::nullopt},
        {{"ParagraphRule=blank-lines", "TargetGrade=0-18"}, ParagraphRule::BlankLines, GradeRange{0, 18}, {}, std::nullopt},
        {{"ParagraphRule=auto", "TargetGrade=7-7"}, ParagraphRule::Automatic, GradeRange{7, 7}, {}, std::nullopt},
        {{"ParagraphRule=Lines", "TargetGrade=6-5"}, ParagraphRule::Automatic, std::nullopt, {}, std::nullopt},
        {{"ParagraphRule=every line", "TargetGrade=5"}, ParagraphRule::Automatic, std::nullopt, {}, std::nullopt},
        {{"ParagraphRule= lines", "TargetGrade=5-6 "}, ParagraphRule::Automatic, std::nullopt, {}, std::nullopt},
        {{"FormLeft=-5", "FormTop=x", "FormWidth=99999999", "FormHeight=400"}, ParagraphRule::Automatic, std::nullopt,
         {400, -5, std::nullopt, 1'000'000}, std::nullopt},
        {{"SentenceViewWidth=900", "SentenceViewHeight=650"}, ParagraphRule::Automatic, std::nullopt, {},
         StoredSize{900, 650}},
        {{"SentenceViewWidth=900"}, ParagraphRule::Automatic, std::nullopt, {}, std::nullopt},
        {{"SentenceViewWidth=900", "SentenceViewHeight=0"}, ParagraphRule::Automatic, std::nullopt, {}, std::nullopt},
        {{"SentenceViewWidth=16385", "SentenceViewHeight=650"}, ParagraphRule::Automatic, std::nullopt, {},
         std::nullopt},
    };
    for (const auto& c : cases) {
        // A new object for each row, so that a value read in one row cannot pass for a result of
        // the next.
        Settings settings;
        readOptions(c.lines, "/app/", settings);
        // front() on an empty list is undefined, and the first row has no lines.
        const std::string what = c.lines.empty() ? "no lines" : c.lines.front();
        EXPECT_EQ(c.rule, settings.paragraphRule) << what;
        EXPECT_EQ(c.target, settings.targetGrade) << what;
        EXPECT_EQ(c.form, settings.form) << what;
        EXPECT_EQ(c.sentenceView, settings.sentenceView) << what;
    }
}

// "Language": a code of the language table or "auto", exactly; anything else is Automatic.
// Written only when a language is chosen, and read back as written.
TEST(SettingsFile, TheLanguageIsAChosenCodeOrAutomatic)
{
    // The match is exact: capitals, a leading blank or a code outside the table gives "auto", and
    // "Lang" is not taken as a short form of the key.
    const struct {
        const char* line;
        const char* language;
    } cases[] = {
        {"Language=de", "de"}, {"Language=nl", "nl"}, {"Language=auto", "auto"}, {"Language=DE", "auto"},
        {"Language=ru", "auto"}, {"Language= fr", "auto"}, {"Language=", "auto"}, {"Lang=fr", "auto"},
    };
    for (const auto& c : cases) {
        Settings settings;
        readOptions({c.line}, "/app/", settings);
        EXPECT_EQ(c.language, settings.language) << c.line;
    }
    Settings settings;
    // A Settings that nobody has changed writes no Language line.
    EXPECT_FALSE(findSettingsKey(settingsLines(settings), "Language").has_value());
    settings.language = "es";
    const SettingsLines lines = settingsLines(settings);
    EXPECT_EQ("es", settingsValue(lines, "Language"));
    Settings readBack;
    readOptions(lines, "/app/", readBack);
    EXPECT_EQ("es", readBack.language);
}

// What the history keeps: only "False" turns the texts off, and a bound outside its range (or
// not a number) reads as its default.
TEST(SettingsFile, TheHistorysKeysReadAsTheirDefaultsUnlessUsable)
{
    // The expected values are whether texts are kept, the most drafts and the most megabytes. Both
    // ends of a range are usable, so 1 and 1000000 megabytes stand, but 1000001 goes back to the
    // default 500 instead of being cut to the limit as a form's width is.
    const struct {
        SettingsLines lines;
        HistorySettings history;
    } cases[] = {
        {{}, {true, 200, 500}},
        {{"KeepSentenceTexts=False", "HistoryMaxDrafts=1", "HistoryMaxMegabytes=1000000"}, {false, 1, 1'000'000}},
        {{"KeepSentenceTexts=false", "HistoryMaxDrafts=100000", "HistoryMaxMegabytes=1"}, {true, 100'000, 1}},
        {{"KeepSentenceTexts=0", "HistoryMaxDrafts=0", "HistoryMaxMegabytes=1000001"}, {true, 200, 500}},
        {{"KeepSentenceTexts=True", "HistoryMaxDrafts=-5", "HistoryMaxMegabytes=many"}, {true, 200, 500}},
    };
    for (const auto& c : cases) {
        Settings settings;
        readOptions(c.lines, "/app/", settings);
        EXPECT_EQ(c.history, settings.history) << (c.lines.empty() ? "no lines" : c.lines.front());
    }
}

// What the exit writes, every key of the table with a value, reads back as it was; unset
// values leave their keys out.
TEST(SettingsFile, EveryKeyWrittenReadsBackAsItWas)
{
    Settings settings;
    settings.LineBreaksAreSentences = false;
    settings.openDir = "/home/ann/Documents/";
    settings.printFont = {"Times New Roman", 12, true, false};
    settings.paragraphRule = ParagraphRule::BlankLines;
    settings.targetGrade = GradeRange{4, 7};
    settings.form = {500, -20, 30, 700};
    settings.sentenceView = StoredSize{900, 650};
    settings.repetitionView = StoredSize{820, 600};
    settings.folderOverview = StoredSize{1000, 420};
    settings.history = {false, 50, 800};
    // The text itself is compared as well as the round trip below, because a key renamed in both
    // the writer and the reader would still read back correctly but lose the values in existing
    // files.
    EXPECT_EQ("FolderOverviewHeight=420\r\nFolderOverviewWidth=1000\r\nFormHeight=500\r\nFormLeft=-20\r\nFormTop=30\r\n"
              "FormWidth=700\r\nHistoryMaxDrafts=50\r\nHistoryMaxMegabytes=800\r\nIsLBSentence=False\r\n"
              "KeepSentenceTexts=False\r\nOpenDir=/home/ann/Documents/\r\nParagraphRule=blank-lines\r\n"
              "PrintBold=True\r\nPrintFont=Times New Roman\r\nPrintItalic=False\r\nPrintSize=12\r\n"
              "RepetitionViewHeight=600\r\nRepetitionViewWidth=820\r\nSentenceViewHeight=650\r\nSentenceViewWidth=900\r\n"
              "TargetGrade=4-7\r\n",
              formatSettingsLines(settingsLines(settings)));
    Settings readBack;
    // The fallback folder differs from the saved one, so a lost OpenDir would show in the
    // comparison.
    readOptions(parseSettingsLines(formatSettingsLines(settingsLines(settings))), "/app/", readBack);
    EXPECT_EQ(settings, readBack);

    // The rule left to the text, no target, no sizes and the history's defaults: their keys
    // are left out.
    const Settings defaults;
    Settings plain;
    readOptions(settingsLines(defaults), "/app/", plain);
    EXPECT_EQ(defaults.paragraphRule, plain.paragraphRule);
    // "Form" and "View" are parts of names, so one entry covers all placement keys and another the
    // views' sizes.
    for (const std::string& line : settingsLines(defaults)) {
        for (const char* absent :
             {"ParagraphRule=", "TargetGrade=", "Form", "View", "FolderOverview", "History", "KeepSentenceTexts"})
            EXPECT_EQ(std::string::npos, line.find(absent)) << line;
    }
}

TEST(SettingsFile, FirstLoadCreatesTheSixDefaultLines)
{
    ScratchFolder app;
    Settings settings;
    // An empty problem text means that the load, and here the creation of the file, succeeded.
    EXPECT_EQ("", loadSettings(app.path(), settings).problem);
    EXPECT_EQ("IsLBSentence=True\r\nOpenDir=" + app.path()
                  + "\r\nPrintBold=False\r\nPrintFont=Arial\r\nPrintItalic=False\r\nPrintSize=10\r\n",
              app.read("Vorlane.ini"));
    // A newly created file has this option on, whereas an existing file that lacks the key reads
    // as off.
    EXPECT_TRUE(settings.LineBreaksAreSentences);
    EXPECT_EQ(app.path(), settings.openDir);
}

TEST(SettingsFile, SaveReplacesTheWholeFile)
{
    ScratchFolder app;
    // Saving does not merge: a key unknown to the program is gone afterwards, along with the old
    // values.
    app.write("Vorlane.ini", "Mine=kept?\r\nFormLeft=5\r\nIsLBSentence=True\r\n");
    Settings settings;
    settings.LineBreaksAreSentences = false;
    settings.openDir = "/home/ann/Documents/";
    settings.printFont = {"Times New Roman", 12, true, true};
    settings.form = {200, 5, 6, 300};
    saveSettings(app.path(), settings);
    EXPECT_EQ("FormHeight=200\r\nFormLeft=5\r\nFormTop=6\r\nFormWidth=300\r\n"
              "IsLBSentence=False\r\nOpenDir=/home/ann/Documents/\r\nPrintBold=True\r\nPrintFont=Times New Roman\r\n"
              "PrintItalic=True\r\nPrintSize=12\r\n",
              app.read("Vorlane.ini"));
}

TEST(SettingsFile, AValueWithALineBreakIsNotWrittenAsLines)
{
    ScratchFolder app;
    Settings settings;
    settings.openDir = "/tmp/x\r\nPrintSize=99/";
    saveSettings(app.path(), settings);
    Settings readBack;
    loadSettings(app.path(), readBack);
    EXPECT_EQ(10, readBack.printFont.pointSize);
    // Written as it stands, the value would end at its line break and read back as "/tmp/x". The
    // app's folder comes back instead, as it does for an unset OpenDir.
    EXPECT_EQ(app.path(), readBack.openDir);
}

TEST(SettingsFile, HugeBinaryFileIsReadOnlyUpToTheLimit)
{
    ScratchFolder app;
    std::string bytes = "PrintSize=12\n";
    bytes.reserve(3 << 20);
    // The values run from 1 to 255, as a NUL would end the text early and hide the effect of the
    // limit. 7919 and 255 share no factor, so every 255 bytes in a row hold each value once, one
    // CR and one LF among them.
    for (std::size_t i = 0; bytes.size() < (3u << 20); ++i)
        bytes.push_back(static_cast<char>((i * 7919) % 255 + 1)); // no NUL, lots of line breaks
    // This line starts after 3 MiB; the font staying "Arial" below shows that reading stopped
    // before it.
    bytes += "\nPrintFont=Beyond the limit\n";
    app.write("Vorlane.ini", bytes);
    Settings settings;
    EXPECT_EQ("", loadSettings(app.path(), settings).problem);
    EXPECT_EQ(12, settings.printFont.pointSize);
    EXPECT_EQ("Arial", settings.printFont.face);
}

TEST(SettingsFile, AFileThatCannotBeWrittenLeavesTheDefaultsAndAMessage)
{
    ScratchFolder scratch;
    // The folder is not created, so neither reading nor writing the file can succeed.
    const std::string missingFolder = scratch.path() + "gone/";
    Settings settings;
    const std::string message = loadSettings(missingFolder, settings).problem;
    // Position 0 means the message starts with this text; the reason that follows is left open.
    EXPECT_EQ(0u, message.find("Cannot write file " + missingFolder + "Vorlane.ini")) << message;
    EXPECT_TRUE(settings.LineBreaksAreSentences); // as a newly written file would have it
    EXPECT_EQ(missingFolder, settings.openDir);
    EXPECT_EQ(10, settings.printFont.pointSize);
    // A load hands its problem back as text and still fills in the options, but a save throws, so
    // its callers have to catch.
    EXPECT_THROW(saveSettings(missingFolder, settings), FileError);
}

// On a full disk the first write of the settings fails: it leaves no file at all (not an empty
// one in the file's place), and says why, so that the window can say it once.
TEST(SettingsFile, AFailedFirstWriteOnAFullDiskLeavesNoFile)
{
    ScratchFolder scratch;
    const std::string folder = scratch.path() + "full/";
    std::filesystem::create_directory(folder);
    // Declared after the scratch folder, so it is destroyed before the folder that holds its mount
    // point.
    const vorlane::testing::SmallTmpfs disk(folder, "size=64k");
    if (!disk.mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here (mounting needs root)";
    // Leaves one file, "filler", which takes up the space.
    vorlane::testing::fillUp(folder);
    Settings settings;
    const SettingsLoad loaded = loadSettings(folder, settings);
    EXPECT_EQ("Cannot write file " + folder + "Vorlane.ini: No space left on device", loaded.problem);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Neither the settings file nor a temporary one may remain beside the filler.
    EXPECT_EQ(std::vector<std::string>{"filler"}, names);
    EXPECT_EQ(10, settings.printFont.pointSize); // the defaults, as a new file would give them
}

// The settings name the user's folders: readable by the user alone, whatever the umask.
TEST(SettingsFile, TheFileIsPrivateWhateverTheUmask)
{
    ScratchFolder scratch;
    // A umask of 0 takes no permission bits away, so the mode found below is the one the writer
    // asked for. The umask belongs to the whole process and is put back before the first ASSERT,
    // which would leave the test early on failure.
    const mode_t umask = ::umask(0);
    writeSettingsFile(scratch.path() + "Vorlane.ini", {"PrintSize=12"});
    ::umask(umask);
    struct stat info {};
    ASSERT_EQ(0, ::stat((scratch.path() + "Vorlane.ini").c_str(), &info));
    // The mask removes the file type bits that st_mode also carries.
    EXPECT_EQ(0600u, info.st_mode & 0777u);
    EXPECT_EQ("PrintSize=12\r\n", scratch.read("Vorlane.ini"));
}

} // namespace
} // namespace vorlane::app
