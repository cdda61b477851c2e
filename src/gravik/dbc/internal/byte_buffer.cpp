#include "gravik/dbc/internal/byte_buffer.hpp"

#include <sys/mman.h>

#include <cstdint>

namespace gravik::internal {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kPage = 4096;

std::size_t roundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

}  // namespace

void* allocateLargeBytes(std::size_t size) {
  const std::size_t length = roundUp(size, kPage);
  // Map a huge page more than needed, then trim to an aligned run so the
  // kernel can back it with huge pages.
  const std::size_t mapped = length + kHugePage;
  void* raw = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t aligned = roundUp(start, kHugePage);
  if (aligned > start) ::munmap(raw, aligned - start);
  const std::uintptr_t end = start + mapped;
  if (end > aligned + length) ::munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
  void* p = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
  ::madvise(p, length, MADV_HUGEPAGE);
#endif
#ifdef MADV_POPULATE_WRITE
  ::madvise(p, length, MADV_POPULATE_WRITE);  // best effort: older kernels fault on first touch
#endif
  return p;
}

void freeLargeBytes(void* p, std::size_t size) { ::munmap(p, roundUp(size, kPage)); }

}  // namespace gravik::internal
