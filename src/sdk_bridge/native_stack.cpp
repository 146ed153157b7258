/*
 * Captures the calling thread's stack with backtrace and rewrites the raw symbol lines as readable
 * ones. CurrentStackTrace walks the frames from the innermost outwards; DescribeFrame cuts the
 * symbol out of a line, Demangled decodes it and FrameLine shortens the signature. A frame without
 * a symbol falls back to its module name and offset. The buffers handed over by the runtime are
 * held in unique_ptr with free as deleter, and no state is kept between calls.
 */
#include "sdk_bridge/native_stack.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Tavi {
namespace {

std::string Demangled(const std::string& symbol) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status),
                                                   &std::free);
  // A name that does not demangle, such as the plain C symbol "main", is returned as it came.
  return status == 0 && name ? std::string(name.get()) : symbol;
}

// "ns::Type::Method(int, char) const" as "Type.Method (int, char) ".
std::string FrameLine(const std::string& signature) {
  int depth = 0;
  std::size_t open = std::string::npos;
  // Looks for the first "(" outside template brackets: in "A<void (int)>::Run(char)" the one
  // inside the brackets is at depth 1 and is passed over.
  for (std::size_t i = 0; i < signature.size() && open == std::string::npos; ++i) {
    if (signature[i] == '<') ++depth;
    if (signature[i] == '>') --depth;
    if (signature[i] == '(' && depth == 0) open = i;
  }
  const std::string name = signature.substr(0, open);
  std::string params;
  if (open != std::string::npos) {
    // Searching from the end keeps nested parentheses in the parameters and drops a trailing "
    // const".
    const std::size_t close = signature.rfind(')');
    params = close != std::string::npos && close > open ? signature.substr(open + 1, close - open - 1) : "";
  }
  // Keeps the last two parts of the path: "ns::Type::Method" gives owner "Type" and method
  // "Method", while a name without "::" has no owner.
  const std::size_t scope = name.rfind("::");
  const std::string method = scope == std::string::npos ? name : name.substr(scope + 2);
  std::string owner;
  if (scope != std::string::npos) {
    const std::string path = name.substr(0, scope);
    const std::size_t outer = path.rfind("::");
    owner = outer == std::string::npos ? path : path.substr(outer + 2);
  }
  return (owner.empty() ? method : owner + "." + method) + (params.empty() ? " () " : " (" + params + ") ");
}

// A line of backtrace_symbols: "module(symbol+0x12) [0x...]".
std::string DescribeFrame(std::string_view raw) {
  const std::size_t open = raw.find('(');
  const std::size_t plus = raw.find('+', open == std::string_view::npos ? 0 : open);
  if (open != std::string_view::npos && plus != std::string_view::npos && plus > open + 1)
    return FrameLine(Demangled(std::string(raw.substr(open + 1, plus - open - 1))));
  // Reached for "/usr/lib/libx.so(+0x1f) [0x7f]", where nothing stands between "(" and "+". The
  // result is "libx.so(+0x1f)", so the offset survives.
  const std::size_t slash = raw.rfind('/', open);
  std::string_view module = raw.substr(slash == std::string_view::npos ? 0 : slash + 1);
  return std::string(module.substr(0, module.find(' ')));
}

}  // namespace

std::string CurrentStackTrace(int skip) {
  void* frames[64];
  const int count = ::backtrace(frames, 64);
  std::unique_ptr<char*, decltype(&std::free)> symbols(::backtrace_symbols(frames, count), &std::free);
  if (!symbols) return "";
  std::string trace;
  // Frame 0 is this function itself, hence the extra one: a skip of 0 starts at the caller.
  for (int i = skip + 1; i < count; ++i) trace += DescribeFrame(symbols.get()[i]) + "\n";
  return trace;
}

}  // namespace Tavi
