// The base of a controller that drives one HTML extension through the host's extension runtime.
#pragma once

#include <string>

#include "platform/ExtensionRuntime.h"
#include "platform/SharedLibrary.h"

// One binding of the runtime library. Entry points that could not be bound are null.
struct PlugPlugFunctions {
  SharedLibrary module;
  ExtensionFunction load = nullptr;
  ExtensionFunction unload = nullptr;
  ListenerFunction addListener = nullptr;
  ListenerFunction removeListener = nullptr;
  DispatchFunction dispatch = nullptr;
};

// Binds the entry points in order, up to the first that is missing. Throws `ai::Error` when a
// string or path operation fails.
HostErr LoadPlugPlugLibrary(PlugPlugFunctions* functions);

class HtmlUIController {
 public:
  // `id` has to outlive the controller. Without a runtime the controller works unbound.
  explicit HtmlUIController(const char* id);
  HtmlUIController(const HtmlUIController&) = delete;
  HtmlUIController& operator=(const HtmlUIController&) = delete;
  virtual ~HtmlUIController() = default;

  virtual int32_t LoadExtension();
  virtual int32_t UnloadExtension();
  virtual int32_t AddEventListeners() = 0;
  virtual int32_t RemoveEventListeners() = 0;
  virtual int32_t SendPreferences() = 0;
  virtual void ParsePanelData(const char* data) = 0;

 protected:
  // What the two calls below answer in place of an entry point that is not bound.
  static constexpr int32_t kUnbound = 1;

  // `change` is the runtime's entry point that adds a listener, or the one that removes it.
  static int32_t ChangeListener(ListenerFunction change, const std::string& type,
                                EventCallback callback, void* context);
  int32_t Dispatch(const char* type, const char* appId, const std::string& payload) const;

  PlugPlugFunctions plugPlug;
  const char* extensionId;
};
