#include "framework/codec/md5.h"

#include <fmt/format.h>

#include "platform/net/crypto_library.h"

namespace fw::MD5 {

String GetValue(const Bytes& buf) {
  const std::optional<platform::Md5Digest> digest = platform::Md5Of({buf.data(), buf.size()});
  if (!digest) throw NotSupportedException("This system offers no MD5.");
  return fmt::format("{:02x}", fmt::join(*digest, ""));
}

}  // namespace fw::MD5
