// The panels edit and measure UTF-16, as the glyph service does.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Malformed input becomes U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string ToUtf8(std::u16string_view utf16);

// The position one whole character on, or back; the ends stay where they are.
size_t NextCharacter(std::u16string_view text, size_t position);
size_t PreviousCharacter(std::u16string_view text, size_t position);

}  // namespace platform
