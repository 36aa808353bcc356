/*
 * Holds the extension runtime's state: open extensions, listeners and recorded events. It loads
 * the runtime library from the folder that the kind selects and hands it a table of functions, so
 * calls that plug-ins make to the library end in the lambdas here. Fire carries events the other
 * way, to the listeners, and Take reads back what plug-ins dispatched. The table must be served
 * before the library is connected.
 */
#include "standin/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "platform/suites/FileSuites.h"
#include "platform/suites/PanelSuites.h"
#include "standin/KnownNumbers.h"
#include "standin/RuntimeBackend.h"
#include "standin/System.h"

namespace standin {
namespace {

std::string FolderOf(RuntimeKind kind) {
  if (kind == RuntimeKind::kComplete) return GetProgramFolder();
  return GetProgramFolder() + kSeparator + (kind == RuntimeKind::kMissing ? "none" : "incomplete");
}

// Refuses null before a string is built from it, which would be undefined behaviour.
std::string RequireId(const char* extensionId) {
  if (!extensionId) throw Refusal{kBadHandleErr};
  return extensionId;
}

}  // namespace

Runtime::Runtime(Core& owner, Strings& strings, RuntimeKind kind)
    : core(owner),
      folder(FolderOf(kind)),
      libraryPath(folder + kSeparator + kExtensionRuntimeFile) {
  SERVE(AIFoldersSuite, Find) = [this, &strings](int32_t type, intptr_t zero, HostPath* path) {
    if (type != known::kRuntimeFolderType || zero != 0) throw Refusal{kNotFoundErr};
    strings.Write(path, folder);
  };
  SERVE(AICSXSExtensionSuite, GetState) = [this](const char* id, int32_t* state) {
    // Not 1, so that a caller who expects a boolean shows.
    constexpr int32_t kOpenState = 2;
    *state = openExtensions.contains(RequireId(id)) ? kOpenState : 0;
  };
  ServeBackend();
  // With kMissing nothing is loaded, and IsHeldByPlugin then answers false at once.
  if (kind != RuntimeKind::kMissing) LoadAndConnect();
}

void Runtime::ServeBackend() {
  SERVE(RuntimeBackend, Load) = [this](const char* id) { openExtensions.insert(RequireId(id)); };
  SERVE(RuntimeBackend, Unload) = [this](const char* id) { openExtensions.erase(RequireId(id)); };

  SERVE(RuntimeBackend, AddListener) = [this](const char* type, EventCallback callback,
                                              void* context) {
    const Listener listener{type, callback, context};
    // Adding the same type, callback and context again moves the listener to the end instead of
    // having it called twice. A different context makes it a separate listener.
    std::erase(listeners, listener);
    listeners.push_back(listener);
  };
  // Not served as a release: a listener that could not be removed is still called.
  SERVE(RuntimeBackend, RemoveListener) = [this](const char* type, EventCallback callback,
                                                 void* context) {
    return std::erase(listeners, Listener{type, callback, context}) > 0 ? kNoErr : kNotFoundErr;
  };

  SERVE(RuntimeBackend, Dispatch) = [this](const CSXSEvent* event) {
    // A misaddressed event is reported but still recorded below.
    if (event->scope != 1 || event->extensionId) core.ReportViolation("misaddressed event");
    if (core.calls.recording) received.push_back({event->type, event->appId, event->data});
  };
}

void Runtime::LoadAndConnect() {
  library = SharedLibrary(libraryPath);
  ConnectFunction connect = nullptr;
  if (!library.Bind(kConnectEntry, connect)) throw std::runtime_error("cannot load " + libraryPath);
  // A freshly mapped library knows no backend, so connecting belongs to every load.
  connect(reinterpret_cast<const RuntimeBackend*>(core.Offer(RuntimeBackend::kId)));
}

bool Runtime::Fire(const std::string& type, const char* data) {
  const CSXSEvent event{type.c_str(), kEventScope, "Extension", nullptr, data};
  bool heard = false;
  // Walks a copy, because a callback may add or remove listeners. One removed during the round is
  // still called in it, and one added waits for the next event.
  for (const Listener& listener : std::vector(listeners)) {
    if (listener.type != type) continue;
    heard = true;
    core.EnterPlugin([&] { listener.callback(&event, listener.context); });
  }
  return heard;
}

std::vector<std::string> Runtime::Take(size_t& next, std::string_view appId,
                                       std::string_view prefix) const {
  std::vector<std::string> events;
  // The caller owns the position, so several readers can go through the same events independently.
  // Events that do not match are passed over for good. With prefix "panel#", type "panel#Ready"
  // and data "ok" give "Ready ok".
  for (; next < received.size(); ++next) {
    const Event& event = received[next];
    if (event.appId != appId || !event.type.starts_with(prefix)) continue;
    events.push_back(event.type.substr(prefix.size()) + ' ' + event.data);
  }
  return events;
}

bool Runtime::IsHeldByPlugin() {
  if (!library) return false;
  // The system does not tell its count of loads, so we let go of ours and look.
  library = {};
  // Must be asked before the library is loaded again, since our own load would make the answer
  // true every time.
  const bool held = IsLibraryMapped(libraryPath);
  LoadAndConnect();
  return held;
}

}  // namespace standin
