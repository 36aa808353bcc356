// The shared library that plug-ins load as the extension runtime.
#include "platform/SharedLibrary.h"
#include "standin/RuntimeBackend.h"

namespace {
// Each of the other exports calls through this pointer, so StandInConnect has to run before a
// plug-in uses the library.
const RuntimeBackend* gBackend = nullptr;
}

extern "C" {

// Keeps the pointer and copies nothing: the table must outlive all calls through it.
PLUGIN_EXPORT void StandInConnect(const RuntimeBackend* backend) { gBackend = backend; }

PLUGIN_EXPORT int32_t PlugPlugLoadExtension(const char* id) { return gBackend->Load(id); }

PLUGIN_EXPORT int32_t PlugPlugUnloadExtension(const char* id) { return gBackend->Unload(id); }

PLUGIN_EXPORT int32_t PlugPlugAddEventListener(const char* type, EventCallback callback,
                                               void* context) {
  return gBackend->AddListener(type, callback, context);
}

#ifndef WITHOUT_REMOVE_LISTENER
// A build with WITHOUT_REMOVE_LISTENER lacks this export, so a lookup by name does not find it
// there.
PLUGIN_EXPORT int32_t PlugPlugRemoveEventListener(const char* type, EventCallback callback,
                                                  void* context) {
  return gBackend->RemoveListener(type, callback, context);
}
#endif

PLUGIN_EXPORT int32_t PlugPlugDispatchEvent(const CSXSEvent* event) {
  return gBackend->Dispatch(event);
}
}
