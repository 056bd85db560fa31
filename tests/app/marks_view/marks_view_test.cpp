/*
 * Checks the writing marks of a text, such as passives, adverbs and wordy phrases, at four levels:
 * the content worked out from the text, the view that draws it, the report's block of counts, and
 * the view as the main window opens it. In the view tests, contentOf turns text into content,
 * Shown puts that in a visible MarksView, and the controls are read back by object name. Drawn
 * marks are read from the text layouts with formatAt, at positions in the shown text. Exporting
 * and filling run on workers, so their results are read after isExporting or isFilling turns
 * false.
 */
#include "app/marks_view/marks_view.h"

#include "analysis/document_analysis.h"
#include "app/main_window/main_window.h"
#include "app/main_window/print_vorlane.h"
#include "app/marks_view/marks_view_style.h"
#include "app/widgets/document_views.h"
#include "app/widgets/message_box.h"
#include "tests/app/modal_dialogs.h"
#include "tests/support/main_window_controls.h"
#include "tests/support/main_window_fixture.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/window_control.h"
#include "ui/link_label.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace vorlane::app {
namespace {

using vorlane::testing::ScratchFolder;
using vorlane::testing::windowControl;

// Controls are looked up by object name, so a control renamed in the view must be renamed here and
// in the Tab order test too.
QLabel* lblSummary(const QWidget& window) { return windowControl<QLabel>(window, "lblSummary"); }
QLabel* lblMarkReason(const QWidget& window) { return windowControl<QLabel>(window, "lblMarkReason"); }
QListWidget* lbMarkKinds(const QWidget& window) { return windowControl<QListWidget>(window, "lbMarkKinds"); }
QPlainTextEdit* reText(const QWidget& window) { return windowControl<QPlainTextEdit>(window, "reText"); }

// A passive with an adverb inside it, a wordy phrase across a line break, a hard sentence and
// markup that must stay text; a UTF-8 "é" (two bytes) and a Windows-1252 "é" (one byte) stand
// first, so that bytes and shown characters differ.
const std::string Document = "Caf\xC3\xA9 \xE9t\xE9: the letter was quickly written by Anna.\r\n\r\n"
                             "We met in order\r\nto talk.\r\n\r\n"
                             "Extraordinarily complicated administrative regulations invariably necessitate "
                             "considerable interpretation.\r\n\r\n"
                             "<script>alert(1)</script> stays as text.\r\n";

MarksViewContent contentOf(const std::string& text, const MarkOptions& options = {})
{
    // The model is a local that ends with this call, so the content returned must not refer back
    // to it.
    const StandardText model = standardText(text, ParagraphRule::BlankLines);
    return marksViewContent(text, &model, options);
}

// The format the text box draws at `position`.
QTextCharFormat formatAt(const QPlainTextEdit& box, qsizetype position)
{
    // The formats come from the block's layout, where ranges count from the start of the block, so
    // the block's own position is taken off before comparing. There is no early exit: where ranges
    // overlap, the last one holding the position wins. With no range there, the default format is
    // returned, which has no underline and no background brush.
    const QTextBlock block = box.document()->findBlock(static_cast<int>(position));
    QTextCharFormat found;
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        if (position - block.position() >= range.start && position - block.position() < range.start + range.length)
            found = range.format;
    }
    return found;
}

// A visible view filled with a text, plus a copy of the text as the box shows it. Positions for
// the tests are looked up in that copy, because line breaks and characters of several bytes make
// file offsets differ from box positions. The copy is taken once and does not follow later
// changes.
struct Shown {
    MarksView view;
    QString text;

    explicit Shown(const std::string& document = Document, const MarkOptions& options = {})
    {
        view.showMarks(QStringLiteral("doc.txt"), contentOf(document, options));
        view.show();
        // A fatal ASSERT cannot be used in a constructor, so a window that fails to appear is
        // recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        view.activateWindow();
        text = reText(view)->toPlainText();
    }
    // Gives -1 when the words are not in the text; otherwise the first place they occur, so
    // "quickly" finds the one inside "was quickly written".
    qsizetype at(const char* words) const { return text.indexOf(QString::fromUtf8(words)); }
    void putCursorAt(qsizetype position)
    {
        // A cursor made on the document moves nothing in the box until setTextCursor hands it
        // over.
        QTextCursor cursor(reText(view)->document());
        cursor.setPosition(static_cast<int>(position));
        reText(view)->setTextCursor(cursor);
    }
    QString selected() const { return reText(view)->textCursor().selectedText(); }
};

