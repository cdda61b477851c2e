#include "gravik/dbc/internal/byte_buffer.hpp"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>

namespace gravik::internal {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kPage = 4096;

std::size_t roundUp(std::size_t n, std::size_t to) { return (n + to - 1) / to * to; }

// Released buffers kept for the next load: files are loaded one after another
// (an import, an export's read-back), and a mapping that is already backed
// saves the kernel zeroing and faulting tens of megabytes again.
constexpr std::size_t kCachedBuffers = 2;
constexpr std::size_t kCachedBufferMax = std::size_t{64} << 20;

struct CachedBuffer {
  void* p = nullptr;
  std::size_t length = 0;
};

struct BufferCache {
  std::mutex mutex;
  CachedBuffer slots[kCachedBuffers];
};

BufferCache& bufferCache() {
  static BufferCache* cache = new BufferCache;  // never destroyed: buffers may be freed during exit
  return *cache;
}

void* mapLarge(std::size_t length) {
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

}  // namespace

void* allocateLargeBytes(std::size_t size) {
  const std::size_t length = roundUp(size, kPage);
  {
    // The smallest kept buffer that fits and wastes at most half of itself.
    BufferCache& cache = bufferCache();
    std::lock_guard lock(cache.mutex);
    CachedBuffer* best = nullptr;
    for (CachedBuffer& slot : cache.slots) {
      if (slot.p && slot.length >= length && slot.length / 2 <= length && (!best || slot.length < best->length)) {
        best = &slot;
      }
    }
    if (best) {
      void* p = best->p;
      if (best->length > length) ::munmap(static_cast<char*>(p) + length, best->length - length);
      *best = {};
      return p;
    }
  }
  return mapLarge(length);
}

void freeLargeBytes(void* p, std::size_t size) {
  const std::size_t length = roundUp(size, kPage);
  if (length <= kCachedBufferMax) {
    BufferCache& cache = bufferCache();
    std::lock_guard lock(cache.mutex);
    CachedBuffer* slot = nullptr;
    for (CachedBuffer& s : cache.slots) {
      if (!s.p) {
        slot = &s;
        break;
      }
    }
    if (!slot) {
      // Keep the larger buffers; drop the smallest.
      slot = &cache.slots[0];
      for (CachedBuffer& s : cache.slots) {
        if (s.length < slot->length) slot = &s;
      }
      if (slot->length >= length) {
        ::munmap(p, length);
        return;
      }
      ::munmap(slot->p, slot->length);
    }
    *slot = {p, length};
    return;
  }
  ::munmap(p, length);
}

void releaseCachedBuffers() {
  BufferCache& cache = bufferCache();
  std::lock_guard lock(cache.mutex);
  for (CachedBuffer& slot : cache.slots) {
    if (slot.p) ::munmap(slot.p, slot.length);
    slot = {};
  }
}

}  // namespace gravik::internal
