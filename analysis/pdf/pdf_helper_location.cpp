/*
 * Finds the helper by trying a fixed list of full paths built from the running program's folder
 * and the build's install folder, and returns the first that is an executable file.
 */
#include "pdf_helper_location.h"

#include <array>

#include <sys/stat.h>
#include <unistd.h>

// From the build: the library folder relative to the program folder ("../libexec/vorlane"),
// and as an absolute path ("/usr/libexec/vorlane").
#ifndef VORLANE_PDF_HELPER_RELATIVE_DIR
#define VORLANE_PDF_HELPER_RELATIVE_DIR "../libexec/vorlane"
#endif
#ifndef VORLANE_PDF_HELPER_INSTALL_DIR
#define VORLANE_PDF_HELPER_INSTALL_DIR "/usr/libexec/vorlane"
#endif

namespace vorlane::pdf {

namespace {

std::string withSlash(std::string folder)
{
    if (folder.empty() || folder.back() != '/')
        folder.push_back('/');
    return folder;
}

std::string runningProgramFolder()
{
    std::array<char, 4096> path{};
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        return {};
    // readlink writes no final zero, so the length bounds the string. Cutting after the last '/'
    // makes "/opt/app/bin/prog" into "/opt/app/bin/"; a failure gives "", which leaves only the
    // install folder to try.
    std::string program(path.data(), static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/') + 1);
}

bool isExecutableFile(const std::string& path)
{
    struct stat info {};
    // The test for a regular file is needed because a folder can pass the X_OK check too.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

} // namespace

std::vector<std::string> pdfHelperCandidates(const std::string& programFolder)
{
    std::vector<std::string> candidates;
    if (!programFolder.empty()) {
        candidates.push_back(withSlash(programFolder) + PdfHelperName);
        // With the default setting "/usr/bin" gives
        // "/usr/bin/../libexec/vorlane/vorlane-pdf-text"; the ".." is left for the system to
        // resolve.
        candidates.push_back(withSlash(withSlash(programFolder) + VORLANE_PDF_HELPER_RELATIVE_DIR) + PdfHelperName);
    }
    candidates.push_back(withSlash(VORLANE_PDF_HELPER_INSTALL_DIR) + PdfHelperName);
    return candidates;
}

std::string pdfHelperPath()
{
    for (const std::string& candidate : pdfHelperCandidates(runningProgramFolder())) {
        if (isExecutableFile(candidate))
            return candidate;
    }
    return {};
}

std::string installedPdfHelperFolder()
{
    return VORLANE_PDF_HELPER_INSTALL_DIR;
}

} // namespace vorlane::pdf
