#include "common/host/Plugin.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

#include "common/host/AppContext.h"
#include "platform/suites/NotifierSuite.h"
#include "platform/suites/PluginSuites.h"
#include "platform/suites/UserSuite.h"

namespace {

constexpr HostErr kSilentErrors[] = {
    FourCC("FMT?"),
    FourCC("RFSE"),
    FourCC("AFTR"),
    FourCC("VALD"),
    FourCC("MOOT"),
    FourCC("TRSH"),
    FourCC("CHEK"),
    FourCC("CHIT"),
    FourCC("TLTK"),
    kCachesFlushed,
    FourCC("S!Fd"),
    FourCC("!Acq"),
    FourCC("dsRP"),
    FourCC("skpE"),
    FourCC("DONE"),
    FourCC("STOP"),
    361,
};

bool IsSilent(HostErr code) {
  return std::find(std::begin(kSilentErrors), std::end(kSilentErrors), code) !=
         std::end(kSilentErrors);
}

void CopyTerminated(std::string_view text, char* buffer, size_t size) {
  if (buffer && size > 0) buffer[text.copy(buffer, size - 1)] = '\0';
}

template <class Record>
HostErr CallWithRecord(Plugin& plugin, HostErr (Plugin::*handler)(Record*), HostMessage* message) {
  return (plugin.*handler)(MessageAs<Record>(message));
}

template <auto handler>
HostErr Call(Plugin& plugin, HostMessage* message) {
  return CallWithRecord(plugin, handler, message);
}

HostErr Acknowledge(Plugin&, HostMessage*) { return kNoErr; }

HostErr Purge(Plugin& plugin, HostMessage*) {
  return plugin.PurgeCache() ? kCachesFlushed : kNoErr;
}

struct Route {
  std::string_view caller;
  std::string_view selector;
  HostErr (*handle)(Plugin&, HostMessage*);
};

// Every caller but "AI Notifier", whose messages count whatever their selector.
constexpr Route kRoutes[] = {
    {"SP Access", "Unload", Call<&Plugin::UnloadPlugin>},
    {"SP Access", "Reload", Call<&Plugin::ReloadPlugin>},
    {"SP Interface", "About", Acknowledge},
    {"SP Interface", "Startup", Acknowledge},
    {"SP Cache", "Plug-in Purge", Purge},
    {"SP Properties", "Acquire", Call<&Plugin::AcquireProperty>},
    {"SP Properties", "Release", Call<&Plugin::ReleaseProperty>},
    {"Action Manager", "Do Action", Call<&Plugin::GoAction>},
    {"AI Menu", "AI Go", Call<&Plugin::GoMenuItem>},
    {"AI Menu", "AI Update", Call<&Plugin::UpdateMenuItem>},
    {"AI Filter", "AI Get Parameters", Call<&Plugin::GetFilterParameters>},
    {"AI Filter", "AI Go", Call<&Plugin::GoFilter>},
    {"AI Plugin Group", "AI Notify Edits", Call<&Plugin::NotifyPluginGroupEdits>},
    {"AI Plugin Group", "AI Update", Call<&Plugin::UpdatePluginGroup>},
    {"AI File Format", "AI Get Parameters", Call<&Plugin::GetFileFormatParameters>},
    {"AI File Format", "AI Go", Call<&Plugin::GoFileFormat>},
    {"AI File Format", "AI Check", Call<&Plugin::CheckFileFormat>},
    {"AI File Format", "AI Update AI140", Call<&Plugin::UpdateFileFormat>},
    {"AI File Format", "Do Action", Call<&Plugin::GoFileFormatAction>},
    {"AI Tool", "AI Edit Options", Call<&Plugin::EditToolOptions>},
    {"AI Tool", "AI Track Cursor", Call<&Plugin::TrackToolCursor>},
    {"AI Tool", "AI Mouse Down", Call<&Plugin::ToolMouseDown>},
    {"AI Tool", "AI Mouse Drag", Call<&Plugin::ToolMouseDrag>},
    {"AI Tool", "AI Mouse Up", Call<&Plugin::ToolMouseUp>},
    {"AI Tool", "AI Select", Call<&Plugin::SelectTool>},
    {"AI Tool", "AI Deselect", Call<&Plugin::DeselectTool>},
    {"AI Tool", "AI Reselect", Call<&Plugin::ReselectTool>},
    {"AI Tool", "AI Decrease Diameter", Call<&Plugin::DecreaseToolDiameter>},
    {"AI Tool", "AI Increase Diameter", Call<&Plugin::IncreaseToolDiameter>},
    {"AI Live Effect", "AI Live Effect Edit Parameters", Call<&Plugin::EditLiveEffectParameters>},
    {"AI Live Effect", "AI Live Effect Go Live", Call<&Plugin::GoLiveEffect>},
    {"AI Live Effect", "AI Live Effect Interpolate Parameters",
     Call<&Plugin::InterpolateLiveEffectParameters>},
    {"AI Live Effect", "AI Live Effect Input Type", Call<&Plugin::GetLiveEffectInputType>},
    {"AI Live Effect", "AI Live Effect Scale Parameters", Call<&Plugin::ScaleLiveEffectParameters>},
    {"AI Live Effect", "AI Live Effect Convert Color Space",
     Call<&Plugin::ConvertLiveEffectColorSpace>},
    {"AI Live Effect", "AI Live Effect Adjust Colors", Call<&Plugin::AdjustLiveEffectColors>},
    {"AI Live Effect", "AI Live Effect Handle Merge", Call<&Plugin::HandleLiveEffectMerge>},
    {"AI Timer", "AI Go", Call<&Plugin::GoTimer>},
    {"AI Clipboard", "AI Go", Call<&Plugin::GoClipboard>},
    {"AI Clipboard", "AI Can Copy", Call<&Plugin::CanCopyClipboard>},
    {"AI Clipboard", "AI Clone", Call<&Plugin::CloneClipboard>},
    {"AI Clipboard", "AI Dispose", Call<&Plugin::DisposeClipboard>},
    {"Workspace Manager", "Write Workspace", Call<&Plugin::WriteWorkspace>},
    {"Workspace Manager", "Restore Workspace", Call<&Plugin::RestoreWorkspace>},
    {"Workspace Manager", "Default Workspace", Call<&Plugin::DefaultWorkspace>},
};

}  // namespace

