#pragma once
// Finds and loads vorlane-scan's drawing module (picture_module.h), for --picture alone.
//
// The module is looked for in two places, both found from where the running program is
// (/proc/self/exe, its links resolved), never through PATH or a variable the user sets:
// - beside the program, as the build tree has it;
// - in the installed package's library folder, as the installed program finds it
//   (PictureModuleFromProgram: "../lib/x86_64-linux-gnu/vorlane" from bin/ under one prefix).
// It is loaded once and stays loaded until the program ends (Qt is not made to be unloaded).

#include <string>
#include <vector>

#include "picture_module.h"

namespace vorlane::cli {

inline constexpr char PictureModuleFile[] = "vorlane-scan-pictures.so";

// The places the module is looked for, in order, for a program at `programPath`.
std::vector<std::string> pictureModuleCandidates(const std::string& programPath);

// The module of this build, loaded; null with the reason in `error` when there is none or it
// cannot be used ("vorlane-scan: ..." lines).
const PictureModule* loadPictureModule(std::string& error);

} // namespace vorlane::cli
