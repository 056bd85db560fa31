#pragma once
// The reading order of an e-book: META-INF/container.xml names the package document (the
// OPF), whose spine lists the chapters in order by the ids of its manifest items.

#include <string>
#include <string_view>
#include <vector>

namespace vorlane::epub {

// The part name of the package document given in container.xml (its first rootfile).
// Throws DocumentFormatError when there is none or it lies outside the archive.
std::string packageDocumentName(std::string_view containerXml);

// The part names of the chapters of the package document `opf` (whose part name is `opfName`),
// in the order of its spine. Spine entries without a manifest item, and items that are not
// (X)HTML, are passed over; an href's fragment is dropped and its %-escapes decoded. A chapter
// the spine names again is read once, where it is first named: a package names each item once,
// and a spine that names a large one a thousand times would make a few kilobytes read as a
// gigabyte.
// Throws DocumentFormatError when an item of the spine points outside the archive or at the
// package document itself.
std::vector<std::string> spineChapterNames(std::string_view opf, const std::string& opfName);

} // namespace vorlane::epub
