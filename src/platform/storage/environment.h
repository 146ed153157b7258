#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// Reads one environment variable; "" when it is unset. Code that depends on the environment
// takes one of these so tests can hand in their own.
using EnvLookup = std::function<std::string(std::string_view name)>;

EnvLookup ProcessEnvironment();

}  // namespace eng