Plugin::Plugin(PluginRef ref, const char* pluginName) : pluginRef(ref) {
  CopyTerminated(pluginName, name, sizeof name);
}

void Plugin::ReportError(HostErr code, const char*, const char*, HostMessage*) {
  if (IsSilent(code)) return;
  const int64_t now = std::time(nullptr);
  if (code == lastError && suppressRepeats && now < lastErrorTime + errorRepeatSeconds) return;
  lastError = code;
  lastErrorTime = now;
  DefaultError(code);
}

HostErr Plugin::LockPlugin(bool lock) {
  if (lock) {
    if (++lockCount == 1 && gAccessSuite) gAccessSuite->Acquire(pluginRef, &accessRef);
  } else if (lockCount > 0 && --lockCount == 0) {
    if (accessRef && gAccessSuite) gAccessSuite->Release(accessRef);
    accessRef = nullptr;
  }
  return kNoErr;
}

void Plugin::ReleaseAllLocks() {
  while (lockCount > 0) Plugin::LockPlugin(false);
}

HostErr Plugin::StartupPlugin(HostMessage*) {
  SetGlobal(this);
  if (const HostErr error = HoldAllSuitesOrNone()) return error;
  if (const HostErr error = gPluginsSuite->SetName(pluginRef, name)) return error;

  const std::string owner = std::string(name) + " App Started Notifier";
  if (const HostErr error =
          gNotifierSuite->Add(pluginRef, owner.c_str(), kApplicationStartedNotifier, nullptr)) {
    return error;
  }

  if (const HostErr error = PluginStartupHook()) return error;
  SuitesAcquiredHook();
  return Plugin::LockPlugin(true);
}

HostErr Plugin::ShutdownPlugin(HostMessage*) {
  suites.reset();
  SetGlobal(nullptr);
  return kNoErr;
}

HostErr Plugin::UnloadPlugin(HostMessage*) {
  PluginUnloadHook();
  SetGlobal(nullptr);
  suites.reset();
  return kNoErr;
}

HostErr Plugin::ReloadPlugin(HostMessage*) {
  SetGlobal(this);
  if (const HostErr error = HoldAllSuitesOrNone()) {
    // Still unloaded: extension callbacks must not take the plug-in for running.
    SetGlobal(nullptr);
    return error;
  }
  SuitesAcquiredHook();
  return kNoErr;
}

HostErr Plugin::HoldSuites() {
  if (!suites) suites.reset(new (std::nothrow) Suites);
  if (!suites) return kOutOfMemoryErr;
  // Also after a failure, so that destroying the table releases what it did acquire.
  gSuitesRefCount = 1;
  return suites->GetError();
}

HostErr Plugin::HoldAllSuitesOrNone() {
  const HostErr error = HoldSuites();
  if (error != kNoErr) suites.reset();
  return error;
}

size_t Plugin::GetPluginName(char* buffer, uint32_t size) {
  CopyTerminated(name, buffer, size);
  return std::strlen(name);
}

HostErr Plugin::AcquireOptionalSuites() {
  if (suites) suites->AcquireOptionalSuites();
  return kNoErr;
}

HostErr Plugin::Message(const char* caller, const char* selector, HostMessage* message) {
  AcquireOptionalSuites();
  if (std::string_view(caller) == "AI Notifier") {
    return HandleNotifier(selector, MessageAs<AINotifierMessage>(message));
  }
  for (const Route& route : kRoutes) {
    if (route.caller == caller && route.selector == selector) return route.handle(*this, message);
  }
  return kUnhandledMessageErr;
}

HostErr Plugin::HandleNotifier(const char* selector, AINotifierMessage* message) {
  const AppContext context(message->header.plugin);
  HostErr result = kUnhandledMessageErr;
  if (std::string_view(message->type) == kApplicationStartedNotifier) {
    result = PostStartupPlugin();
    if (!IsPassedOn(result)) return result;
  }
  return std::string_view(selector) == "AI Notify" ? Notify(message) : result;
}

void DefaultError(HostErr code) {
  if (IsSilent(code) || gUserSuite) return;
  if (AcquireSuite(AIUserSuite::kId, &gUserSuite.table) == kNoErr) {
    ReleaseSuite(AIUserSuite::kId, &gUserSuite.table);
  }
}
