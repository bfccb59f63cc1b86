/*
 * Compares the bytes made for a place with those kept there, and hands back the kept version when
 * they match, or a new one after copying the new bytes.
 */
#include "framework/graphics/derived_versions.h"

#include <cstring>

namespace fw {
namespace {

// Byte for byte, as a GPU that digests a draw reads it: 0 and -0 differ.
template <typename T>
bool SameBytes(const std::vector<T>& kept, std::span<const T> now) {
  // The size test comes first, so memcmp never reads past the kept bytes.
  return kept.size() == now.size() &&
         (now.empty() || std::memcmp(kept.data(), now.data(), now.size_bytes()) == 0);
}

}  // namespace

platform::DrawVersion DerivedVersions::Of(uint64_t place,
                                          std::span<const platform::Vertex> vertices,
                                          std::span<const uint32_t> indices) {
  Derived& derived = derived_.Of(place);
  // An entry not yet filled has empty vectors, which would match an empty draw and return
  // kUnversioned.
  const bool same = derived.version != platform::kUnversioned &&
                    SameBytes(derived.vertices, vertices) && SameBytes(derived.indices, indices);
  if (same) return derived.version;
  derived.vertices.assign(vertices.begin(), vertices.end());
  derived.indices.assign(indices.begin(), indices.end());
  derived.version = platform::NewDrawVersion();
  return derived.version;
}

void DerivedVersions::EndFrame() { derived_.EndFrame(); }

}  // namespace fw
