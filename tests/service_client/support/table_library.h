#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/native_library.h"

namespace service_test {

// A native library served from a table in this process instead of the dynamic loader; a test
// may swap single entries for probes or pretend the file is missing.
class TableLibrary : public eng::NativeLibrary {
 public:
  explicit TableLibrary(std::string name) : eng::NativeLibrary(std::move(name)) {}

  void Serve(const std::string& entry, void* address) { table_[entry] = address; }
  void Remove(const std::string& entry) { table_.erase(entry); }
  void SetMissing(bool missing) { missing_ = missing; }

 protected:
  void* Open() override { return missing_ ? nullptr : this; }
  void* Find(void*, const char* entry) override {
    const auto it = table_.find(entry);
    return it == table_.end() ? nullptr : it->second;
  }

 private:
  std::map<std::string, void*> table_;
  bool missing_ = false;
};

struct ServiceLibraries {
  std::shared_ptr<TableLibrary> orin;
  std::shared_ptr<TableLibrary> devuvazido;
};

// The stand-in service library and platform core, linked into the test, served to the game's
// binding (and the bridge connected to them).
ServiceLibraries UseInProcessService();

}  // namespace service_test