TEST(MarksViewContent, MarksLieOnTheirWordsInTheShownTextAndTheInnermostIsTheOneAtAPosition)
{
    const MarksViewContent content = contentOf(Document);
    // Cuts each mark of one kind out of the shown text, so a start or length that is off by even
    // one character shows up as a wrong string.
    const auto words = [&](MarkKind kind) {
        QStringList shown;
        for (const ShownMark& mark : content.of(kind).marks)
            shown << content.text.mid(mark.start, mark.length);
        return shown;
    };
    EXPECT_EQ(QStringList({QStringLiteral("was quickly written")}), words(MarkKind::Passive));
    // Only the first adverb is compared, as the text may hold others. value(0) gives an empty
    // string for an empty list, so having no adverb fails the check instead of reading past the
    // end.
    EXPECT_EQ(QStringLiteral("quickly"), words(MarkKind::Adverb).value(0));
    EXPECT_EQ(QStringList({QStringLiteral("in order\nto")}), words(MarkKind::Wordy)); // across the line break
    // Fatal, because first() on the next line needs a list that is not empty.
    ASSERT_EQ(1, content.of(MarkKind::Band).marks.size());
    EXPECT_TRUE(words(MarkKind::Band).first().startsWith(QStringLiteral("Extraordinarily")));

    // One flag for each kind, indexed by the kind's number. Kinds whose flag is false are passed
    // over when a position is looked up.
    ShownKinds all;
    all.fill(true);
    const qsizetype quickly = content.text.indexOf(QStringLiteral("quickly"));
    const qsizetype was = content.text.indexOf(QStringLiteral("was quickly"));
    // Two marks cover this position: "was quickly written" and, inside it, "quickly". The inner
    // one is returned, as an index into content.marks. At "was" only the passive is there, so that
    // one is returned.
    EXPECT_EQ(MarkKind::Adverb, content.marks[markAt(content, all, quickly + 2)->mark].kind);
    EXPECT_EQ(MarkKind::Passive, content.marks[markAt(content, all, was)->mark].kind);
    // Given the adverb as the kind to leave out, kindsAt lists what else lies at the position,
    // here just the passive around it.
    EXPECT_EQ(std::vector<MarkKind>{MarkKind::Passive}, kindsAt(content, all, quickly, MarkKind::Adverb));
    ShownKinds noAdverbs = all;
    noAdverbs[static_cast<std::size_t>(MarkKind::Adverb)] = false;
    // With adverbs hidden, the same position falls through to the passive outside, so a hidden
    // mark does not block the one around it.
    EXPECT_EQ(MarkKind::Passive, content.marks[markAt(content, noAdverbs, quickly + 2)->mark].kind);
    EXPECT_FALSE(markAt(content, all, content.text.indexOf(QStringLiteral("Anna"))).has_value());
}

