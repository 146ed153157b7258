/*
 * Builds two in-process libraries from the entry lists of the service and the core, mapping each
 * name to a linked-in function, and hands both to the bridge. The caller shares ownership of the
 * same tables, so an entry swapped later changes what the next lookup finds.
 */
#include "support/table_library.h"

#include "native/devuvazido/devuvazido.h"
#include "native/orin/orin_service.h"
#include "service_client/orin_native.h"
#include "service_client/verdex_object_manager.h"

namespace service_test {

ServiceLibraries UseInProcessService() {
  ServiceLibraries libraries{std::make_shared<TableLibrary>(Orin::native::kPluginName),
                             std::make_shared<TableLibrary>(Orin::native::kDevuvaZidoPluginName)};
#define SERVE_ORIN(result, name, params, ...) libraries.orin->Serve(#name, reinterpret_cast<void*>(&orin_abi::name));
  ORIN_SERVICE_ENTRIES(SERVE_ORIN)
#undef SERVE_ORIN
#define SERVE_CORE(result, name, params, ...) \
  libraries.devuvazido->Serve(#name, reinterpret_cast<void*>(&devuvazido_abi::name));
  DEVUVAZIDO_ENTRIES(SERVE_CORE)
#undef SERVE_CORE
  Orin::VerdexObjectManager::UseNativeLibraries(libraries.orin, libraries.devuvazido);
  return libraries;
}

}  // namespace service_test
