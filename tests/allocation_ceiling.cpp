// Linked into the stress tools of a build without sanitizers (which have their own ceiling,
// ASAN_OPTIONS=max_allocation_size_mb), so that no game that they play may ask for a block larger
// than the ceiling at once. A count or a size read from a damaged file and trusted shows here: the
// game ends by a signal, which the tools count as a fault, where a memory limit would only turn
// the request into an error that the game might report as it reports any other.
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

constexpr std::size_t kCeilingBytes = std::size_t{256} << 20;

void RefuseAboveTheCeiling(std::size_t size) {
  if (size <= kCeilingBytes) return;
  std::fprintf(stderr, "an allocation of %zu bytes, above the ceiling of %zu\n", size,
               kCeilingBytes);
  std::abort();
}

// As the standard library's own: the new handler may free memory and have another try.
void* Allocate(std::size_t size) {
  RefuseAboveTheCeiling(size);
  const std::size_t bytes = size == 0 ? 1 : size;
  for (;;) {
    if (void* block = std::malloc(bytes)) return block;
    const std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

// The standard library frees an aligned block with free(), as aligned_alloc's blocks are.
void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  RefuseAboveTheCeiling(size);
  const auto align = static_cast<std::size_t>(alignment);
  const std::size_t bytes = (size + align - 1) / align * align;
  for (;;) {
    if (void* block = std::aligned_alloc(align, bytes == 0 ? align : bytes)) return block;
    const std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

template <typename Allocation>
void* OrNull(Allocation allocation) noexcept {
  try {
    return allocation();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateAligned(size, alignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return OrNull([&] { return Allocate(size); });
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return OrNull([&] { return Allocate(size); });
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return OrNull([&] { return AllocateAligned(size, alignment); });
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return OrNull([&] { return AllocateAligned(size, alignment); });
}
