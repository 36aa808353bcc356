// The one function that the host calls, and the two that every plug-in supplies for it.
#pragma once

#include <cstring>
#include <new>

#include "common/host/Plugin.h"
#include "platform/SharedLibrary.h"

extern "C" PLUGIN_EXPORT HostErr PluginMain(const char* caller, const char* selector,
                                            HostMessage* message) noexcept;

// Creates the plug-in's own object, or gives null when memory is short.
Plugin* AllocatePlugin(PluginRef ref);

// Makes an object that outlived an unload usable again. See `RestoreDispatchTable`.
void RestorePluginClass(Plugin* plugin);

// The plug-in object lives on the heap and survives "Unload", but the host may unmap a library
// that holds no lock and map it again elsewhere. The object's hidden pointer to its dispatch table
// then points into the old mapping. Constructing over the object would mend that but lose its
// fields, so the pointer alone is copied from a fresh object of the same class.
//
// The language gives no such guarantee; both of our ABIs do, by keeping that pointer in the first
// word of a class with single inheritance. Objects that the plug-in object owns are not mended, so
// a plug-in that has polymorphic ones keeps its lock.
template <class PluginClass>
PluginClass& RestoreDispatchTable(Plugin* plugin) {
  const PluginClass fresh(nullptr);
  std::memcpy(static_cast<void*>(plugin), static_cast<const void*>(&fresh), sizeof(void*));
  return static_cast<PluginClass&>(*std::launder(plugin));
}
