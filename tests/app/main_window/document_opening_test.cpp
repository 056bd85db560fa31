/*
 * Checks four free functions that decide what the main window may open: the reason a path is
 * refused, the file type entry that lists a name, the filter text for a file dialog, and the file
 * taken from a drop. Only the refusal test touches the disk, in a scratch folder; the others work
 * on plain strings and URLs. An empty string means no error or no file, and -1 means no entry.
 */
#include "app/main_window/document_opening.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace vorlane::app {
namespace {

using vorlane::testing::ScratchFolder;

TEST(DocumentOpening, WhatCanBeOpenedAndWhyNot)
{
    ScratchFolder folder;
    // Names are appended directly, so the path has to end in a separator.
    const QString base = QString::fromStdString(folder.path());
    folder.write("notes.txt", "Words.\n");
    folder.write("LOUD.RTF", "{\\rtf1 Words.}");
    folder.write("photo.jpg", "");
    folder.write(".hidden.txt", "Words.\n");
    // The folder and the link both end in .txt, so their refusals cannot come from the extension.
    std::filesystem::create_directory(folder.path() + "chapter.txt");
    std::filesystem::create_symlink("/dev/null", folder.path() + "device.txt");

    // QString() equals any empty string, null or not.
    EXPECT_EQ(QString(), documentOpeningError(base + "notes.txt"));
    EXPECT_EQ(QString(), documentOpeningError(base + "LOUD.RTF"));
    EXPECT_EQ("Cannot open " + base + "gone.txt: there is no such file.", documentOpeningError(base + "gone.txt"));
    EXPECT_EQ(QStringLiteral("Cannot open : there is no such file."), documentOpeningError(QString()));
    EXPECT_EQ("Cannot open " + base + "chapter.txt: it is a folder, not a document.",
              documentOpeningError(base + "chapter.txt"));
    // The link is followed to a character device, which exists but is no regular file.
    EXPECT_EQ("Cannot open " + base + "device.txt: it is not a regular file.", documentOpeningError(base + "device.txt"));
    EXPECT_EQ("Cannot open " + base + "photo.jpg: Vorlane reads only documents of the kinds .htm, .html, .rtf, .txt, .docx, .odt, .epub, .md, .markdown, .pdf.",
              documentOpeningError(base + "photo.jpg"));
    EXPECT_EQ("Cannot open " + base + ".hidden.txt: it is a hidden file, which the file list does not show.",
              documentOpeningError(base + ".hidden.txt"));
}

TEST(DocumentOpening, TheFileTypeEntryThatListsTheDocument)
{
    const QStringList masks = {"*.htm;*.html;*.rtf;*.txt", "*.htm;*.html", "*.rtf", "*.txt"};
    EXPECT_EQ(0, filterEntryFor(masks, 0, "a.txt"));
    EXPECT_EQ(3, filterEntryFor(masks, 3, "a.txt"));  // the current entry lists it: kept
    EXPECT_EQ(1, filterEntryFor(masks, 1, "A.HTML")); // without regard to letter case
    // Entry 2 takes only *.rtf, so the combined entry 0 wins over entry 3.
    EXPECT_EQ(0, filterEntryFor(masks, 2, "a.txt"));  // else the first that lists it
    // With -1 there is no current entry to keep.
    EXPECT_EQ(0, filterEntryFor(masks, -1, "a.rtf"));
    EXPECT_EQ(1, filterEntryFor({"*.htm", "*.rtf"}, 0, "a.rtf"));
    EXPECT_EQ(-1, filterEntryFor(masks, 0, "a.jpg"));
    // Index 0 is already out of range in an empty list.
    EXPECT_EQ(-1, filterEntryFor({}, 0, "a.txt"));
}

// A file dialog takes the patterns in brackets separated by blanks; commas would end up in them.
TEST(DocumentOpening, FileTypeEntriesAsFileDialogFilters)
{
    EXPECT_EQ(QStringLiteral("HTML Documents (*.htm *.html)"),
              fileDialogNameFilter(QStringLiteral("HTML Documents (*.htm, *.html)"), QStringLiteral("*.htm;*.html")));
    EXPECT_EQ(QStringLiteral("Rich Text Format (*.rtf)"),
              fileDialogNameFilter(QStringLiteral("Rich Text Format (*.rtf)"), QStringLiteral("*.rtf")));
    // Missing brackets are added, and the trailing semicolon yields no empty pattern.
    EXPECT_EQ(QStringLiteral("Plain (*.txt)"), fileDialogNameFilter(QStringLiteral("Plain"), QStringLiteral("*.txt;")));
}

TEST(DocumentOpening, TheFirstLocalFileOfADrop)
{
    // The web address is skipped although it comes first, and the blank in the path stays
    // unescaped.
    EXPECT_EQ(QStringLiteral("/d/a b.txt"),
              firstDroppedFile({QUrl("https://example.org/x.txt"), QUrl::fromLocalFile("/d/a b.txt"),
                                QUrl::fromLocalFile("/d/c.txt")}));
    EXPECT_EQ(QString(), firstDroppedFile({QUrl("https://example.org/x.txt")}));
    EXPECT_EQ(QString(), firstDroppedFile({}));
}

} // namespace
} // namespace vorlane::app
