#pragma once
#include <dlfcn.h>

#include <atomic>
#include <stdexcept>
#include <string>

namespace eng {

// The library file could not be opened; the message names the library.
struct NativeLibraryMissing : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// The library lacks an entry; the message names the entry and the library.
struct NativeEntryMissing : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A vendor library with a C ABI, opened on first use as lib<name>.so. Missing libraries and
// entries throw, with the messages the game's callers catch and log; nothing is cached after a
// failure, so the next call tries again. Tests derive from it to serve entries from an
// in-process table instead of the dynamic loader.
class NativeLibrary {
 public:
  explicit NativeLibrary(std::string name) : name_(std::move(name)) {}
  virtual ~NativeLibrary() = default;
  NativeLibrary(const NativeLibrary&) = delete;
  NativeLibrary& operator=(const NativeLibrary&) = delete;

  const std::string& name() const { return name_; }

  // The entry's address; opens the library when it is not open yet.
  void* Address(const char* entry) {
    void* handle = handle_.load(std::memory_order_acquire);
    if (!handle) {
      handle = Open();
      if (!handle)
        throw NativeLibraryMissing("Unable to load DLL '" + name_ + "': The specified module could not be found.");
      handle_.store(handle, std::memory_order_release);
    }
    void* address = Find(handle, entry);
    if (!address)
      throw NativeEntryMissing(std::string("Unable to find an entry point named '") + entry + "' in '" + name_ + "'.");
    return address;
  }

  // Binds an entry once; its address is kept in `slot` for the rest of the run.
  template <class Fn>
  Fn Entry(Fn& slot, const char* entry) {
    if (!slot) slot = reinterpret_cast<Fn>(Address(entry));
    return slot;
  }

 protected:
  // A handle for Find, or null when the library cannot be opened. Opening again yields the
  // same loaded library. Looks where the loader looks, then beside the executable.
  virtual void* Open();
  // The entry's address, or null.
  virtual void* Find(void* handle, const char* entry) { return dlsym(handle, entry); }

 private:
  std::string name_;
  std::atomic<void*> handle_{nullptr};
};

}  // namespace eng
