// PDFs in the main window: read by the helper beside the program like any document, and one
// that cannot be read says why, as every reader's error is said, while the window goes on.

#include <fstream>
#include <iterator>
#include <string>

#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

#include "app/main_window/main_window.h"
#include "app/widgets/message_box.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/main_window_fixture.h"

namespace vorlane::app {
namespace {

std::string testPdf(const char* name)
{
    // Binary mode keeps every byte of the PDF as it is. A file that cannot be opened yields an
    // empty string here, not an error.
    std::ifstream in(std::string(VORLANE_TEST_DATA_DIR "/pdf/") + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MainWindowPdf : public vorlane::testing::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Both documents and the remembered folder must be in place before a test calls open(),
        // since the window lists that folder as it starts.
        app.write("docs/columns.pdf", testPdf("columns.pdf"));
        app.write("docs/scanned.pdf", testPdf("scanned.pdf"));
        rememberFolder(docs());
    }

    static int wordCount(const MainWindow& window) { return control<QListWidget>(window, "lbWords")->count(); }
};

TEST_F(MainWindowPdf, APdfIsReadAndOneThatCannotBeSaysWhy)
{
    const auto window = open();
    vorlane::testing::clickListedFile(*window, QStringLiteral("columns.pdf"));
    EXPECT_TRUE(MessageBox::recordedMessages().isEmpty()) << MessageBox::recordedMessages().join('\n').toStdString();
    EXPECT_TRUE(statistics(*window).contains(QStringLiteral("Words"))) << statistics(*window).toStdString();
    // Kept to compare with the count after the failed read below.
    const int words = wordCount(*window);
    EXPECT_GT(words, 0);

    vorlane::testing::clickListedFile(*window, QStringLiteral("scanned.pdf"));
    // The list holds this one message alone, so the good PDF before it added none.
    EXPECT_EQ(QStringList({QString::fromStdString("Cannot read file " + docs() + "scanned.pdf: This PDF holds no text "
                                                  "(its pages are images; Vorlane does not read text from images)")}),
              MessageBox::recordedMessages());
    // A failed read empties the figures and the word list; those of columns.pdf must not stay on
    // view under another file's name.
    EXPECT_EQ(QString(), statistics(*window));
    EXPECT_EQ(0, wordCount(*window));

    // Reading the first PDF again gives the same count, so the failure left nothing behind.
    vorlane::testing::clickListedFile(*window, QStringLiteral("columns.pdf"));
    EXPECT_EQ(words, wordCount(*window));
}

} // namespace
} // namespace vorlane::app
