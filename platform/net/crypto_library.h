// libcrypto, opened at the first digest instead of linked: only the online requests take digests,
// so a game that never goes online does not map it, and saves the megabyte and more of resident
// pages that the library costs the process from its start.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace platform {

using Md5Digest = std::array<uint8_t, 16>;

// The digest of RFC 1321, on any thread; none where the library cannot be opened or offers no MD5.
std::optional<Md5Digest> Md5Of(std::span<const uint8_t> bytes);

}  // namespace platform
