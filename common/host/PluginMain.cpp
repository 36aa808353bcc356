#include "common/host/PluginMain.h"

#include <string_view>

#include "common/host/Guards.h"

namespace {

// False in a library that was mapped anew, until the surviving object's class is restored. The
// object must not be touched before that.
bool gClassIsOurs = false;

bool IsRunning(const Plugin* plugin) { return gClassIsOurs && plugin->HoldsSuites(); }

void RestoreClass(Plugin* plugin) {
  RestorePluginClass(plugin);
  gClassIsOurs = true;
}

HostErr ShutDownAndDestroy(Plugin* plugin, HostMessage* message) {
  const HostErr result = CatchToCode([&] { return plugin->ShutdownPlugin(message); });
  // A shutdown that broke off has not cleared it.
  plugin->SetGlobal(nullptr);
  delete plugin;
  message->globals = nullptr;
  return result;
}

HostErr StartUp(HostMessage* message) {
  Plugin* plugin = AllocatePlugin(message->plugin);
  if (!plugin) return kOutOfMemoryErr;
  message->globals = plugin;
  gClassIsOurs = true;

  const HostErr result = CatchToCode([&] { return plugin->StartupPlugin(message); });
  if (result != kNoErr) {
    // No "Shutdown" will follow, so everything that was taken goes back now.
    plugin->ReleaseAllLocks();
    ShutDownAndDestroy(plugin, message);
  }
  return result;
}

HostErr ShutDown(Plugin* plugin, HostMessage* message) {
  if (!gClassIsOurs) RestoreClass(plugin);
  // Giving things back takes the suites that "Unload" released. If the host now refuses one, the
  // shutdown still finishes, and leaves with the host what it has no suite for.
  if (!plugin->HoldsSuites()) plugin->HoldSuites();
  return ShutDownAndDestroy(plugin, message);
}

HostErr Reported(HostErr result) {
  if (result != kNoErr) DefaultError(result);
  return result;
}

HostErr HandleMessage(const char* caller, const char* selector, HostMessage* message) {
  if (!caller || !selector || !message) return kUnexpectedErr;
  gBasicSuite = message->basic;
  const auto is = [&](std::string_view wantedCaller, std::string_view wantedSelector) {
    return wantedCaller == caller && wantedSelector == selector;
  };

  // A second object would orphan the first, which the extension runtime may still call.
  if (is("SP Interface", "Startup") && !message->globals) {
    if (const HostErr error = StartUp(message)) return Reported(error);
  }
  auto* plugin = static_cast<Plugin*>(message->globals);
  if (!plugin) return kNoErr;
  if (is("SP Interface", "Shutdown")) return Reported(ShutDown(plugin, message));

  const HostErr result = CatchToCode([&] {
    if (is("SP Access", "Reload")) {
      RestoreClass(plugin);
      return plugin->ReloadPlugin(message);
    }
    return IsRunning(plugin) ? plugin->Message(caller, selector, message) : kNoErr;
  });
  if (IsPassedOn(result)) return kNoErr;
  plugin->ReportError(result, caller, selector, message);
  return result;
}

}  // namespace

HostErr PluginMain(const char* caller, const char* selector, HostMessage* message) noexcept {
  return CatchToCode([&] { return HandleMessage(caller, selector, message); });
}
