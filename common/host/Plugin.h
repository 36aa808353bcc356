// The base of every plug-in object: its life in the host, and one handler for each host message.
#pragma once

#include <memory>

#include "common/host/Suites.h"
#include "platform/Messages.h"

class Plugin {
 public:
  // Constructors make no host call: `RestoreDispatchTable` builds throw-away objects.
  explicit Plugin(PluginRef ref, const char* pluginName = "Plugin");
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;
  virtual ~Plugin() = default;

  virtual void ReportError(HostErr code, const char* caller, const char* selector, HostMessage*);
  // Counted. The host keeps the library mapped while any lock is held.
  virtual HostErr LockPlugin(bool lock);
  virtual HostErr StartupPlugin(HostMessage*);
  virtual HostErr PostStartupPlugin() { return kNoErr; }
  // Also clears up after a start-up that failed half way, when suites may be missing.
  virtual HostErr ShutdownPlugin(HostMessage*);
  virtual HostErr UnloadPlugin(HostMessage*);
  virtual HostErr ReloadPlugin(HostMessage*);
  virtual HostErr AcquireProperty(HostMessage*) { return kUnhandledMessageErr; }
  virtual HostErr ReleaseProperty(HostMessage*) { return kUnhandledMessageErr; }
  // Copies as much of the name as fits, always terminated, and returns its full length.
  virtual size_t GetPluginName(char* buffer, uint32_t size);
  // Anything but 0 tells the host that caches were flushed.
  virtual HostErr PurgeCache() { return kNoErr; }
  // The dispatcher.
  virtual HostErr Message(const char* caller, const char* selector, HostMessage*);
  // Told the object while it is running, and null while it is not.
  virtual HostErr SetGlobal(Plugin*) { return kNoErr; }
  virtual HostErr PluginStartupHook() { return kNoErr; }
  virtual HostErr SuitesAcquiredHook() { return kNoErr; }
  virtual HostErr PluginUnloadHook() { return kNoErr; }
  virtual HostErr AcquireOptionalSuites();

  virtual HostErr Notify(AINotifierMessage*) { return kNoErr; }
  virtual HostErr GoAction(ActionMessage*) { return kNoErr; }
  virtual HostErr GoMenuItem(MenuMessage*) { return kUnhandledMessageErr; }
  virtual HostErr UpdateMenuItem(MenuMessage*) { return kUnhandledMessageErr; }

  virtual HostErr GetFilterParameters(HostMessage*) { return kUnhandledMessageErr; }
  virtual HostErr GoFilter(HostMessage*) { return kUnhandledMessageErr; }
  virtual HostErr NotifyPluginGroupEdits(HostMessage*) { return kUnhandledMessageErr; }
  virtual HostErr UpdatePluginGroup(HostMessage*) { return kUnhandledMessageErr; }

  virtual HostErr GetFileFormatParameters(HostMessage*) { return kUnhandledMessageErr; }
  virtual HostErr GoFileFormat(HostMessage*) { return kUnhandledMessageErr; }
  virtual HostErr CheckFileFormat(HostMessage*) { return kUnhandledMessageErr; }
  virtual HostErr UpdateFileFormat(HostMessage*) { return kUnhandledMessageErr; }
  virtual HostErr GoFileFormatAction(HostMessage*) { return kUnhandledMessageErr; }

  virtual HostErr EditToolOptions(ToolMessage*) { return kUnhandledMessageErr; }
  virtual HostErr TrackToolCursor(ToolMessage*) { return kUnhandledMessageErr; }
  virtual HostErr ToolMouseDown(ToolMessage*) { return kUnhandledMessageErr; }
  virtual HostErr ToolMouseDrag(ToolMessage*) { return kUnhandledMessageErr; }
  virtual HostErr ToolMouseUp(ToolMessage*) { return kUnhandledMessageErr; }
  virtual HostErr SelectTool(ToolMessage*) { return kUnhandledMessageErr; }
  virtual HostErr DeselectTool(ToolMessage*) { return kUnhandledMessageErr; }
  virtual HostErr ReselectTool(ToolMessage*) { return kNoErr; }
  virtual HostErr DecreaseToolDiameter(ToolMessage*) { return kNoErr; }
  virtual HostErr IncreaseToolDiameter(ToolMessage*) { return kNoErr; }

  virtual HostErr EditLiveEffectParameters(HostMessage*) { return kUnhandledMessageErr; }
  virtual HostErr GoLiveEffect(HostMessage*) { return kUnhandledMessageErr; }
  virtual HostErr InterpolateLiveEffectParameters(HostMessage*) { return kUnhandledMessageErr; }
  virtual HostErr GetLiveEffectInputType(HostMessage*) { return kUnhandledMessageErr; }
  virtual HostErr ConvertLiveEffectColorSpace(HostMessage*) { return kUnhandledMessageErr; }
  virtual HostErr ScaleLiveEffectParameters(HostMessage*) { return kUnhandledMessageErr; }
  virtual HostErr AdjustLiveEffectColors(HostMessage*) { return kUnhandledMessageErr; }
  virtual HostErr HandleLiveEffectMerge(HostMessage*) { return kUnhandledMessageErr; }

  virtual HostErr GoTimer(TimerMessage*) { return kUnhandledMessageErr; }

  virtual HostErr GoClipboard(HostMessage*) { return kUnhandledMessageErr; }
  virtual HostErr CanCopyClipboard(HostMessage*) { return kUnhandledMessageErr; }
  virtual HostErr CloneClipboard(HostMessage*) { return kUnhandledMessageErr; }
  virtual HostErr DisposeClipboard(HostMessage*) { return kUnhandledMessageErr; }

  virtual HostErr WriteWorkspace(HostMessage*) { return kUnhandledMessageErr; }
  virtual HostErr RestoreWorkspace(HostMessage*) { return kUnhandledMessageErr; }
  virtual HostErr DefaultWorkspace(HostMessage*) { return kUnhandledMessageErr; }

  PluginRef GetPluginRef() const { return pluginRef; }

  // For the entry point.
  bool HoldsSuites() const { return suites != nullptr; }
  // Creates the suite table if there is none. After a failure it holds the suites it could get.
  HostErr HoldSuites();
  void ReleaseAllLocks();

 protected:
  static constexpr size_t kNameSize = 256;

  PluginRef pluginRef;
  char name[kNameSize] = {};
  std::unique_ptr<Suites> suites;
  int32_t lockCount = 0;
  AccessRef accessRef = nullptr;
  HostErr lastError = kNoErr;
  int32_t errorRepeatSeconds = 5;
  int32_t suppressRepeats = 1;
  int64_t lastErrorTime = 0;

 private:
  HostErr HoldAllSuitesOrNone();
  HostErr HandleNotifier(const char* selector, AINotifierMessage*);
};

// Whether a handler's result lets the message travel on to the next handler.
constexpr bool IsPassedOn(HostErr result) {
  return result == kNoErr || result == kUnhandledMessageErr;
}

// Where every reported error ends. It shows the user nothing.
void DefaultError(HostErr code);
