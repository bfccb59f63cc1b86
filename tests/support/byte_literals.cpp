/*
 * Converts between byte arrays and hexadecimal text for tests.
 */
#include "tests/support/byte_literals.h"

#include <fmt/format.h>

#include <sstream>

namespace test {

fw::Bytes FromHex(const std::string& digits) {
  std::istringstream text(digits);
  std::vector<uint8_t> bytes;
  // Extraction skips white space before each digit, so "0 0F F" also gives 00 FF; an unpaired last
  // digit is dropped.
  for (char high = 0, low = 0; text >> high >> low;) {
    bytes.push_back(static_cast<uint8_t>(std::stoi(std::string{high, low}, nullptr, 16)));
  }
  return fw::Bytes(std::move(bytes));
}

std::string ToHex(const fw::Bytes& bytes) { return fmt::format("{:02X}", fmt::join(bytes, " ")); }

}  // namespace test