TEST(MarksView, EachKindIsDrawnInItsOwnShapeAndAHiddenKindIsNot)
{
    Shown shown;
    const qsizetype was = shown.at("was quickly");
    const qsizetype quickly = shown.at("quickly");
    const qsizetype wordy = shown.at("in order");
    const qsizetype hard = shown.at("complicated");
    QPlainTextEdit& box = *reText(shown.view);
    EXPECT_EQ(QTextCharFormat::WaveUnderline, formatAt(box, was).underlineStyle());
    EXPECT_EQ(QTextCharFormat::WaveUnderline, formatAt(box, quickly).underlineStyle()); // the passive's line wins
    EXPECT_EQ(QTextCharFormat::DashDotLine, formatAt(box, wordy).underlineStyle());
    // "in order" takes eight positions and the line break one, so nine further on is the "t" of
    // "to". The mark has to be drawn on both sides of the break.
    EXPECT_EQ(QTextCharFormat::DashDotLine, formatAt(box, wordy + 9).underlineStyle()); // "to", after the break
    EXPECT_EQ(QTextCharFormat::NoUnderline, formatAt(box, shown.at("Anna")).underlineStyle());
    // The hard sentence has its band behind it, and its long words their line over the band.
    const QTextCharFormat band = formatAt(box, hard);
    EXPECT_NE(Qt::NoBrush, band.background().style());
    EXPECT_EQ(QTextCharFormat::SingleUnderline, band.underlineStyle());
    EXPECT_EQ(Qt::NoBrush, formatAt(box, was).background().style());

    // The view holds on to this string: it is passed once, and later changes of a kind are written
    // into it as a comma-separated list of keys. It must therefore outlive those changes.
    std::string hidden;
    shown.view.keepHiddenKindsIn(hidden);
    shown.view.setKindShown(MarkKind::Passive, false);
    EXPECT_EQ("passive", hidden);
    EXPECT_EQ(QTextCharFormat::NoUnderline, formatAt(box, was).underlineStyle());
    // While the passive was shown, its wave covered the adverb's dots at this position. Hiding the
    // passive uncovers them, so the drawing is worked out anew from the kinds still shown.
    EXPECT_EQ(QTextCharFormat::DotLine, formatAt(box, quickly).underlineStyle()); // the adverb's own line shows
    // Unticked in the panel with the keyboard, as a user does.
    lbMarkKinds(shown.view)->setFocus();
    // Makes the band's row the current one, since Space ticks or unticks the current row.
    shown.view.chooseKind(MarkKind::Band);
    QTest::keyClick(lbMarkKinds(shown.view), Qt::Key_Space);
    EXPECT_FALSE(shown.view.isKindShown(MarkKind::Band));
    // The list is not in the order of hiding: the passive was hidden first, yet the band is
    // written first.
    EXPECT_EQ("band,passive", hidden);
    EXPECT_EQ(Qt::NoBrush, formatAt(box, hard).background().style());
    shown.view.setKindShown(MarkKind::Passive, true);
    EXPECT_EQ("band", hidden);
    EXPECT_EQ(QTextCharFormat::WaveUnderline, formatAt(box, was).underlineStyle());
}

TEST(MarksView, StoredHiddenKindsAreReadAndUnknownOnesIgnored)
{
    MarksView view;
    // Holds two real keys, an unknown one and, between the two commas, an empty one. The last two
    // must neither hide a kind nor stop the reading before "passive".
    std::string hidden = "echo,no such kind,,passive";
    view.keepHiddenKindsIn(hidden);
    for (const MarkKindRow& kind : markKinds())
        EXPECT_EQ(kind.kind != MarkKind::Echo && kind.kind != MarkKind::Passive, view.isKindShown(kind.kind)) << kind.key;
}

