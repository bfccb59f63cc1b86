#include "random_codes.h"

#include <openssl/rand.h>

#include <array>
#include <stdexcept>

namespace server {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr size_t kByteValues = 256;

unsigned char RandomByte() {
  unsigned char byte = 0;
  if (RAND_bytes(&byte, 1) != 1) throw std::runtime_error("the random generator failed");
  return byte;
}

}  // namespace

// A byte at or above the largest multiple of the alphabet's size is drawn again, so that every
// character is as likely as the others.
std::string RandomCode(std::string_view alphabet, size_t length) {
  const size_t fair = kByteValues - kByteValues % alphabet.size();
  std::string code;
  while (code.size() < length) {
    const unsigned char byte = RandomByte();
    if (byte < fair) code += alphabet[byte % alphabet.size()];
  }
  return code;
}

std::string RandomHex(size_t bytes) { return RandomCode(kHexDigits, bytes * 2); }

}  // namespace server
