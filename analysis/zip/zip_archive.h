#pragma once
// Read-only access to the parts of a ZIP archive (the container of .docx, .odt and .epub),
// guarded against hostile archives:
// - at most MaxEntries entries; no entry named with "..", an absolute path or a backslash;
// - at most MaxBytesRead inflated bytes over all the parts read from one archive, so that a
//   part read many times counts each time;
// - a part larger than RatioCheckBytes may inflate to at most MaxInflateRatio times its
//   stored size (a zip bomb is made of exactly such parts);
// - encrypted parts are refused.
// Every refusal throws extraction::DocumentFormatError saying what is wrong; a file that cannot
// be opened or read throws FileError "Cannot open file <path>".

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct zip;

namespace vorlane::zip {

class ZipArchive {
public:
    static constexpr std::int64_t MaxEntries = 65'535;
    static constexpr std::uint64_t MaxBytesRead = std::uint64_t{1} << 30;
    static constexpr std::uint64_t RatioCheckBytes = std::uint64_t{1} << 20;
    static constexpr std::uint64_t MaxInflateRatio = 1000;

    explicit ZipArchive(const std::string& path);
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // True when the archive holds a part of exactly this name.
    bool contains(std::string_view name) const;

    // Hands the part's inflated bytes to `onBytes` in pieces. Throws DocumentFormatError when
    // the part is missing ("missing <name>"), damaged, encrypted or breaks a limit above.
    void read(std::string_view name, const std::function<void(std::string_view)>& onBytes);
    // The whole part, for the small ones (relationships, manifests).
    std::string readWhole(std::string_view name);

    // The archive's size on disk: a hint for reserving room.
    std::uint64_t fileSize() const { return m_fileSize; }

private:
    std::string m_path;
    ::zip* m_archive = nullptr;
    std::uint64_t m_bytesRead = 0;
    std::uint64_t m_fileSize = 0;
};

// `reference` (a part name, or a path relative to the folder of the part `base`, as packages
// write them: "../media/x.xml", "/word/document.xml") resolved to a part name. Percent escapes
// are not decoded here. Throws DocumentFormatError when it leads outside the archive.
std::string resolvePartName(std::string_view base, std::string_view reference);

} // namespace vorlane::zip
