// The byte buffers a loaded file lives in. They are filled by one read right
// after allocation, so they are never zeroed first; large ones are mapped
// directly with huge pages and pre-faulted, which makes first touch of a file
// of tens of megabytes an order of magnitude cheaper than page-by-page faults.
// A couple of released buffers of up to 64 MiB are kept for the next load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace gravik::internal {

void* allocateLargeBytes(std::size_t size);
void freeLargeBytes(void* p, std::size_t size);
// Unmaps the kept buffers (after a batch of loads, to give the memory back).
void releaseCachedBuffers();
inline constexpr std::size_t kLargeBufferBytes = std::size_t{4} << 20;

template <class T>
struct BufferAllocator {
  using value_type = T;
  BufferAllocator() = default;
  template <class U>
  BufferAllocator(const BufferAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (bytes >= kLargeBufferBytes) return static_cast<T*>(allocateLargeBytes(bytes));
    return std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    const std::size_t bytes = n * sizeof(T);
    if (bytes >= kLargeBufferBytes) {
      freeLargeBytes(p, bytes);
    } else {
      std::allocator<T>().deallocate(p, n);
    }
  }
  // Default construction leaves the value uninitialised.
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <class U>
  bool operator==(const BufferAllocator<U>&) const noexcept {
    return true;
  }
};

using ByteBuffer = std::vector<std::uint8_t, BufferAllocator<std::uint8_t>>;

}  // namespace gravik::internal
