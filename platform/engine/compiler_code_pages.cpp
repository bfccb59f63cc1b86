#include "platform/engine/compiler_code_pages.h"

#include <sys/mman.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace platform {
namespace {

// The shader compiler that Mesa's drivers link, whatever its version.
constexpr std::string_view kCompilerLibrary = "libLLVM";
constexpr const char* kOwnMappings = "/proc/self/maps";

// The fields of a line of the listing that matter here.
struct Mapping {
  CompilerCodePages::Range range;
  std::string_view permissions;  // "r-xp" and the like
  std::string_view path;
};

std::string_view NextField(std::string_view& line) {
  const size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    line = {};
    return {};
  }
  line.remove_prefix(start);
  const size_t end = std::min(line.find(' '), line.size());
  const std::string_view field = line.substr(0, end);
  line.remove_prefix(end);
  return field;
}

std::optional<uintptr_t> HexOf(std::string_view text) {
  uintptr_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "begin-end permissions offset device inode path", the path absent for an anonymous mapping.
std::optional<Mapping> MappingOf(std::string_view line) {
  const std::string_view addresses = NextField(line);
  const size_t dash = addresses.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const std::optional<uintptr_t> begin = HexOf(addresses.substr(0, dash));
  const std::optional<uintptr_t> end = HexOf(addresses.substr(dash + 1));
  if (!begin || !end || *end <= *begin) return std::nullopt;
  Mapping mapping = {.range = {*begin, *end}, .permissions = NextField(line)};
  constexpr int kFieldsBeforePath = 3;  // offset, device, inode
  for (int field = 0; field < kFieldsBeforePath; ++field) NextField(line);
  const size_t pathStart = line.find_first_not_of(' ');
  if (pathStart != std::string_view::npos) mapping.path = line.substr(pathStart);
  return mapping;
}

// A private mapping that can run but not be written holds only the file's pages, so unmapping
// them loses nothing.
bool IsUnwrittenCode(std::string_view permissions) {
  constexpr size_t kPermissionLetters = 4;
  if (permissions.size() != kPermissionLetters) return false;
  const bool readable = permissions[0] == 'r';
  const bool writable = permissions[1] == 'w';
  const bool executable = permissions[2] == 'x';
  const bool privateCopy = permissions[3] == 'p';
  return readable && !writable && executable && privateCopy;
}

bool IsOfCompiler(std::string_view path) {
  const size_t nameStart = path.rfind('/');
  const std::string_view name =
      nameStart == std::string_view::npos ? path : path.substr(nameStart + 1);
  return name.starts_with(kCompilerLibrary);
}

}  // namespace

std::vector<CompilerCodePages::Range> CompilerCodePages::CodeIn(std::string_view maps) {
  std::vector<Range> code;
  while (!maps.empty()) {
    const size_t lineEnd = std::min(maps.find('\n'), maps.size());
    const std::optional<Mapping> mapping = MappingOf(maps.substr(0, lineEnd));
    maps.remove_prefix(std::min(lineEnd + 1, maps.size()));
    if (!mapping || !IsUnwrittenCode(mapping->permissions) || !IsOfCompiler(mapping->path)) {
      continue;
    }
    code.push_back(mapping->range);
  }
  return code;
}

CompilerCodePages CompilerCodePages::OfThisProcess() {
  std::ifstream file(kOwnMappings);
  const std::string maps{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  return CompilerCodePages(CodeIn(maps));
}

// A mapping begins on a page, so each range can be given to the kernel as it is. Where the kernel
// refuses, the pages merely stay.
void CompilerCodePages::GiveBack() const {
  for (const Range& range : ranges_) {
    madvise(reinterpret_cast<void*>(range.begin), range.end - range.begin, MADV_DONTNEED);
  }
}

}  // namespace platform
