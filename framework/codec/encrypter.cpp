#include "framework/codec/encrypter.h"

namespace fw::Encrypter {
namespace {

Bytes key_{0};
std::optional<Bytes> storedKey_;
std::vector<Bytes> keyStack_;

}  // namespace

void SetEncryptionKey(Bytes key) {
  key_ = std::move(key);
  keyStack_.clear();
}

const Bytes& GetEncryptionKey() { return key_; }

void PushEncryptionKey(Bytes key) { keyStack_.push_back(std::exchange(key_, std::move(key))); }

void PopEncryptionKey() {
  if (keyStack_.empty()) return;
  key_ = std::move(keyStack_.back());
  keyStack_.pop_back();
}

void BackupKey() { storedKey_ = key_; }

void RestoreKey() {
  if (storedKey_) key_ = *storedKey_;
}

void Encode(Bytes& src) { Encode(src, key_); }

void Encode(Bytes& src, const Bytes& key) {
  if (key.IsEmpty()) throw ArgumentException("A scrambling key needs at least one byte.");
  uint8_t* const bytes = src.data();
  const uint8_t* const mask = key.data();
  for (size_t start = 0; start < src.size(); start += key.size()) {
    const size_t count = std::min(key.size(), src.size() - start);
    for (size_t i = 0; i < count; ++i) bytes[start + i] ^= mask[i];
  }
}

}  // namespace fw::Encrypter
