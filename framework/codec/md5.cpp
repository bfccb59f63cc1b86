#include "framework/codec/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

namespace fw::MD5 {

String GetValue(const Bytes& buf) {
  std::array<uint8_t, 16> digest{};
  if (!EVP_Digest(buf.data(), buf.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw NotSupportedException("This system offers no MD5.");
  }
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace fw::MD5
