#pragma once
// Loading an HTML document piece by piece.

#include <cstddef>
#include <string>

namespace vorlane {

class DocumentFile;
class DocumentReading;

// Documents are read in pieces of this size: large enough that a read costs little per
// byte, small enough to stay in the processor's cache while a piece is joined, converted,
// written and counted.
// The fuzzing build reads in tiny pieces, so that short documents cross piece boundaries.
#ifdef VORLANE_FUZZ_PIECE_SIZE
inline constexpr std::size_t DocumentPieceSize = VORLANE_FUZZ_PIECE_SIZE;
#else
inline constexpr std::size_t DocumentPieceSize = std::size_t{1} << 17;
#endif

// What DocumentReading::read() does with an HTML document, once its kind is known: sets the
// path, cuts the text (DocumentFile::readText(): decoded from UTF-16, without a byte-order
// mark) to its body, converts it, keeps the text and fills the record, leaving scanText,
// fileTooLarge and the record as converting the whole text in memory would. The document is
// read in pieces of `pieceSize` bytes instead (twice more when its body is not found in the
// first pass), so it is never held whole; with the file's stop flag, in pieces of at most
// StopCheckBytes with a look at the flag before each. Throws FileError and AnalysisStopped as
// read() does.
void readHtmlDocument(DocumentReading& reading, DocumentFile& file, std::size_t pieceSize = DocumentPieceSize);

} // namespace vorlane
