#include "platform/native_library.h"

#include <filesystem>
#include <system_error>

namespace eng {

// The executable's $ORIGIN run path covers libraries beside it only when the executable itself
// calls dlopen; under an interposed dlopen (the sanitizers' runtime) the caller is that runtime,
// so the folder of the executable is tried by its full path as well.
void* NativeLibrary::Open() {
  const std::string file = "lib" + name_ + ".so";
  if (void* handle = dlopen(file.c_str(), RTLD_NOW)) return handle;
  std::error_code error;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return nullptr;
  return dlopen((exe.parent_path() / file).c_str(), RTLD_NOW);
}

}  // namespace eng
