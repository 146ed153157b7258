#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/native_library.h"

namespace sdk_test {

// The adapter library served from this process: the stand-in's own entries (linked in as a
// static library) behind the engine's NativeLibrary, with no dynamic loader. A test may swap
// single entries for its own probes, take entries away or pretend the file is missing.
class InProcessAdapter : public eng::NativeLibrary {
 public:
  InProcessAdapter();

  // Serves `address` for the entry from now on.
  void Replace(const std::string& entry, void* address) { table_[entry] = address; }
  void Remove(const std::string& entry) { table_.erase(entry); }
  void SetMissing(bool missing) { missing_ = missing; }

  // Every entry looked up so far, by name, in lookup order.
  const std::vector<std::string>& lookups() const { return lookups_; }

 protected:
  void* Open() override;
  void* Find(void* handle, const char* entry) override;

 private:
  std::map<std::string, void*> table_;
  std::vector<std::string> lookups_;
  bool missing_ = false;
};

// Installs a fresh in-process adapter for the SDK facade and returns it.
std::shared_ptr<InProcessAdapter> UseInProcessAdapter();

}  // namespace sdk_test
