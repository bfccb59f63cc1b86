#pragma once

// Base64 as in RFC 4648: padded, with no line breaks.

#include "framework/base/types.h"

namespace fw::Base64 {

String Encode(const Bytes& bytes);
// Encodes the text's UTF-8.
String Encode(const String& text);

// Nothing when the text is null or not Base64. White space is ignored.
std::optional<Bytes> Decode(const String& text);
std::optional<Bytes> Decode(const Bytes& utf8);

}  // namespace fw::Base64
