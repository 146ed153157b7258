#pragma once
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "service_client/orin_result.h"
#include "service_client/verdex_types.h"

namespace Orin {

class VerdexObject;

// A method a native callback may reach, by exact name and parameter shape. Each bridged class
// lists its own in a fixed table: nothing from outside can make any other method run.
struct VerdexHandler {
  using Message = void (*)(VerdexObject&, const Text& param);
  using Struct = void (*)(VerdexObject&, void* param);
  using ResultValue = void (*)(VerdexObject&, std::int32_t result);
  using ResultStruct = void (*)(VerdexObject&, const Result& result);
  using Buffer = void (*)(VerdexObject&, const Bytes& buffer);
  using ResultBuffer = void (*)(VerdexObject&, std::int32_t result, const Bytes& buffer);
  using ResultStructBuffer = void (*)(VerdexObject&, const Result& result, const Bytes& buffer);

  std::string_view name;
  std::variant<Message, Struct, ResultValue, ResultStruct, Buffer, ResultBuffer, ResultStructBuffer> call;
};

using VerdexHandlerTable = std::span<const VerdexHandler>;

namespace detail {
template <auto Method>
struct HandlerThunk;
template <class T, class... Args, void (T::*Method)(Args...)>
struct HandlerThunk<Method> {
  static void Call(VerdexObject& object, Args... args) { (static_cast<T&>(object).*Method)(args...); }
};
}  // namespace detail

// The table entry for a member function of a bridged class: MakeHandler<&C::OnSignInProc>("OnSignInProc").
template <auto Method>
constexpr VerdexHandler MakeHandler(std::string_view name) {
  return VerdexHandler{name, &detail::HandlerThunk<Method>::Call};
}

}  // namespace Orin
