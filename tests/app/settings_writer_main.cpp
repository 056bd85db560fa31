// settings_writer <folder>: saves two different sets of options into <folder>/Vorlane.ini in
// turn, through the program's own saving code, until it is killed. Prints "saving" once the
// file holds the first set. The kill test knows both files by heart.

#include <cstdio>
#include <string>

#include "app/settings_file.h"

int main(int argc, char** argv)
{
    using namespace vorlane::app;
    if (argc != 2)
        return 2;
    const std::string folder = argv[1];
    Settings first;
    first.OpenDir = folder;
    // Longer than the first, and different in every option, so that a torn file shows.
    Settings second;
    second.LineBreaksAreSentences = false;
    second.OpenDir = folder + std::string(4000, 'x') + "/";
    second.PrintFontSettings = {"Courier New", 12, true, true};

    SaveSettings(folder, first);
    std::puts("saving");
    std::fflush(stdout);
    for (;;) {
        SaveSettings(folder, second);
        SaveSettings(folder, first);
    }
}
