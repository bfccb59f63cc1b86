/*
 * Every read ends in Bytes, which alone checks bounds and moves the position; Block gets its
 * length through Int.
 */
#include "wire.h"

#include "protocol.h"

namespace server {

std::string Int32(int32_t value) {
  const auto bits = static_cast<uint32_t>(value);
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(bits >> (8 * (3 - i)));
  return bytes;
}

std::string Block(const std::optional<std::string>& bytes) {
  if (!bytes) return Int32(-1);
  return Int32(static_cast<int32_t>(bytes->size())) + *bytes;
}

int32_t WireReader::Int() {
  const std::string bytes = Bytes(4);
  uint32_t value = 0;
  // Without the cast, a negative char would set all the higher bits.
  for (const char c : bytes) value = value << 8 | static_cast<uint8_t>(c);
  return static_cast<int32_t>(value);
}

std::string WireReader::Bytes(size_t count) {
  // position_ never passes the size, so this subtraction cannot wrap, as position_ + count could.
  if (count > bytes_.size() - position_) throw ProtocolError{ERROR_PARAM_NG, "the body ends early"};
  std::string taken = bytes_.substr(position_, count);
  position_ += count;
  return taken;
}

std::optional<std::string> WireReader::Block() {
  const int32_t length = Int();
  // Any negative length reads as none, zero as an empty string.
  if (length < 0) return std::nullopt;
  return Bytes(static_cast<size_t>(length));
}

}  // namespace server
