#include "protocol.h"

#include <openssl/evp.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace server {
namespace {

constexpr const char* kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kMarkBytes = 4;
constexpr const char* kErrorStatus = "NG";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int Base64Value(char c) {
  for (int i = 0; i < 64; ++i) {
    if (kAlphabet[i] == c) return i;
  }
  return -1;
}

std::string BigEndian(uint32_t value) {
  std::string bytes(kMarkBytes, '\0');
  for (int i = 0; i < kMarkBytes; ++i) bytes[i] = static_cast<char>(value >> (8 * (3 - i)));
  return bytes;
}

std::string Require(const Params& params, const std::string& key) {
  const auto found = params.find(key);
  if (found == params.end()) throw ProtocolError{ERROR_PARAM_MISSING, key + " is missing"};
  return found->second;
}

}  // namespace

std::string UrlDecode(const std::string& text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      plain += ' ';
    } else if (c == '%' && i + 2 < text.size() + 0 && HexValue(text[i + 1]) >= 0 &&
               HexValue(text[i + 2]) >= 0) {
      plain += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
      i += 2;
    } else {
      plain += c;
    }
  }
  return plain;
}

std::string UrlEncode(const std::string& text) {
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '.' || c == '-' || c == '*' || c == '_') {
      encoded += c;
    } else if (c == ' ') {
      encoded += '+';
    } else {
      std::array<char, 4> hex{};
      std::snprintf(hex.data(), hex.size(), "%%%02X", byte);
      encoded += hex.data();
    }
  }
  return encoded;
}

std::optional<std::string> Base64Decode(const std::string& text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string bytes;
  for (size_t i = 0; i < text.size(); i += 4) {
    uint32_t group = 0;
    int padding = 0;
    for (size_t j = 0; j < 4; ++j) {
      const char c = text[i + j];
      int value = 0;
      if (c == '=' && i + 4 == text.size() && j >= 2) {
        ++padding;
      } else if (padding > 0 || (value = Base64Value(c)) < 0) {
        return std::nullopt;
      }
      group = group << 6 | static_cast<uint32_t>(value);
    }
    bytes += static_cast<char>(group >> 16);
    if (padding < 2) bytes += static_cast<char>(group >> 8);
    if (padding < 1) bytes += static_cast<char>(group);
  }
  return bytes;
}

std::string Base64Encode(const std::string& bytes) {
  std::string text;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t left = bytes.size() - i;
    uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
    if (left > 1) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (left > 2) group |= static_cast<unsigned char>(bytes[i + 2]);
    text += kAlphabet[group >> 18 & 63];
    text += kAlphabet[group >> 12 & 63];
    text += left > 1 ? kAlphabet[group >> 6 & 63] : '=';
    text += left > 2 ? kAlphabet[group & 63] : '=';
  }
  return text;
}

std::string Md5Hex(const std::string& bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr);
  std::string hex;
  for (unsigned int i = 0; i < length; ++i) {
    const unsigned char byte = digest[i];
    std::array<char, 3> pair{};
    std::snprintf(pair.data(), pair.size(), "%02x", byte);
    hex += pair.data();
  }
  return hex;
}

std::string XorWith(const std::string& bytes, const std::string& key) {
  std::string mixed = bytes;
  for (size_t i = 0; i < mixed.size(); ++i)
    mixed[i] = static_cast<char>(mixed[i] ^ key[i % key.size()]);
  return mixed;
}

std::optional<int64_t> DecimalIn(const std::string& text, int64_t low, int64_t high) {
  int64_t number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || number < low || number > high) return std::nullopt;
  return number;
}

void RequireListField(const std::string& key, const std::string& text) {
  constexpr const char* kSeparators = "\n\r,";
  if (text.find_first_of(kSeparators) != std::string::npos) {
    throw ProtocolError{ERROR_PARAM_NG, key + " cannot hold a line break or a comma"};
  }
}

