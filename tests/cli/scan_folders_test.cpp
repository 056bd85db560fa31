// vorlane-scan's folder arguments, --csv and --jobs.

#include "scan_command.h"

#include <filesystem>
#include <sstream>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "tests/cli/scan_run.h"
#include "tests/support/ordinary_user_file_access.h"
#include "tests/support/scratch_folder.h"

namespace vorlane::cli {
namespace {

using vorlane::testing::ScratchFolder;
namespace fs = std::filesystem;

using vorlane::cli::testing::Result;
using vorlane::cli::testing::scan;

// Fourteen columns, with the error last. Lines end in CR LF, the header's included.
constexpr char Header[] = "file,kind,chars,words,sentences,syllables,words_per_sentence,chars_per_word,"
                          "syllables_per_word,reading_age,grade_level,readability,file_too_large,error\r\n";

// A comma or quote is quoted; a line break, like every control character, is escaped, in the
// line and on standard error, so that a name cannot forge a line or command the terminal.
TEST(VorlaneScanCsv, NamesWithACommaAQuoteAndALineBreakAreQuotedAndEscaped)
{
    ScratchFolder docs;
    const std::string odd = docs.write("a,\"b\"\nc.txt", " The cat sat. The dog ran. ");
    const Result r = scan({"--csv", odd, docs.path() + "gone\x1b[2J.txt"});
    EXPECT_EQ(1, r.code);
    const std::string quotedPath = "\"" + docs.path() + "a,\"\"b\"\"\\x0Ac.txt\"";
    EXPECT_EQ(Header + quotedPath + ",text,20,8,2,4,4,2.5,0.5,0.87,-3.13,Primer,false,\r\n" + docs.path()
                  + "gone\\x1B[2J.txt,,,,,,,,,,,,,No such file: " + docs.path() + "gone\\x1B[2J.txt\r\n",
              r.out);
    EXPECT_EQ("No such file: " + docs.path() + "gone\\x1B[2J.txt\n", r.err);
}

TEST(VorlaneScanCsv, OptionsThatDoNotGoTogether)
{
    ScratchFolder docs;
    const std::string file = docs.write("a.txt", "Some text here. ");
    // Zero, a word, a number that is too large and a missing value are all refused before anything
    // is written. Each row needs at least two arguments, because the failure message prints
    // args[1].
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--jobs", "0", file}, {"--jobs", "many", file}, {"--jobs=99999", file}, {file, "--jobs"}}) {
        const Result r = scan(args);
        EXPECT_EQ(2, r.code) << args[0] << ' ' << args[1];
        EXPECT_EQ("", r.out);
    }
    // The accepted spellings: the value after an equals sign, or as the next argument of the short
    // form.
    EXPECT_EQ(0, scan({"--jobs=3", "--csv", file}).code);
    EXPECT_EQ(0, scan({"-j", "1", file}).code);
}

// A CSV line has a column for each figure and no room for what these options add: the mix is
// bad usage, named in the message, whichever comes first on the line.
TEST(VorlaneScanCsv, OptionsThatAddOutputAreRefusedWithCsv)
{
    ScratchFolder docs;
    const std::string file = docs.write("a.txt", "Some text here. ");
    struct Case {
        std::vector<std::string> options;
        // The option as the message names it, without its value: "--occurrences=some" is reported
        // as "--occurrences".
        std::string named;
    };
    for (const Case& c : std::vector<Case>{
             {{"--json"}, "--json"},
             {{"--text"}, "--text"},
             {{"--words"}, "--words"},
             {{"--by-frequency"}, "--by-frequency"},
             {{"--occurrences", "some"}, "--occurrences"},
             {{"--occurrences=some"}, "--occurrences"},
             {{"--sentences"}, "--sentences"},
             {{"--repetition"}, "--repetition"},
         }) {
        for (const bool csvFirst : {true, false}) {
            std::vector<std::string> args = c.options;
            // Putting --csv at the end places it after an option's value, so "--occurrences some
            // --csv" does not take --csv for the word.
            args.insert(csvFirst ? args.begin() : args.end(), "--csv");
            args.push_back(file);
            const Result r = scan(args);
            EXPECT_EQ(2, r.code) << c.named;
            EXPECT_EQ("", r.out) << c.named;
            // Position 0 means that the message opens the error output; more text may follow it.
            EXPECT_EQ(0u, r.err.find("vorlane-scan: --csv cannot be combined with " + c.named + "\n")) << r.err;
        }
    }
}

TEST(VorlaneScanFolders, AFolderStandsForItsDocumentsJoinedToItsPath)
{
    ScratchFolder root;
    fs::create_directories(root.path() + "docs/sub");
    root.write("docs/b.TXT", "Second text. ");
    root.write("docs/a.htm", "<body>First page. </body>");
    root.write("docs/.hidden.txt", "Hidden. ");
    root.write("docs/notes.log", "Not a document kind. ");
    root.write("docs/sub/c.rtf", "{\\rtf1 Third. }");
    // The link leads from docs/sub back to docs. A recursive run that followed it would list the
    // same documents again under longer paths, and the exact lists below would fail.
    fs::create_directory_symlink(root.path() + "docs", root.path() + "docs/sub/loop");
    const std::string folder = root.path() + "docs";

    // Takes the first field of each row by cutting at the first comma, which works only while no
    // path here needs quoting.
    const auto files = [](const std::string& csv) {
        std::vector<std::string> names;
        std::istringstream lines(csv);
        std::string line;
        std::getline(lines, line); // the header
        while (std::getline(lines, line))
            names.push_back(line.substr(0, line.find(',')));
        return names;
    };
    // Without --recursive the subfolder is left out. The hidden file and the .log file are
    // skipped, while the extension .TXT counts in capitals too.
    EXPECT_EQ(std::vector<std::string>({folder + "/a.htm", folder + "/b.TXT"}), files(scan({"--csv", folder}).out));
    // The slash at the end of the folder argument must not be doubled in the joined paths.
    EXPECT_EQ(std::vector<std::string>({folder + "/a.htm", folder + "/b.TXT", folder + "/sub/c.rtf"}),
              files(scan({"--csv", "--recursive", folder + "/"}).out));
    // A file named beside the folder keeps its place, whatever its extension.
    EXPECT_EQ(std::vector<std::string>({folder + "/notes.log", folder + "/a.htm", folder + "/b.TXT"}),
              files(scan({"--csv", folder + "/notes.log", folder}).out));

    // This path goes through the link back to docs and then into sub, so a link named in the
    // argument itself is passed through.
    const Result empty = scan({"--csv", folder + "/sub/loop/sub"});
    EXPECT_EQ(0, empty.code);
}

// A folder that may be listed but not entered is an error row and exit status 1, as an
// unreadable file is; never a folder that quietly holds no documents.
TEST(VorlaneScanFolders, AFolderThatCannotBeEnteredIsAnError)
{
    ScratchFolder root;
    fs::create_directories(root.path() + "shut");
    root.write("shut/a.txt", "Some text. ");
    ::chmod(root.path().c_str(), 0755);
    ::chmod((root.path() + "shut").c_str(), 0744);
    Result r;
    {
        const vorlane::testing::OrdinaryUserFileAccess asOrdinaryUser;
        r = scan({"--csv", root.path() + "shut"});
    }
    ::chmod((root.path() + "shut").c_str(), 0755);
    EXPECT_EQ(1, r.code);
    const std::string error = "Cannot read folder " + root.path() + "shut: Permission denied";
    EXPECT_EQ(Header + root.path() + "shut,,,,,,,,,,,,," + error + "\r\n", r.out);
    EXPECT_EQ(error + "\n", r.err);
}

// The output of a run does not depend on how many files are analysed at a time, also for files
// that cannot be read, are missing, empty, binary, or past the word-list size.
TEST(VorlaneScanJobs, OutputIsTheSameForOneJobAndFour)
{
    ScratchFolder root;
    fs::create_directories(root.path() + "mixed/sub");
    std::string large;
    while (large.size() <= 2'000'000)
        large += "The lamp was lit at dusk, and the ships passed in the night! ";
    root.write("mixed/large.txt", large);
    // Sizes grow from no filler to 23 x 700 = 16,100 letters, so that files of uneven length run
    // side by side and may finish out of order.
    for (int i = 0; i < 24; ++i)
        root.write("mixed/doc" + std::to_string(i) + ".txt", std::string(static_cast<std::size_t>(i) * 700, 'a') + " Word. and more words. ");
    // The explicit length keeps the leading zero byte, at which a string built from the bare
    // literal would end.
    root.write("mixed/binary.txt", std::string("\0\xff\xfe\x01 text \x80\r\r", 12) + std::string(5000, '\x7f'));
    root.write("mixed/empty.htm", "");
    root.write("mixed/nobody.html", "<html><head>no body at all");
    root.write("mixed/broken.rtf", "{\\rtf1{{{{{{{{{\\bin99999999 ");
    root.write("mixed/sub/inner.txt", "Inside. Yes. ");
    // Mode 0 keeps out an ordinary user but not root, so nothing below expects a certain result
    // for this file, only the same one from both runs.
    root.write("mixed/locked.txt", "Not for reading. ");
    ::chmod((root.path() + "mixed/locked.txt").c_str(), 0);
    // Fails to read for every user, root included: reading the first page of the process's
    // own memory is an I/O error.
    fs::create_symlink("/proc/self/mem", root.path() + "mixed/unreadable.txt");

    // inner.txt is reached twice, through the folder and by its own name, with a missing file in
    // between, so the order of repeated and failing arguments is compared as well.
    const std::vector<std::string> files = {root.path() + "mixed", root.path() + "missing.txt", root.path() + "mixed/sub/inner.txt"};
    for (const char* form : {"--csv", "--json", "--words"}) {
        std::vector<std::string> one = {form, "--recursive", "--jobs", "1"};
        std::vector<std::string> four = {form, "--recursive", "--jobs", "4"};
        one.insert(one.end(), files.begin(), files.end());
        four.insert(four.end(), files.begin(), files.end());
        const Result serial = scan(one);
        const Result parallel = scan(four);
        // The missing and the unreadable file make the code 1. Without this check, two runs that
        // failed alike in some other way would pass as equal.
        EXPECT_EQ(1, serial.code) << form;
        EXPECT_EQ(serial.code, parallel.code) << form;
        EXPECT_EQ(serial.out, parallel.out) << form;
        EXPECT_EQ(serial.err, parallel.err) << form;
        EXPECT_NE(std::string::npos, serial.err.find("Cannot open file " + root.path() + "mixed/unreadable.txt\n")) << form;
        EXPECT_NE(std::string::npos, serial.err.find("No such file: " + root.path() + "missing.txt\n")) << form;
    }
    const Result csv = scan({"--csv", "--recursive", root.path() + "mixed"});
    EXPECT_NE(std::string::npos, csv.out.find("/large.txt,text,")) << csv.out;
    // A large file is no error: the flag is true and the error column after it stays empty.
    EXPECT_NE(std::string::npos, csv.out.find(",true,\r\n")); // past the word-list size, yet with figures
    EXPECT_NE(std::string::npos, csv.out.find(root.path() + "mixed/sub/inner.txt,text,"));
}

} // namespace
} // namespace vorlane::cli
