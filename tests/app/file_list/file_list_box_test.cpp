/*
 * Checks that runs of equal neighbouring names shrink to one, and that names found on disk are
 * listed in the same natural order under two default locales. The first works on a bare
 * QListWidget, the second on a FileListBox filled from a scratch folder.
 */
#include "app/file_list/file_list_box.h"

#include <QListWidget>
#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include "tests/support/scratch_folder.h"

namespace vorlane::app {
namespace {

TEST(FileListBox, AdjacentDuplicateNamesShrinkToTheFirst)
{
    // In the last case three a.html become one, while b, B, b stays: the comparison minds letter
    // case and looks only at neighbours.
    const struct {
        QStringList before;
        QStringList after;
    } cases[] = {
        {{}, {}},
        {{"a"}, {"a"}},
        {{"a.html", "a.html", "a.html", "b", "B", "b"}, {"a.html", "b", "B", "b"}},
    };
    for (const auto& c : cases) {
        QListWidget list;
        list.addItems(c.before);
        removeAdjacentDuplicates(list);
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts.append(list.item(i)->text());
        EXPECT_EQ(c.after, texts);
    }
}

// Natural order in the C locale (LANG=C.UTF-8) as in a German one: chapter-2 before chapter-10,
// letter case aside, equal names but for case by their bytes.
TEST(FileListBox, ListsNamesInNaturalOrderInEveryLocale)
{
    vorlane::testing::ScratchFolder folder;
    for (const char* name : {"chapter-10.txt", "chapter-2.txt", "Chapter-1.txt", "chapter-19.txt", "chapter-1.txt",
             "appendix.txt", "Zebra.txt", "\xc3\xa4pfel.txt"})
        folder.write(name, "text");
    // The umlaut sorts as an a, and f comes before p, so that name precedes appendix. Capital C
    // has the lower byte, so Chapter-1 precedes chapter-1.
    const QStringList expected = {QString::fromUtf8("\xc3\xa4pfel.txt"), "appendix.txt", "Chapter-1.txt", "chapter-1.txt",
                                  "chapter-2.txt", "chapter-10.txt", "chapter-19.txt", "Zebra.txt"};
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        FileListBox list;
        list.setMask(QStringLiteral("*.txt"));
        list.setFileName(QString::fromStdString(folder.path()));
        QStringList listed;
        for (int i = 0; i < list.count(); ++i)
            listed.append(list.item(i)->text());
        EXPECT_EQ(expected, listed) << locale.name().toStdString();
    }
    // The default locale is shared by the whole process, so it is put back for later tests.
    QLocale::setDefault(QLocale::c());
}

} // namespace
} // namespace vorlane::app
