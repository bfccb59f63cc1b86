#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace fw {

template <typename T>
class Array;

// Text as UTF-16 units. A String made from nothing (or nullptr) is null, which saves tell from
// empty; a null String reads, joins and draws as an empty one, but does not equal it.
class String {
 public:
  String() = default;
  String(std::nullptr_t) {}
  String(const char* utf8);
  String(const std::string& utf8) : String(FromUtf8(utf8)) {}
  String(std::u16string units) : units_(std::move(units)), null_(false) {}
  String(const char16_t* units) : String(std::u16string(units)) {}
  String(char16_t unit, int count) : String(std::u16string(count > 0 ? count : 0, unit)) {}

  // A malformed sequence becomes U+FFFD.
  static String FromUtf8(std::string_view utf8);
  // A lone surrogate becomes U+FFFD.
  std::string Utf8() const;
  std::u16string_view View() const { return units_; }

  // Numbers as text, whatever the process locale. Floats show 7 and doubles 15 significant digits.
  template <std::integral Integer>
  static String ValueOf(Integer value) {
    return String(std::to_string(value));
  }
  static String ValueOf(bool value) { return value ? "True" : "False"; }
  static String ValueOf(char unit) { return String(static_cast<char16_t>(unit), 1); }
  static String ValueOf(char16_t unit) { return String(unit, 1); }
  static String ValueOf(float value);
  static String ValueOf(double value);

  bool IsNull() const { return null_; }
  // True for a null String too.
  bool IsEmpty() const { return units_.empty(); }
  int Length() const { return static_cast<int>(units_.size()); }
  char16_t operator[](int index) const;
  auto begin() const { return units_.begin(); }
  auto end() const { return units_.end(); }

  // These throw when the range leaves the text.
  String Substring(int start) const;
  String Substring(int start, int length) const;

  // Searches compare unit by unit and answer -1 for none.
  int IndexOf(char16_t unit, int from = 0) const;
  int IndexOf(const String& text, int from = 0) const;
  int LastIndexOf(char16_t unit) const;
  int LastIndexOf(const String& text) const;
  bool Contains(char16_t unit) const { return IndexOf(unit) >= 0; }
  bool Contains(const String& text) const { return IndexOf(text) >= 0; }
  bool StartsWith(const String& prefix) const { return units_.starts_with(prefix.units_); }
  bool EndsWith(const String& suffix) const { return units_.ends_with(suffix.units_); }

  // Keeps empty pieces: n separators give n + 1 pieces.
  Array<String> Split(char16_t separator) const;
  Array<String> Split(const String& separator) const;
  // One pass from left to right.
  String Replace(const String& oldText, const String& newText) const;
  // Drops white space, the ideographic space included, from both ends.
  String Trim() const;
  String PadLeft(int width, char16_t filler = u' ') const;
  String PadRight(int width, char16_t filler = u' ') const;
  String ToLower() const;
  String ToUpper() const;

  String& operator+=(const String& tail);
  template <typename Value>
  requires std::is_arithmetic_v<Value> String& operator+=(Value value) {
    return *this += ValueOf(value);
  }
  template <typename Value>
  requires std::is_enum_v<Value> String& operator+=(Value value) {
    return *this += static_cast<int>(value);
  }

  friend bool operator==(const String&, const String&) = default;
  friend std::strong_ordering operator<=>(const String&, const String&) = default;

 private:
  std::u16string units_;
  bool null_ = true;
};

template <typename T>
concept Joinable = std::is_arithmetic_v<T> || std::is_enum_v<T>;

inline String operator+(String head, const String& tail) { return std::move(head += tail); }

template <std::same_as<String> Text, Joinable Value>
String operator+(Text head, Value tail) {
  return std::move(head += tail);
}

template <Joinable Value, std::same_as<String> Text>
String operator+(Value head, const Text& tail) {
  return String("") + head + tail;
}

std::ostream& operator<<(std::ostream& out, const String& text);
void PrintTo(const String& text, std::ostream* out);

}  // namespace fw

template <>
struct std::hash<fw::String> {
  size_t operator()(const fw::String& text) const {
    return std::hash<std::u16string_view>()(text.View());
  }
};
