// The pages of the shader compiler's code that the process holds resident. A software renderer
// compiles each shader variant at the first draw that needs it, and seldom again once the screens
// have been drawn, yet every page of the compiler's code that has run stays mapped into the process
// as resident memory: some 45 MB of it. Given back, the pages stay in the file cache, and a later
// compile takes in again, from the cache, those that it runs.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class CompilerCodePages {
 public:
  // A range of addresses, its first byte and the one past its last.
  struct Range {
    uintptr_t begin = 0;
    uintptr_t end = 0;

    bool operator==(const Range&) const = default;
  };

  // Nothing to give back.
  CompilerCodePages() = default;
  explicit CompilerCodePages(std::vector<Range> ranges) : ranges_(std::move(ranges)) {}

  // The compiler's code as the process maps it now. The ranges hold for as long as the renderer's
  // driver stays loaded, which it does while a context lives.
  static CompilerCodePages OfThisProcess();
  // The ranges of code in a listing of mappings as /proc/PID/maps gives it: those that are
  // executable and never written, and so hold nothing but the file's bytes, of the compiler's
  // library.
  static std::vector<Range> CodeIn(std::string_view maps);

  const std::vector<Range>& Ranges() const { return ranges_; }
  // Unmaps the resident pages of the code from the process; the next run of the code faults them
  // in again.
  void GiveBack() const;

 private:
  std::vector<Range> ranges_;
};

}  // namespace platform
