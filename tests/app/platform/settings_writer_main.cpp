// settings_writer <folder>: saves two different sets of options and window placements into
// <folder>/Vorlane.ini in turn, through the program's own exit saving, until it is killed.
// Prints "saving" once the file holds the first set. The kill test knows both files by heart.

#include <cstdio>
#include <string>

#include "app/main_window/exit_work.h"

int main(int argc, char** argv)
{
    using namespace vorlane::app;
    if (argc != 2)
        return 2;
    const std::string folder = argv[1];
    Settings first;
    first.openDir = folder;
    first.form = {300, 10, 20, 500};
    // Longer than the first, and different in every option, so that a torn file shows.
    Settings second;
    second.LineBreaksAreSentences = false;
    second.openDir = folder + std::string(4000, 'x') + "/";
    second.printFont = {"Courier New", 12, true, true};
    second.form = {480, -5, 40, 640};

    saveSettings(folder, first);
    std::puts("saving");
    std::fflush(stdout);
    for (;;) {
        saveSettings(folder, second);
        saveSettings(folder, first);
    }
}