Params ParsePairs(const std::string& text) {
  Params pairs;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('&', start);
    if (end == std::string::npos) end = text.size();
    const std::string pair = text.substr(start, end - start);
    const size_t equals = pair.find('=');
    if (!pair.empty()) {
      const std::string key = equals == std::string::npos ? pair : pair.substr(0, equals);
      const std::string value = equals == std::string::npos ? "" : pair.substr(equals + 1);
      pairs.emplace(UrlDecode(key), UrlDecode(value));
    }
    start = end + 1;
  }
  return pairs;
}

Params ReadScrambledParams(const Params& outer, const std::optional<std::string>& body,
                           const Keys& keys) {
  Params params = outer;
  if (outer.contains("_1")) {
    const std::string scrambled = Require(outer, "_1");
    if (Md5Hex(scrambled) != Require(outer, "_2")) {
      throw ProtocolError{ERROR_CHECK_SUM, "check sum error"};
    }
    const std::optional<std::string> mixed = Base64Decode(scrambled);
    if (!mixed) throw ProtocolError{ERROR_CHECK_SUM, "check sum error"};
    for (auto& [key, value] : ParsePairs(XorWith(*mixed, keys.queryKey))) params[key] = value;
  }
  if (outer.contains("_3")) {
    if (!body || Md5Hex(*body) != outer.at("_3")) {
      throw ProtocolError{ERROR_CHECK_SUM, "body check sum error"};
    }
  }
  return params;
}

std::string WithoutPostMark(const std::string& body, const Keys& keys) {
  const std::string mark = BigEndian(keys.postMark);
  if (body.size() >= mark.size() &&
      body.compare(body.size() - mark.size(), mark.size(), mark) == 0) {
    return body.substr(0, body.size() - mark.size());
  }
  return body;
}

std::string OkReply(const std::string& payload) { return "OK\n" + payload; }

std::string ChunkReply(const std::vector<std::string>& chunks) {
  std::string payload;
  for (const std::string& chunk : chunks) payload += BigEndian(chunk.size()) + chunk;
  return OkReply(payload);
}

std::string ErrorReply(int code, const std::string& text) {
  std::string flat = text;
  for (char& c : flat) {
    if (c == '\n') c = '|';
  }
  return std::string(kErrorStatus) + "\n" + std::to_string(code) + "\n" + flat;
}

}  // namespace server

namespace server {
namespace {

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  const size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

std::string HexBytes(const std::string& key, const std::string& hex, size_t length) {
  if (hex.size() != length * 2)
    throw std::runtime_error(key + " is not " + std::to_string(length) + " bytes");
  std::string bytes;
  for (size_t i = 0; i < length; ++i) {
    const int high = HexValue(hex[i * 2]);
    const int low = HexValue(hex[i * 2 + 1]);
    if (high < 0 || low < 0) throw std::runtime_error(key + " is not hexadecimal");
    bytes += static_cast<char>(high * 16 + low);
  }
  return bytes;
}

}  // namespace

Keys ReadKeys(const std::string& settingsFile) {
  Keys keys;
  std::ifstream file(settingsFile);
  if (!file) throw std::runtime_error("cannot read " + settingsFile);
  std::string line;
  while (std::getline(file, line)) {
    const size_t equals = line.find('=');
    if (Trim(line).empty() || Trim(line)[0] == '#' || equals == std::string::npos) continue;
    const std::string key = Trim(line.substr(0, equals));
    const std::string value = Trim(line.substr(equals + 1));
    if (value.empty()) continue;
    if (key == "key.query") keys.queryKey = HexBytes(key, value, 3);
    if (key == "key.post_mark") {
      const std::string mark = HexBytes(key, value, 4);
      keys.postMark = 0;
      for (const char c : mark) keys.postMark = keys.postMark << 8 | static_cast<unsigned char>(c);
    }
    if (key == "key.boot") keys.bootKeyCode = value;
  }
  return keys;
}

}  // namespace server