TEST(MarksView, F3AndEnterStepThroughTheChosenKindRoundTheText)
{
    Shown shown;
    const MarkKindRow& longWords = markKindRow(MarkKind::LongWord);
    shown.view.chooseKind(MarkKind::LongWord);
    lbMarkKinds(shown.view)->setFocus();
    // The name is passed with its length, so the conversion does not depend on a terminating zero.
    EXPECT_TRUE(lbMarkKinds(shown.view)->currentItem()->text().startsWith(QString::fromUtf8(longWords.name.data(), longWords.name.size())));

    // The steps run: F3 to the first long word, Enter to the second, Shift+F3 back to the first,
    // Shift+F3 once more round to the last, and F3 round to the first again. The chosen mark
    // becomes the box's selection, which is how each step is seen.
    QTest::keyClick(lbMarkKinds(shown.view), Qt::Key_F3);
    EXPECT_EQ(QStringLiteral("Extraordinarily"), shown.selected());
    EXPECT_TRUE(lblMarkReason(shown.view)->text().contains(QStringLiteral("Long word"))) << lblMarkReason(shown.view)->text().toStdString();
    QTest::keyClick(lbMarkKinds(shown.view), Qt::Key_Return);
    EXPECT_EQ(QStringLiteral("complicated"), shown.selected());
    QTest::keyClick(lbMarkKinds(shown.view), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(QStringLiteral("Extraordinarily"), shown.selected());
    // Before the first is the last.
    QTest::keyClick(lbMarkKinds(shown.view), Qt::Key_F3, Qt::ShiftModifier);
    const QString last = shown.selected();
    QTest::keyClick(lbMarkKinds(shown.view), Qt::Key_F3);
    EXPECT_EQ(QStringLiteral("Extraordinarily"), shown.selected()) << last.toStdString();
    // Without this, a Shift+F3 that stayed on the first word, with an F3 that stayed there too,
    // would pass the check above.
    EXPECT_NE(QStringLiteral("Extraordinarily"), last);

    // A kind of one mark steps to it from anywhere; a hidden one is shown as it is stepped to.
    shown.view.setKindShown(MarkKind::Wordy, false);
    shown.view.chooseKind(MarkKind::Wordy);
    // Sent to the text box this time, while the steps above went to the list: F3 has to work from
    // both.
    QTest::keyClick(reText(shown.view), Qt::Key_F3);
    EXPECT_EQ(QStringLiteral("in order\u2029to"), shown.selected()); // a selection's line break
    EXPECT_TRUE(shown.view.isKindShown(MarkKind::Wordy));
}

TEST(MarksView, TabWalksTheControlsInOneLoopAndEscCloses)
{
    Shown shown;
    // Starts in the text box, so the first Tab also shows that the box passes the focus on instead
    // of taking a tab character.
    reText(shown.view)->setFocus();
    QStringList walked;
    for (int i = 0; i < 6; ++i) {
        // Each key goes to whichever widget has the focus by then, so the walk follows the real
        // order. Six presses visit the five other controls and come back to the box, which closes
        // the loop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(QStringList({"lbMarkKinds", "hbPreviousMark", "hbNextMark", "hbExportHtml", "hbClose", "reText"}), walked);
    QTest::keyClick(reText(shown.view), Qt::Key_Escape);
    EXPECT_FALSE(shown.view.isVisible());
}

TEST(MarksView, TheBottomLineGivesTheReasonAndSuggestionAtTheCursorAndUnderTheMouse)
{
    Shown shown;
    // "order" is in the middle of the phrase, so the cursor need not be at a mark's start. The
    // phrase is broken over two lines in the text, but the reason quotes it on one line with a
    // space.
    shown.putCursorAt(shown.at("order"));
    const QString wordy = lblMarkReason(shown.view)->text();
    EXPECT_TRUE(wordy.startsWith(QStringLiteral("\u201Cin order to\u201D"))) << wordy.toStdString();
    EXPECT_TRUE(wordy.contains(QStringLiteral("Wordy"))) << wordy.toStdString();
    EXPECT_TRUE(wordy.contains(QStringLiteral("Try: \u201Cto\u201D"))) << wordy.toStdString();

    // One position in, the cursor is within both the adverb and the passive. The line explains the
    // inner mark and only names the outer one after "Also here".
    shown.putCursorAt(shown.at("quickly") + 1);
    const QString adverb = lblMarkReason(shown.view)->text();
    EXPECT_TRUE(adverb.contains(QStringLiteral("Adverb"))) << adverb.toStdString();
    EXPECT_TRUE(adverb.contains(QStringLiteral("Also here: passive voice"))) << adverb.toStdString();

    // The mouse over the passive's first word, away from the cursor; off the marks, the cursor's
    // mark again.
    QPlainTextEdit& box = *reText(shown.view);
    // This cursor is used only to find where the word is on the screen; the box's own cursor stays
    // in "quickly". cursorRect gives viewport coordinates, so the mouse is moved over the viewport
    // and not over the box.
    QTextCursor was(box.document());
    was.setPosition(static_cast<int>(shown.at("was quickly") + 1));
    QTest::mouseMove(box.viewport(), box.cursorRect(was).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return lblMarkReason(shown.view)->text().contains(QStringLiteral("Passive voice")); }, 2000))
        << lblMarkReason(shown.view)->text().toStdString();
    QTextCursor anna(box.document());
    anna.setPosition(static_cast<int>(shown.at("Anna") + 2));
    QTest::mouseMove(box.viewport(), box.cursorRect(anna).center());
    // Compared with the whole earlier line: "Anna" has no mark, so the text must go back to what
    // the unmoved cursor gives.
    EXPECT_TRUE(QTest::qWaitFor([&] { return lblMarkReason(shown.view)->text() == adverb; }, 2000))
        << lblMarkReason(shown.view)->text().toStdString();
}

