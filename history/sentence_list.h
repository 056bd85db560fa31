#pragma once
// A draft's sentences as one blob of the store: their fingerprints, places, words and grades,
// packed (about 14 bytes a sentence), so that two hundred drafts of a long document take a
// few megabytes. Texts are kept apart, once per document (see history_store.h).
//
// The layout: a count, then per sentence its fingerprint (8 bytes, little-endian), the bytes
// from the previous sentence's end to its start (zig-zag), its length, its words and its
// grade in hundredths (zig-zag), each number but the fingerprint a variable-length unsigned
// integer of 7 bits a byte, low bits first.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/history/draft_record.h"

namespace vorlane::history {

std::string packSentences(const std::vector<DraftSentence>& sentences);

// The sentences without their texts; none when `blob` is not such a list (cut short, numbers
// out of range, bytes left over).
std::optional<std::vector<DraftSentence>> unpackSentences(std::string_view blob);

} // namespace vorlane::history
