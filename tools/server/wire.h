// The big-endian byte forms that the game-data, batching and boot endpoints read and write: 4-byte
// integers, and blocks behind their 4-byte length (-1 for none).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace server {

std::string Int32(int32_t value);
std::string Block(const std::optional<std::string>& bytes);

// Reads a body from its start; a read past the end throws ProtocolError(ERROR_PARAM_NG).
class WireReader {
 public:
  explicit WireReader(std::string bytes) : bytes_(std::move(bytes)) {}

  int32_t Int();
  std::string Bytes(size_t count);
  std::optional<std::string> Block();
  bool AtEnd() const { return position_ >= bytes_.size(); }

 private:
  std::string bytes_;
  size_t position_ = 0;
};

}  // namespace server
