// Percent-coding of the values in query strings.
#pragma once

#include "framework/base/string.h"

namespace fw {

namespace URLEncoder {
// Escapes everything but "*-._", letters and digits too. A space becomes "+".
String Encode(const String& text, const String& encoding = "UTF-8");
}  // namespace URLEncoder

namespace URLDecoder {
// Throws for a "%" that two hexadecimal digits do not follow.
String Decode(const String& text, const String& encoding = "UTF-8");
}  // namespace URLDecoder

}  // namespace fw
