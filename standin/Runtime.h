// The stand-in's extension runtime. Whoever drives the editor plays the HTML side.
#pragma once

#include "platform/ExtensionRuntime.h"
#include "platform/SharedLibrary.h"
#include "standin/Core.h"
#include "standin/Strings.h"

namespace standin {

// Which runtime library the editor's folder holds.
enum class RuntimeKind { kComplete, kWithoutRemoveListener, kMissing };

class Runtime {
 public:
  struct Listener {
    bool operator==(const Listener&) const = default;

    std::string type;
    EventCallback callback;
    void* context;
  };

  struct Event {
    std::string type;
    std::string appId;
    std::string data;
  };

  Runtime(Core& owner, Strings& strings, RuntimeKind kind);

  // Sends an event from an extension, and tells whether anybody listens for it.
  bool Fire(const std::string& type, const char* data);
  // The received events from index `next` on that one extension takes for its own, each as the
  // rest of its type, a blank and its payload. Moves `next` past them.
  std::vector<std::string> Take(size_t& next, std::string_view appId,
                                std::string_view prefix) const;
  // Whether a plug-in still has the library loaded.
  bool IsHeldByPlugin();

  std::vector<Listener> listeners;
  std::set<std::string> openExtensions;
  // What plug-ins have dispatched, while recording.
  std::vector<Event> received;

 private:
  void ServeBackend();
  void LoadAndConnect();

  Core& core;
  std::string folder;
  std::string libraryPath;
  SharedLibrary library;
};

}  // namespace standin
