// The framework's byte compressor: a Huffman code built for each input, its tree stored in front
// of the coded bytes. Other programs expand what this one compresses, so the format is fixed to
// the bit:
//   bytes 0..3  N, big-endian: the number of bits that follow
//   bytes 4..   the bits, least significant first within each byte: the tree in pre-order (an
//               inner node is 0, left subtree, 0, right subtree; a leaf is 1 and its byte, low bit
//               first), then the code of each input byte, root end first (0 left, 1 right).
#pragma once

#include <optional>

#include "framework/base/types.h"

namespace fw::Compressor {

// Nothing stays nothing and an empty array stays empty.
std::optional<Bytes> Compress(const std::optional<Bytes>& data);
Bytes Compress(const Bytes& data);
// Throws IndexOutOfRangeException when the bits run past the data, and for a tree that Compress
// never writes: a single leaf, a right step where there is no right child, or more than 256
// levels.
std::optional<Bytes> Expand(const std::optional<Bytes>& data);
Bytes Expand(const Bytes& data);

}  // namespace fw::Compressor
