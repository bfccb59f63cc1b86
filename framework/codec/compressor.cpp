#include "framework/codec/compressor.h"

#include <array>
#include <memory>
#include <vector>

#include "framework/base/config.h"
#include "framework/base/jsystem.h"
#include "framework/base/log.h"
#include "framework/codec/stream_util.h"

namespace fw::Compressor {
namespace {

constexpr int kByteValues = 256;
constexpr int kHeaderBits = 32;
constexpr int kHeaderBytes = kHeaderBits / 8;
constexpr int kFirstBufferBytes = 1024;
// 256 values need at most 255 levels below the root; a deeper tree was never written by Compress.
constexpr int kDeepestTree = 256;

struct Node {
  Node* parent = nullptr;
  Node* left = nullptr;
  Node* right = nullptr;
  int weight = 0;
  int value = 0;
};

// The nodes of one tree; they live as long as it.
class Tree {
 public:
  Node* Make(Node node) {
    nodes_.push_back(std::make_unique<Node>(node));
    return nodes_.back().get();
  }

 private:
  std::vector<std::unique_ptr<Node>> nodes_;
};

class BitWriter {
 public:
  BitWriter() : buffer_(kFirstBufferBytes, 0) {}

  void WriteBit(int bit) {
    if (point_ == static_cast<int64_t>(buffer_.size()) * 8) buffer_.resize(buffer_.size() * 2, 0);
    buffer_[point_ / 8] |= static_cast<uint8_t>((bit & 1) << (point_ % 8));
    ++point_;
  }
  void WriteByte(int value) {
    for (int bit = 0; bit < 8; ++bit) WriteBit(value >> bit);
  }
  int BitCount() const { return static_cast<int>(point_); }
  std::span<const uint8_t> UsedBytes() const {
    return {buffer_.data(), static_cast<size_t>((point_ + 7) / 8)};
  }

 private:
  std::vector<uint8_t> buffer_;
  int64_t point_ = 0;
};

class BitReader {
 public:
  explicit BitReader(const Bytes& data) : data_(data), point_(kHeaderBits) {}

  int ReadBit() {
    const int64_t byte = point_ / 8;
    if (byte >= data_.Length()) ThrowBadIndex(byte, data_.Length());
    const int bit = (data_[static_cast<int>(byte)] >> (point_ % 8)) & 1;
    ++point_;
    return bit;
  }
  int ReadByte() {
    int value = 0;
    for (int bit = 0; bit < 8; ++bit) value |= ReadBit() << bit;
    return value;
  }
  int64_t Point() const { return point_; }

