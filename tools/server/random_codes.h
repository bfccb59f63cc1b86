// Codes that the server hands out and ids that stand for an account, drawn from the system's
// cryptographic generator, so that no number of codes seen tells the next one.
#pragma once

#include <string>
#include <string_view>

namespace server {

// `length` characters, each drawn evenly from `alphabet` (at most 256 characters).
std::string RandomCode(std::string_view alphabet, size_t length);
// `bytes` random bytes as lower-case hexadecimal digits.
std::string RandomHex(size_t bytes);

}  // namespace server
