#pragma once
#include <memory>

#include "native/devuvazido/devuvazido.h"
#include "native/orin/orin_service.h"
#include "platform/native_library.h"

// The entries of the service-client library "orin" and of its platform core "devuvazido", each
// bound by its exact name at its first call. When either library cannot be opened the service
// client is off for the run: one line is logged and every entry does nothing, answering zero.
// A missing entry throws eng::NativeEntryMissing at its call and is looked up again next time.
namespace Orin::native {

inline constexpr const char* kPluginName = "orin";
inline constexpr const char* kDevuvaZidoPluginName = "devuvazido";

// True once a library was found missing.
bool ServiceMissing();
// Binds every entry afresh from these libraries (tests serve them in-process).
void UseLibraries(std::shared_ptr<eng::NativeLibrary> orin, std::shared_ptr<eng::NativeLibrary> devuvazido);

#define ORIN_NATIVE_DECLARATION(result, name, params, ...) result name params;
ORIN_SERVICE_ENTRIES(ORIN_NATIVE_DECLARATION)
DEVUVAZIDO_ENTRIES(ORIN_NATIVE_DECLARATION)
#undef ORIN_NATIVE_DECLARATION

}  // namespace Orin::native
