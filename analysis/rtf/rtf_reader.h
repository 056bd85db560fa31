#pragma once
// Reads a rich-text (RTF) document and returns the text its reader sees.
//
// How rich text becomes plain text:
// - \par, \sect, \page, \row (the end of a table row), \line and \column give CR LF, and so does
//   a backslash followed by a raw CR or LF (producers that never write \par end paragraphs so).
//   Raw CR and LF in the source are not text. The last break of the document gives no CR LF.
// - \tab, \cell and a raw tab give a tab.
// - Not shown: the destinations of rtf_control_words.cpp (font, colour, style, list and revision
//   tables, \info, pictures, object data, headers, footers, notes, \listtext and \pntext, field
//   instructions...), unknown destinations marked \*, and hidden text (\v ... \v0). A field
//   shows its result (\fldrslt, also written {\*\fldrslt ...}); a field without one shows nothing.
// - \'hh and raw bytes of 0x80 and above are read in the code page in force: the font's \cpgN,
//   else its \fcharsetN (0 ANSI and 1 default mean the document's), else \ansicpgN, else the
//   header's character set (\ansi 1252, \mac Mac Roman, \pc 437, \pca 850). Symbol fonts
//   (\fcharset2) map every byte: the Symbol font through its own table, the others (Wingdings...)
//   to U+F000 + byte. \'hh of an ASCII character is that character as text (\'7b is "{").
// - \uN is a signed 16-bit UTF-16 unit (-4064 is U+F020), surrogate pairs are joined, and the
//   next \ucN characters (per group, 1 by default) are the fallback for readers without Unicode:
//   a text byte, a \'hh, a control symbol or a control word counts as one, a brace ends them.
//   With \uc0 the space after \uN is only the word's delimiter.
// - \~ is U+00A0, \_ U+2011, \- nothing; \emdash, \endash, \lquote, \rquote, \ldblquote,
//   \rdblquote, \bullet, \emspace, \enspace and \qmspace give their characters.
// - \binN skips N raw bytes, which may hold braces and backslashes.
// - Text after the brace that closes the document is ignored; a document cut off anywhere
//   gives the text read so far.
// Hostile input: group states are kept on a heap stack (no recursion), at most
// rtf::MaxSavedStates of them; numbers saturate; \uc is held to 0..rtf::MaxUnicodeSkip; at most
// rtf::Fonts::MaxFonts fonts are kept; NUL and other control bytes are never text.

#include <string>
#include <string_view>

#include "analysis/stop_flag.h"

namespace vorlane {

// True when `bytes` start with "{\rtf", the mark of a rich-text document.
bool isRichText(std::string_view bytes);

// The text of an RTF document in UTF-8: the characters without formatting codes, paragraphs
// separated by CR LF, no CR LF after the last one. A document that breaks off gives the text
// up to the break; what follows the document's closing brace is ignored. Any input is taken:
// the result holds no NUL, the time is linear in the input and the memory a small multiple of it.
// With a stop flag, throws AnalysisStopped once it is set (see stop_flag.h).
std::string readRtfText(std::string_view rtf, const StopFlag* stop = nullptr);

} // namespace vorlane
