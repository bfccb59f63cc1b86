/*
 * Walks the loaded libraries and gives back the memory that their read-only segments take up in
 * this process. The dynamic linker calls back once per library, and one Search carries the name
 * and page size in and the byte total out. A frame counter repeats the walk at intervals, and a
 * direct LetGo restarts that count.
 */
#include "platform/engine/compiler_pages.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <string_view>

namespace platform {
namespace {

constexpr std::string_view kCompilerLibrary = "libLLVM";

struct Search {
  std::string_view namePart;
  uintptr_t pageSize = 0;
  size_t bytesLetGo = 0;
};

// Only the pages that lie wholly inside the segment: a page that it shares with its neighbour
// may belong to that neighbour's mapping, which may be writable.
void LetGoOfSegment(uintptr_t start, uintptr_t end, Search& search) {
  // Rounds the start up and the end down: with 4096-byte pages, 0x1234 to 0x5678 becomes 0x2000 to
  // 0x5000.
  const uintptr_t firstPage = (start + search.pageSize - 1) / search.pageSize * search.pageSize;
  const uintptr_t pastLastPage = end / search.pageSize * search.pageSize;
  if (pastLastPage <= firstPage) return;
  const size_t length = pastLastPage - firstPage;
  // This advice discards private changes for good, so only segments without PF_W may come here.
  if (madvise(reinterpret_cast<void*>(firstPage), length, MADV_DONTNEED) == 0) {
    search.bytesLetGo += length;
  }
}

int LetGoOfReadOnlySegments(dl_phdr_info* library, size_t /*size*/, void* data) {
  auto& search = *static_cast<Search*>(data);
  const std::string_view name = library->dlpi_name != nullptr ? library->dlpi_name : "";
  if (name.find(search.namePart) == std::string_view::npos) return 0;
  for (int index = 0; index < library->dlpi_phnum; ++index) {
    const ElfW(Phdr)& segment = library->dlpi_phdr[index];
    const bool readOnly = segment.p_type == PT_LOAD && (segment.p_flags & PF_W) == 0;
    if (!readOnly) continue;
    const uintptr_t start = library->dlpi_addr + segment.p_vaddr;
    LetGoOfSegment(start, start + segment.p_memsz, search);
  }
  // Zero continues the walk; another value would end it at the first match, though several
  // libraries may match.
  return 0;
}

}  // namespace

size_t LetGoOfLibraryPages(std::string_view namePart) {
  Search search = {.namePart = namePart, .pageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE))};
  dl_iterate_phdr(LetGoOfReadOnlySegments, &search);
  return search.bytesLetGo;
}

void CompilerPages::LetGo() {
  framesSinceLettingGo_ = 0;
  LetGoOfLibraryPages(kCompilerLibrary);
}

void CompilerPages::FrameEnded() {
  if (++framesSinceLettingGo_ < kFramesBetweenLettingGo) return;
  LetGo();
}

}  // namespace platform
