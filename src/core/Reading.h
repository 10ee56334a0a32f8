#pragma once

// What running out of memory does to a reading: it ends there and keeps what it has read, as a
// value that cannot be converted does, and no exception leaves the library.

#include <new>

namespace Orvane {

/// One reading that is running on this thread. Readings nest, as a record hands its parts to their
/// own readers; only the outermost one catches, so that the failure ends the whole reading and not
/// just the part that ran out.
class Reading {
 public:
  Reading() noexcept : outermost_(depth_++ == 0) {}
  ~Reading() { --depth_; }
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;

  bool Outermost() const { return outermost_; }

 private:
#ifdef __ELF__
  // Most calls of a reader count here, so the counter is reached directly; its four bytes fit the
  // room that the loader keeps for libraries that are loaded later.
  [[gnu::tls_model("initial-exec")]]
#endif
  static inline thread_local int depth_ = 0;

  bool outermost_;
};

/// Runs `read` as a reading, and tells whether it came to its end.
template <class Read>
[[gnu::always_inline]] inline bool ReadToEnd(const Read& read) {
  const Reading reading;
  try {
    read();
    return true;
  } catch (const std::bad_alloc&) {
    if (!reading.Outermost()) throw;
    return false;
  }
}

}  // namespace Orvane
