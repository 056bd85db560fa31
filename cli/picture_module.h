#pragma once
// What vorlane-scan --picture hands the module that draws its pictures. The drawing needs Qt;
// vorlane-scan does not link it, so that no other run pays for loading its libraries: the
// module (vorlane-scan-pictures.so, built from picture_module.cpp) is loaded at run time for
// --picture alone (picture_module_loader.h). vorlane-scan analyses the documents itself and
// hands over everything a picture shows; the module draws it and saves the file.
//
// The module and the program are built together from one tree: the interface is C++ types, and
// the module says which version of the program it was built with, so that a module of another
// build is refused rather than called.

#include <optional>
#include <string>
#include <vector>

#include "analysis/pictures/graph_samples.h"
#include "analysis/pictures/picture_tables.h"
#include "analysis/pictures/sentence_pictures.h"

namespace vorlane::cli {

struct PictureDrawing {
    std::string picture; // "fry", "raygor", "sentences" or "lengths"
    std::string output;  // the file it is saved in, ending in .svg or .png (any letter case)
    std::string title;   // the document's file name, or what the documents on one graph are (UTF-8)
    // One document: its samples (fry, raygor), or its sentences' marks (sentences, lengths).
    std::optional<GraphSamples> samples;
    std::vector<SentenceMark> marks;
    // Several documents on one graph (fry, raygor), in their order, numbered when `numbered`.
    bool several = false;
    std::vector<GraphDocument> documents;
    bool numbered = false;
};

// Raised when the interface changes, so that a module built on an older one is refused.
inline constexpr int PictureModuleInterface = 1;

struct PictureModule {
    int interface = PictureModuleInterface;
    const char* version = ""; // VersionText of the build it comes from
    // Draws `drawing` and saves it, whole or not at all; returns "" when saved, else the
    // message for the user ("Cannot save <path>: <why>").
    std::string (*draw)(const PictureDrawing& drawing) = nullptr;
};

} // namespace vorlane::cli

// The module's one exported symbol.
extern "C" const vorlane::cli::PictureModule* vorlane_scan_picture_module();
inline constexpr char PictureModuleEntry[] = "vorlane_scan_picture_module";