TEST(MarksView, TheSummaryCountsTheKindsAndTheTargetsSentences)
{
    MarkOptions options;
    options.target = GradeTarget{5, 6};
    Shown shown(Document, options);
    const QString summary = lblSummary(shown.view)->text();
    EXPECT_TRUE(summary.contains(QStringLiteral("1 passive"))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("above your target of 5 to 6"))) << summary.toStdString();
    // The panel lists every kind with its count.
    ASSERT_EQ(static_cast<int>(MarkKindCount), lbMarkKinds(shown.view)->count());
    // With every kind listed, a kind's number is also its row, so the row can be picked by the
    // enum value.
    EXPECT_EQ(QStringLiteral("Passive voice: 1"), lbMarkKinds(shown.view)->item(static_cast<int>(MarkKind::Passive))->text());

    // Another language's text lists no English-only kind.
    MarkOptions german;
    // Here some kinds are left out, so rows and kind numbers no longer match. The kind is read
    // from the item's user data instead.
    german.language = "de";
    Shown other("Das ist ein Haus. Das ist ein Haus.\r\n", german);
    for (int row = 0; row < lbMarkKinds(other.view)->count(); ++row)
        EXPECT_FALSE(markKindRow(static_cast<MarkKind>(lbMarkKinds(other.view)->item(row)->data(Qt::UserRole).toInt())).englishOnly);
}

TEST(MarksView, ExportHtmlWritesAPrivatePageWhoseTextIsText)
{
    // Messages are recorded instead of shown, so none can block the test. The record is shared by
    // the whole program and is emptied first, so that the counts below start from zero.
    MessageBox::setTestMode(true);
    MessageBox::clearRecordedMessages();
    ScratchFolder folder;
    Shown shown;
    // With no mask, the file's mode is what the exporter asked for; a usual mask could take bits
    // away and hide a mode that was too wide. The mask belongs to the whole process and the file
    // is made on a worker, so it is put back only after the export has ended.
    const mode_t old = ::umask(0);
    const std::string page = folder.path() + "marked.html";
    shown.view.exportHtml(QString::fromStdString(page));
    EXPECT_TRUE(shown.view.isExporting()); // on a worker
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.view.isExporting(); }, 10000));
    ::umask(old);
    struct stat status {};
    ASSERT_EQ(0, ::stat(page.c_str(), &status));
    // st_mode also holds the file type, so only the nine permission bits are compared: the owner
    // may read and write, group and others have nothing.
    EXPECT_EQ(0600u, status.st_mode & 0777);
    const std::string html = folder.read("marked.html");
    // The markup is escaped (its words may be marked, so spans stand between its pieces).
    EXPECT_NE(std::string::npos, html.find("&lt;"));
    EXPECT_EQ(std::string::npos, html.find("<script"));
    EXPECT_NE(std::string::npos, html.find("mark-passive"));
    EXPECT_NE(std::string::npos, html.find("title=\"Passive voice"));
    EXPECT_TRUE(MessageBox::recordedMessages().isEmpty());

    // A folder that is not there: a message, and no file.
    shown.view.exportHtml(QString::fromStdString(folder.path() + "missing/marked.html"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.view.isExporting(); }, 10000));
    // Nothing was recorded after the first export, so this one message belongs to the failed one.
    // It is there by the time isExporting is false.
    EXPECT_EQ(1, MessageBox::recordedMessages().size());
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "missing"));
    MessageBox::setTestMode(false);
}

// The report gives the marks' counts after the hardest sentences (and before the pictures), with
// the target's sentences.
TEST(MarksReport, TheCountsFollowTheHardestSentences)
{
    ScratchFolder folder;
    DocumentAnalysisOptions options;
    options.standardFigures = true;
    options.keptTextLimit = SIZE_MAX;
    // Changes the options in place, so it has to run before the analysis that takes them.
    collectForDocumentViews(options);
    const DocumentAnalysis analysis = analyzeDocument(folder.write("a.txt", Document), options);
    const std::vector<print::ReportBlock> blocks = reportBlocks(analysis, GradeRange{5, 6});
    // Fatal, because size() is unsigned: with fewer than three blocks, the subtraction below would
    // wrap round to a huge index.
    ASSERT_GE(blocks.size(), 3u);
    EXPECT_EQ("Hardest sentences", blocks[blocks.size() - 3].heading);
    EXPECT_EQ("Pictures", blocks.back().heading);
    const print::ReportBlock& marks = blocks[blocks.size() - 2];
    EXPECT_EQ("Marks", marks.heading);
    EXPECT_NE(marks.lines.end(), std::find(marks.lines.begin(), marks.lines.end(), "Passive voice: 1"));
    EXPECT_NE(marks.lines.end(), std::find_if(marks.lines.begin(), marks.lines.end(), [](const std::string& line) {
                  return line.find("above your target of 5 to 6") != std::string::npos;
              }));
}

