/*
 * Works out where the drawing module may lie from the running program's resolved path, and opens
 * the first candidate that is a regular file. The module's entry function then returns a
 * description that must match this build before its pointer is kept. Later calls return that
 * pointer at once. A failure gives null and one line in `error`, and is not remembered, so the
 * next call searches again.
 */
#include "picture_module_loader.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include <dlfcn.h>

#include "vorlane_version.h"

namespace vorlane::cli {

namespace {

std::string programPath()
{
    std::error_code error;
    // With an error_code, a failed lookup throws nothing and ends as an empty string, which
    // loadPictureModule tests for.
    const std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::string() : program.string();
}

bool isFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

std::vector<std::string> pictureModuleCandidates(const std::string& program)
{
    const std::filesystem::path folder = std::filesystem::path(program).parent_path();
    // With "../lib/x86_64-linux-gnu/vorlane", /usr/bin/vorlane-scan gives /usr/bin/ first, then
    // /usr/lib/x86_64-linux-gnu/vorlane/. The ".." is folded as text alone, which suits a program
    // path whose links are already resolved.
    return {(folder / PictureModuleFile).string(),
        (folder / VORLANE_PICTURE_MODULE_FROM_PROGRAM / PictureModuleFile).lexically_normal().string()};
}

const PictureModule* loadPictureModule(std::string& error)
{
    static const PictureModule* loaded = nullptr;
    if (loaded != nullptr)
        return loaded;
    const std::string program = programPath();
    if (program.empty()) {
        error = "vorlane-scan: --picture cannot find its drawing module: the program's own path is unknown\n";
        return nullptr;
    }
    const std::vector<std::string> candidates = pictureModuleCandidates(program);
    for (const std::string& path : candidates) {
        if (!isFile(path))
            continue;
        // A path with a slash: dlopen() takes it as it is and searches nowhere.
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        // A file that exists but does not load ends the search: the second place is tried only
        // when the first has no file.
        if (handle == nullptr) {
            // Reading dlerror() also clears it, so its result is kept and tested instead of
            // calling it twice.
            const char* why = ::dlerror();
            error
                = "vorlane-scan: cannot load the drawing module " + path + ": " + (why ? why : "unknown error") + '\n';
            return nullptr;
        }
        using Entry = const PictureModule* (*)();
        const auto entry = reinterpret_cast<Entry>(::dlsym(handle, PictureModuleEntry));
        const PictureModule* module = entry != nullptr ? entry() : nullptr;
        // The interface number is compared before `draw` and `version` are read, since those
        // fields are only known to be laid out as expected once it matches.
        if (module == nullptr || module->interface != PictureModuleInterface || module->draw == nullptr
            || std::strcmp(module->version, VersionText) != 0) {
            error = "vorlane-scan: the drawing module " + path + " is not of this vorlane-scan " + VersionText + '\n';
            return nullptr;
        }
        loaded = module;
        return loaded;
    }
    error = "vorlane-scan: --picture needs its drawing module " + std::string(PictureModuleFile)
        + ", which is neither beside the program nor in "
        + std::filesystem::path(candidates.back()).parent_path().string() + '\n';
    return nullptr;
}

} // namespace vorlane::cli
