// A minimal plug-in that tells a test which of its handlers ran, and misbehaves on request.
#include <stdexcept>

#include "common/host/HtmlUIController.h"
#include "common/host/PluginMain.h"
#include "platform/Error.h"
#include "platform/suites/StringSuites.h"
#include "tests/TestLink.h"
#include "tests/host/ProbeLink.h"

namespace {

constexpr ImportSuite kImports[] = {Import(gUnicodeStringSuite), kEndOfSuites};

class ProbePanel : public HtmlUIController {
 public:
  ProbePanel() : HtmlUIController("probe.panel") {}

  int32_t AddEventListeners() override { return Change(plugPlug.addListener); }
  int32_t RemoveEventListeners() override { return Change(plugPlug.removeListener); }
  int32_t SendPreferences() override { return Dispatch("probe.out", "Probe", "<hello/>"); }
  void ParsePanelData(const char*) override {}

 private:
  static void Ignore(const CSXSEvent*, void*) {}
  int32_t Change(ListenerFunction change) {
    return ChangeListener(change, "probe.in", Ignore, this);
  }
};

#define PROBE(Handler, Record)                                   \
  HostErr Handler(std::add_pointer_t<Record> message) override { \
    return Note(#Handler) ? Act() : Plugin::Handler(message);    \
  }
#define PROBE_HOOK(Handler) \
  HostErr Handler() override { return Note(#Handler) ? Act() : Plugin::Handler(); }

class ProbePlugin : public Plugin {
 public:
  explicit ProbePlugin(PluginRef ref, ProbeLink* testLink = nullptr)
      : Plugin(ref, "Probe"), link(testLink) {}

  HostErr SetGlobal(Plugin* plugin) override {
    link->global = plugin;
    return kNoErr;
  }

  HostErr StartupPlugin(HostMessage* message) override {
    if (const HostErr error = Plugin::StartupPlugin(message)) return error;
    if (!link->keepsLock) LockPlugin(false);
    return Note("StartupPlugin") ? Act() : kNoErr;
  }

  HostErr ShutdownPlugin(HostMessage* message) override {
    LockPlugin(false);
    return Note("ShutdownPlugin") ? Act() : Plugin::ShutdownPlugin(message);
  }

  HostErr Message(const char* caller, const char* selector, HostMessage* message) override {
    if (std::string_view(caller) != "Use Panel") return Plugin::Message(caller, selector, message);
    ProbePanel panel;
    link->panelResults = {panel.LoadExtension(), panel.AddEventListeners(), panel.SendPreferences(),
                          panel.RemoveEventListeners(), panel.UnloadExtension()};
    return kNoErr;
  }

  PROBE_HOOK(PostStartupPlugin)
  PROBE_HOOK(PurgeCache)
  PROBE_HOOK(PluginStartupHook)
  PROBE_HOOK(SuitesAcquiredHook)
  PROBE_HOOK(PluginUnloadHook)
  PROBE(AcquireProperty, HostMessage)
  PROBE(ReleaseProperty, HostMessage)
  PROBE(Notify, AINotifierMessage)
  PROBE(GoAction, ActionMessage)
  PROBE(GoMenuItem, MenuMessage)
  PROBE(UpdateMenuItem, MenuMessage)
  PROBE(GetFilterParameters, HostMessage)
  PROBE(GoFilter, HostMessage)
  PROBE(NotifyPluginGroupEdits, HostMessage)
  PROBE(UpdatePluginGroup, HostMessage)
  PROBE(GetFileFormatParameters, HostMessage)
  PROBE(GoFileFormat, HostMessage)
  PROBE(CheckFileFormat, HostMessage)
  PROBE(UpdateFileFormat, HostMessage)
  PROBE(GoFileFormatAction, HostMessage)
  PROBE(EditToolOptions, ToolMessage)
  PROBE(TrackToolCursor, ToolMessage)
  PROBE(ToolMouseDown, ToolMessage)
  PROBE(ToolMouseDrag, ToolMessage)
  PROBE(ToolMouseUp, ToolMessage)
  PROBE(SelectTool, ToolMessage)
  PROBE(DeselectTool, ToolMessage)
  PROBE(ReselectTool, ToolMessage)
  PROBE(DecreaseToolDiameter, ToolMessage)
  PROBE(IncreaseToolDiameter, ToolMessage)
  PROBE(EditLiveEffectParameters, HostMessage)
  PROBE(GoLiveEffect, HostMessage)
  PROBE(InterpolateLiveEffectParameters, HostMessage)
  PROBE(GetLiveEffectInputType, HostMessage)
  PROBE(ConvertLiveEffectColorSpace, HostMessage)
  PROBE(ScaleLiveEffectParameters, HostMessage)
  PROBE(AdjustLiveEffectColors, HostMessage)
  PROBE(HandleLiveEffectMerge, HostMessage)
  PROBE(GoTimer, TimerMessage)
  PROBE(GoClipboard, HostMessage)
  PROBE(CanCopyClipboard, HostMessage)
  PROBE(CloneClipboard, HostMessage)
  PROBE(DisposeClipboard, HostMessage)
  PROBE(WriteWorkspace, HostMessage)
  PROBE(RestoreWorkspace, HostMessage)
  PROBE(DefaultWorkspace, HostMessage)

 private:
  // Tells whether the handler is the one that has to act.
  bool Note(const char* handler) {
    link->handled.emplace_back(handler);
    return link->actor == handler;
  }

  HostErr Act() const {
    if (link->act == ProbeLink::Act::kThrowCode) throw HostErr{link->code};
    if (link->act == ProbeLink::Act::kThrowHostError) throw ai::Error(link->code);
    if (link->act == ProbeLink::Act::kThrowBadAlloc) throw std::bad_alloc();
    if (link->act == ProbeLink::Act::kThrowOther) throw std::logic_error("probe");
    return link->code;
  }

  ProbeLink* link;
};

}  // namespace

const ImportSuite* const gImportSuites = kImports;

Plugin* AllocatePlugin(PluginRef ref) {
  auto* link = FindTestLink<ProbeLink>();
  return link->outOfMemory ? nullptr : new ProbePlugin(ref, link);
}

void RestorePluginClass(Plugin* plugin) { RestoreDispatchTable<ProbePlugin>(plugin); }
