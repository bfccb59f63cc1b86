#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// The process's own mappings of the read-only pages (code and constants) of every loaded library
// whose file name contains `namePart` are let go of, and the bytes that those pages span are
// returned. The pages stay in the system's page cache, and the kernel maps them in again, as they
// were, when the library's code next runs. Writable pages, which the loader may have changed, are
// left alone.
size_t LetGoOfLibraryPages(std::string_view namePart);

// Mesa's renderers compile their shaders with LLVM, whose code runs only while a shader is
// compiled, as the first frames of a screen and a new kind of draw need. The pages that a compile
// reads stay mapped into the process after it, about 54 MB of the widest zoom's peak, so every so
// many frames they are let go of: a later compile maps back in only the pages that it reads.
class CompilerPages {
 public:
  // Two seconds at the game's pace.
  static constexpr int kFramesBetweenLettingGo = 60;

  // As the renderer starts, the library's own start-up has read pages that no compile reads
  // again, and the first compiles come with the first frames: letting go then lowers the peak
  // of the boot by about 22 MB.
  void LetGo();
  void FrameEnded();

 private:
  int framesSinceLettingGo_ = 0;
};

}  // namespace platform