 private:
  const Bytes& data_;
  int64_t point_;
};

// The index of the lowest weight; a later index wins a tie.
int LowestIndex(const std::vector<Node*>& list, int skip) {
  int best = -1;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    if (i == skip) continue;
    if (best < 0 || list[i]->weight <= list[best]->weight) best = i;
  }
  return best;
}

Node* BuildTree(Tree& tree, const Bytes& data, std::array<Node*, kByteValues>& leaves) {
  std::array<int, kByteValues> weights{};
  for (const uint8_t byte : data) ++weights[byte];

  std::vector<Node*> list;
  for (int value = 0; value < kByteValues; ++value) {
    if (weights[value] == 0) continue;
    leaves[value] = tree.Make({.weight = weights[value], .value = value});
    list.push_back(leaves[value]);
  }

  if (list.size() == 1) {
    Node* leaf = list.front();
    Node* root = tree.Make({.left = leaf, .right = leaf, .weight = leaf->weight * 2});
    leaf->parent = root;
    return root;
  }
  while (list.size() > 1) {
    const int lowest = LowestIndex(list, -1);
    const int second = LowestIndex(list, lowest);
    Node* joined = tree.Make({.left = list[second],
                              .right = list[lowest],
                              .weight = list[second]->weight + list[lowest]->weight});
    list[second]->parent = joined;
    list[lowest]->parent = joined;
    list.push_back(joined);
    list.erase(list.begin() + second);
    list.erase(list.begin() + (lowest > second ? lowest - 1 : lowest));
  }
  return list.front();
}

void WriteNode(BitWriter& bits, const Node& node) {
  if (!node.left) {
    bits.WriteBit(1);
    bits.WriteByte(node.value);
    return;
  }
  bits.WriteBit(0);
  WriteNode(bits, *node.left);
  bits.WriteBit(0);
  WriteNode(bits, *node.right);
}

// The path from the root, which the walk up from the leaf gives backwards.
void WriteCode(BitWriter& bits, const Node& leaf) {
  std::vector<int> path;
  for (const Node* node = &leaf; node->parent; node = node->parent) {
    path.push_back(node->parent->left == node ? 0 : 1);
  }
  for (auto bit = path.rbegin(); bit != path.rend(); ++bit) bits.WriteBit(*bit);
}

// The input may come from a server, so a tree that no compressor writes is refused as a bad
// index: one that goes deeper than any code can, or one that is a single leaf, under which the
// codes would take no bits and the output would never end.
Node* ReadNode(Tree& tree, BitReader& bits, int depth) {
  if (depth > kDeepestTree) ThrowBadIndex(depth, kDeepestTree);
  if (bits.ReadBit() == 1) return tree.Make({.value = bits.ReadByte()});
  Node* node = tree.Make({});
  node->left = ReadNode(tree, bits, depth + 1);
  if (bits.ReadBit() == 0) node->right = ReadNode(tree, bits, depth + 1);
  return node;
}

Node* ReadTree(Tree& tree, BitReader& bits) {
  Node* root = ReadNode(tree, bits, 0);
  if (!root->left) ThrowBadIndex(0, 0);
  return root;
}

// A 1 bit at a node without a right child has nowhere to go.
const Node& Child(const Node& node, int bit) {
  if (bit == 0) return *node.left;
  if (!node.right) ThrowBadIndex(1, 1);
  return *node.right;
}

// The time a step took, in the debug log when the compressor's timing is wanted.
void LogTiming(const char* label, int64_t since) {
  if (!Config::PRINT || !Config::LOG_COMPRESS) return;
  Log::Info(String(label) + (JSystem::CurrentTimeMillis() - since));
}

// A header cut short is as much a run past the data as bits cut short.
int ReadBitCount(const Bytes& data) {
  if (data.Length() < kHeaderBytes) ThrowBadIndex(data.Length(), kHeaderBytes);
  ByteArrayInputStream header(data);
  return StreamUtil::ReadInt(header);
}

}  // namespace

Bytes Compress(const Bytes& data) {
  if (data.IsEmpty()) return data;
  const int64_t start = JSystem::CurrentTimeMillis();
  Tree tree;
  std::array<Node*, kByteValues> leaves{};
  const Node* root = BuildTree(tree, data, leaves);
  LogTiming("符号化時間=", start);

  const int64_t codingStart = JSystem::CurrentTimeMillis();
  BitWriter bits;
  WriteNode(bits, *root);
  for (const uint8_t byte : data) WriteCode(bits, *leaves[byte]);
  LogTiming("圧縮時間=", codingStart);

  ByteArrayOutputStream out;
  StreamUtil::WriteInt(out, bits.BitCount());
  out.Write(bits.UsedBytes());
  return out.ToByteArray();
}

std::optional<Bytes> Compress(const std::optional<Bytes>& data) {
  if (!data) return std::nullopt;
  return Compress(*data);
}

Bytes Expand(const Bytes& data) {
  if (data.IsEmpty()) return data;
  const int64_t start = JSystem::CurrentTimeMillis();
  const int64_t end = static_cast<int64_t>(ReadBitCount(data)) + kHeaderBits;

  Tree tree;
  BitReader bits(data);
  const Node* root = ReadTree(tree, bits);
  ByteArrayOutputStream out;
  while (bits.Point() < end) {
    const Node* node = root;
    while (node->left) node = &Child(*node, bits.ReadBit());
    out.Write(node->value);
  }
  LogTiming("解凍時間=", start);
  return out.ToByteArray();
}

std::optional<Bytes> Expand(const std::optional<Bytes>& data) {
  if (!data) return std::nullopt;
  return Expand(*data);
}

}  // namespace fw::Compressor
