/*
 * Checks that removeAdjacentDuplicates, working on the list widget itself, drops an entry only
 * when it equals the one directly above it.
 */
#include "app/file_list/file_list_box.h"

#include <QListWidget>
#include <QStringList>

#include <gtest/gtest.h>

namespace vorlane::app {
namespace {

TEST(FileListBox, AdjacentDuplicateNamesShrinkToTheFirst)
{
    // Letter case counts, and a repeat further down stays: b, B, b keeps all three.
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

} // namespace
} // namespace vorlane::app
