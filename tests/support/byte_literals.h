#pragma once

// Byte formats in tests are written as hexadecimal text: EXPECT_EQ(ToHex(bytes), "00 FF").

#include <string>

#include "framework/codec/streams.h"

namespace test {

// White space between the bytes is ignored.
fw::Bytes FromHex(const std::string& digits);
std::string ToHex(const fw::Bytes& bytes);

// What `write` puts into a stream.
template <typename Writer>
fw::Bytes Written(Writer write) {
  fw::ByteArrayOutputStream stream;
  write(stream);
  return stream.ToByteArray();
}

}  // namespace test
