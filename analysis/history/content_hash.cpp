/*
 * Hashes bytes with SHA-256 in one go and cuts a 64-bit sentence fingerprint from the front of the
 * digest.
 */
#include "content_hash.h"

#include <nettle/sha2.h>

namespace vorlane::history {

ContentHash contentHashOf(std::string_view bytes)
{
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    ContentHash hash{};
    sha256_digest(&context, hash.size(), hash.data());
    return hash;
}

std::uint64_t sentenceHashOf(std::string_view bytes)
{
    const ContentHash full = contentHashOf(bytes);
    std::uint64_t hash = 0;
    // Starts at byte 7, so byte 0 ends up lowest, whatever the machine's byte order.
    for (int i = 7; i >= 0; --i)
        hash = (hash << 8) | full[static_cast<std::size_t>(i)];
    return hash;
}

} // namespace vorlane::history
