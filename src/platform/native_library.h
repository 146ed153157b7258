#pragma once
#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace eng {

// A vendor library with a C ABI, opened on first use as lib<name>.so. Missing libraries and
// entries throw, with the messages the game's callers catch and log.
class NativeLibrary {
 public:
  explicit NativeLibrary(std::string name) : name_(std::move(name)) {}

  // Binds an entry once; its address is kept in `slot` for the rest of the run.
  template <class Fn>
  Fn Entry(Fn& slot, const char* entry) {
    if (!slot) {
      void* address = dlsym(Handle(), entry);
      if (!address)
        throw std::runtime_error(std::string("Unable to find an entry point named '") + entry + "' in '" + name_ + "'.");
      slot = reinterpret_cast<Fn>(address);
    }
    return slot;
  }

 private:
  void* Handle() {
    if (!handle_) handle_ = dlopen(("lib" + name_ + ".so").c_str(), RTLD_NOW);
    if (!handle_)
      throw std::runtime_error("Unable to load DLL '" + name_ + "': The specified module could not be found.");
    return handle_;
  }

  std::string name_;
  void* handle_ = nullptr;
};

}  // namespace eng