// The marks of a document are made in the language it was read in: a German text gets no
// English-only kind, and its repeated words leave out German function words.
TEST(MarksReport, TheMarksTakeTheLanguageTheTextWasReadIn)
{
    ScratchFolder folder;
    DocumentAnalysisOptions options;
    // The largest possible limit, so no length of text is over it. The kept text is needed below,
    // where words are cut out of it by the marks' offsets.
    options.standardFigures = true;
    options.keptTextLimit = SIZE_MAX;
    collectForDocumentViews(options);
    std::string german;
    for (int i = 0; i < 4; ++i)
        german += "Die Kinder spielen und lachen im Garten, und die Eltern sitzen unter dem alten Baum.\r\n";
    const DocumentAnalysis analysis = analyzeDocument(folder.write("garten.txt", german), options);
    // Fatal, as the checks below mean nothing for a text read as another language.
    ASSERT_EQ("de", analysis.language.code);
    const MarkOptions marks = markOptionsFor(analysis, std::nullopt);
    EXPECT_EQ("de", marks.language);
    ASSERT_NE(nullptr, analysis.standardModel);
    const MarkedText marked = markedText(analysis.text, *analysis.standardModel, marks);
    for (const Mark& mark : marked.marks) {
        EXPECT_FALSE(markKindRow(mark.kind).englishOnly);
        if (mark.kind == MarkKind::Repeated) {
            // These offsets count in analysis.text itself, unlike those of a ShownMark, which
            // count in the shown text.
            const std::string word = analysis.text.substr(mark.start, mark.length);
            EXPECT_NE("und", word);
            EXPECT_NE("die", word);
        }
    }
    // Makes sure the loop really met repeated words; with none marked, its checks on "und" and
    // "die" would pass without testing anything.
    EXPECT_GT(marked.counts.of(MarkKind::Repeated), 0u);
}

class MarksViewInTheWindow : public vorlane::testing::MainWindowFixture {};

