#pragma once
// The fingerprints the history compares drafts and sentences by: SHA-256 (Nettle's), so that
// no text can be written on purpose to pass for another one (a document whose fingerprint
// matched a recorded draft of a vanished path would take over that path's history).

#include <array>
#include <cstdint>
#include <string_view>

namespace vorlane::history {

using ContentHash = std::array<std::uint8_t, 32>;

// SHA-256 of `bytes`.
ContentHash contentHashOf(std::string_view bytes);

// The first 8 bytes of SHA-256 of `bytes`, read little-endian: a sentence's fingerprint. Two
// sentences of one document share it by chance about once in 10^19 pairs.
std::uint64_t sentenceHashOf(std::string_view bytes);

} // namespace vorlane::history