// Opened by its link beside "Show hard sentences", not modal: it follows the document as it is
// saved, keeping its place, and the target as it is set; its size and hidden kinds are kept.
TEST_F(MarksViewInTheWindow, OpensBesideTheWindowFollowsTheDocumentAndKeepsItsChoices)
{
    std::string longText;
    // Each line holds two passives, "was written" and "be kept", so 150 lines give 300. The one in
    // Document makes the 301 expected below, and "was added" in the line put on top later makes
    // 302.
    for (int i = 0; i < 150; ++i)
        longText += "Line " + std::to_string(i) + " of the log was written in order to be kept.\r\n";
    longText += Document;
    app.write("docs/a.txt", longText);
    rememberFolder(docs());
    {
        // This window lives only in the inner scope, so it is gone before the settings file is
        // read and a second window is opened.
        const auto window = open();
        auto* link = windowControl<ui::LinkLabel>(*window, "hbShowMarks");
        auto* sentences = windowControl<ui::LinkLabel>(*window, "hbShowSentences");
        // x() and y() count from the parent widget, so comparing the two links' places below means
        // something only if they share one.
        EXPECT_EQ(sentences->parentWidget(), link->parentWidget());
        EXPECT_FALSE(link->isEnabled());
        EXPECT_FALSE(link->toolTip().isEmpty()); // why it is off
        vorlane::testing::clickListedFile(*window, QStringLiteral("a.txt"));
        ASSERT_TRUE(link->isEnabled());
        EXPECT_TRUE(link->toolTip().isEmpty());
        // Just right of "Show hard sentences".
        EXPECT_GT(link->x(), sentences->x());
        EXPECT_EQ(sentences->y(), link->y());

        QTest::mouseClick(link, Qt::LeftButton);
        EXPECT_EQ(nullptr, QApplication::activeModalWidget());
        auto* view = window->findChild<MarksView*>();
        ASSERT_NE(nullptr, view);
        EXPECT_TRUE(view->isVisible());
        EXPECT_EQ(QStringLiteral("a.txt"), view->windowTitle());
        EXPECT_TRUE(view->isFilling()); // the marks are made on a worker
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isFilling(); }, 20000));
        EXPECT_TRUE(lblSummary(*view)->text().contains(QStringLiteral("301 passive"))) << lblSummary(*view)->text().toStdString();

        // The place: the kind chosen, the cursor and the scroll.
        view->chooseKind(MarkKind::Wordy);
        view->setKindShown(MarkKind::Echo, false);
        reText(*view)->verticalScrollBar()->setValue(30);
        // Read back because a scroll bar cuts a value to its range. The check that it is above
        // zero keeps the later comparison from passing on a box that never scrolled.
        const int scroll = reText(*view)->verticalScrollBar()->value();
        ASSERT_GT(scroll, 0);
        const int chosenRow = lbMarkKinds(*view)->currentRow();

        // Saved with a line more: the window shows the new text where it was.
        app.write("docs/a.txt", "A sentence was added at the top.\r\n" + longText);
        // The new text is waited for first: just after the save, isFilling can still be false from
        // the earlier fill, and waiting on it alone could end with the old marks.
        ASSERT_TRUE(QTest::qWaitFor([&] { return reText(*view)->toPlainText().startsWith(QStringLiteral("A sentence was added")); }, 20000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isFilling(); }, 20000));
        EXPECT_TRUE(lblSummary(*view)->text().contains(QStringLiteral("302 passive"))) << lblSummary(*view)->text().toStdString();
        EXPECT_EQ(chosenRow, lbMarkKinds(*view)->currentRow());
        // What is kept is the scroll bar's value, not the line that was at the top, so the added
        // line does not change the number.
        EXPECT_EQ(scroll, reText(*view)->verticalScrollBar()->value());
        EXPECT_FALSE(view->isKindShown(MarkKind::Echo));

        // A target set on the Readability page reaches the marks.
        windowControl<QCheckBox>(*window, "cbTargetGrade")->setChecked(true);
        // Both conditions are tested together, so the wait cannot end in the moment before the new
        // fill has begun.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isFilling() && lblSummary(*view)->text().contains(QStringLiteral("above your target")); }, 20000))
            << lblSummary(*view)->text().toStdString();
        EXPECT_EQ(QStringLiteral("a.txt"), view->windowTitle());

        view->resize(700, 480);
        QTest::keyClick(view, Qt::Key_Escape);
        EXPECT_FALSE(view->isVisible());
        window->close();
    }
    const std::string settings = app.read("Vorlane.ini");
    // The line end is part of each string, so the whole value must match: 480 would not be found
    // in 4800.
    EXPECT_NE(std::string::npos, settings.find("MarksViewHeight=480\r\n")) << settings;
    EXPECT_NE(std::string::npos, settings.find("MarksViewWidth=700\r\n")) << settings;
    EXPECT_NE(std::string::npos, settings.find("MarksViewHidden=echo\r\n")) << settings;

    // Opened again, it hides what was hidden and the export starts beside the document.
    const auto window = open();
    vorlane::testing::clickListedFile(*window, QStringLiteral("a.txt"));
    window->onShowMarksClicked();
    auto* view = window->findChild<MarksView*>();
    ASSERT_NE(nullptr, view);
    // The hidden kinds and the size are checked before the wait, as they come from the settings
    // and do not depend on the marks being ready.
    EXPECT_FALSE(view->isKindShown(MarkKind::Echo));
    EXPECT_EQ(QSize(700, 480), view->size());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->isFilling(); }, 20000));
    QString suggested;
    // The export click stays inside its file dialog until that closes, so the answer runs from the
    // helper's timer. It notes the suggested name and rejects the dialog, so no page is written. A
    // failed ASSERT leaves only this lambda, after which the helper closes the dialog.
    vorlane::testing::runAnsweringModals([&] { view->onExportHtmlClicked(); },
                                         [&](QWidget* modal) {
                                             auto* dialog = qobject_cast<QFileDialog*>(modal);
                                             ASSERT_NE(nullptr, dialog);
                                             suggested = dialog->selectedFiles().value(0);
                                             dialog->reject();
                                         });
    EXPECT_EQ(QString::fromStdString(docs() + "a marked.html"), suggested);
}

} // namespace
} // namespace vorlane::app
