// The entry point, the dispatcher and the runtime binding, through a library loaded from disk.
#include "tests/EditorTest.h"
#include "tests/host/ProbeLink.h"

namespace {

using Act = ProbeLink::Act;

class Entry : public EditorTest {
 protected:
  explicit Entry(RuntimeKind runtimeKind = RuntimeKind::kComplete) : EditorTest(runtimeKind) {
    editor.Offer(ProbeLink::kId, &link);
  }

  void Start() {
    ASSERT_EQ(probe.Startup(), 0);
    link.handled.clear();
  }

  void Arrange(const char* actor, Act act, HostErr code) {
    link.actor = actor;
    link.act = act;
    link.code = code;
  }

  HostErr Notify(const char* selector, const char* type) {
    AINotifierMessage message{{}, nullptr, type, nullptr};
    return probe.Send("AI Notifier", selector, message.header);
  }

  Texts TakeHandled() { return std::exchange(link.handled, {}); }

  void ExpectNothingHeld() {
    EXPECT_EQ(probe.globals, nullptr);
    EXPECT_EQ(link.global, nullptr);
    EXPECT_THAT(editor.Outstanding(), IsEmpty());
  }

  ProbeLink link;
  standin::LoadedPlugin& probe = editor.plugins.Load("probe");
};

TEST_F(Entry, StartupTakesSuitesNameNotifierAndLock) {
  EXPECT_EQ(probe.Startup(), 0);

  EXPECT_THAT(
      editor.acquisitions,
      ElementsAre("Probe Link Suite/1", "SP Access Suite/3", "SP Plug-ins Suite/6",
                  "AI Notifier Suite/4", "AI Context Suite/9", "AI User Suite/15",
                  "AI File Path Suite/6", "AI Folders Suite/5", "AI Unicode String Suite/8"));
  EXPECT_EQ(probe.name, "Probe");
  EXPECT_THAT(Notifiers(),
              ElementsAre("Probe App Started Notifier: AI Application Started Notifier"));
  EXPECT_EQ(probe.locks, 1);
  EXPECT_THAT(link.handled,
              ElementsAre("PluginStartupHook", "SuitesAcquiredHook", "StartupPlugin"));
  EXPECT_NE(probe.globals, nullptr);
  EXPECT_EQ(link.global, probe.globals);

  EXPECT_EQ(probe.Shutdown(), 0);
  ExpectNothingHeld();
}

TEST_F(Entry, EveryCallerAndSelectorReachesItsHandler) {
  const struct {
    const char* caller;
    const char* selector;
    const char* handler;
  } routes[] = {
      {"SP Properties", "Acquire", "AcquireProperty"},
      {"SP Properties", "Release", "ReleaseProperty"},
      {"Action Manager", "Do Action", "GoAction"},
      {"AI Menu", "AI Go", "GoMenuItem"},
      {"AI Menu", "AI Update", "UpdateMenuItem"},
      {"AI Filter", "AI Get Parameters", "GetFilterParameters"},
      {"AI Filter", "AI Go", "GoFilter"},
      {"AI Plugin Group", "AI Notify Edits", "NotifyPluginGroupEdits"},
      {"AI Plugin Group", "AI Update", "UpdatePluginGroup"},
      {"AI File Format", "AI Get Parameters", "GetFileFormatParameters"},
      {"AI File Format", "AI Go", "GoFileFormat"},
      {"AI File Format", "AI Check", "CheckFileFormat"},
      {"AI File Format", "AI Update AI140", "UpdateFileFormat"},
      {"AI File Format", "Do Action", "GoFileFormatAction"},
      {"AI Tool", "AI Edit Options", "EditToolOptions"},
      {"AI Tool", "AI Track Cursor", "TrackToolCursor"},
      {"AI Tool", "AI Mouse Down", "ToolMouseDown"},
      {"AI Tool", "AI Mouse Drag", "ToolMouseDrag"},
      {"AI Tool", "AI Mouse Up", "ToolMouseUp"},
      {"AI Tool", "AI Select", "SelectTool"},
      {"AI Tool", "AI Deselect", "DeselectTool"},
      {"AI Tool", "AI Reselect", "ReselectTool"},
      {"AI Tool", "AI Decrease Diameter", "DecreaseToolDiameter"},
      {"AI Tool", "AI Increase Diameter", "IncreaseToolDiameter"},
      {"AI Live Effect", "AI Live Effect Edit Parameters", "EditLiveEffectParameters"},
      {"AI Live Effect", "AI Live Effect Go Live", "GoLiveEffect"},
      {"AI Live Effect", "AI Live Effect Interpolate Parameters",
       "InterpolateLiveEffectParameters"},
      {"AI Live Effect", "AI Live Effect Input Type", "GetLiveEffectInputType"},
      {"AI Live Effect", "AI Live Effect Scale Parameters", "ScaleLiveEffectParameters"},
      {"AI Live Effect", "AI Live Effect Convert Color Space", "ConvertLiveEffectColorSpace"},
      {"AI Live Effect", "AI Live Effect Adjust Colors", "AdjustLiveEffectColors"},
      {"AI Live Effect", "AI Live Effect Handle Merge", "HandleLiveEffectMerge"},
      {"AI Timer", "AI Go", "GoTimer"},
      {"AI Clipboard", "AI Go", "GoClipboard"},
      {"AI Clipboard", "AI Can Copy", "CanCopyClipboard"},
      {"AI Clipboard", "AI Clone", "CloneClipboard"},
      {"AI Clipboard", "AI Dispose", "DisposeClipboard"},
      {"Workspace Manager", "Write Workspace", "WriteWorkspace"},
      {"Workspace Manager", "Restore Workspace", "RestoreWorkspace"},
      {"Workspace Manager", "Default Workspace", "DefaultWorkspace"},
  };
  Start();
  for (const auto& [caller, selector, handler] : routes) {
    SCOPED_TRACE(handler);
    EXPECT_EQ(probe.Send(caller, selector), 0);
    Arrange(handler, Act::kReturn, 77);
    EXPECT_EQ(probe.Send(caller, selector), 77);
    EXPECT_THAT(TakeHandled(), ElementsAre(handler, handler));
  }
}

TEST_F(Entry, MessagesWithoutAHandlerAnswerZero) {
  EXPECT_EQ(probe.Send("AI Menu", "AI Go"), 0);
  EXPECT_EQ(probe.Reload(), 0);
  EXPECT_EQ(probe.Shutdown(), 0);
  EXPECT_THAT(editor.calls.made, IsEmpty());

  Start();
  void* object = probe.globals;
  EXPECT_EQ(probe.Send("Stranger", "AI Go"), 0);
  EXPECT_EQ(probe.Send("AI Menu", "ai go"), 0);
  EXPECT_EQ(probe.Send("SP Interface", "About"), 0);
  EXPECT_EQ(probe.Startup(), 0);
  EXPECT_THAT(link.handled, IsEmpty());
  EXPECT_EQ(probe.globals, object);
  EXPECT_NE(probe.entry("AI Menu", "AI Go", nullptr), 0);
}

TEST_F(Entry, PurgeTellsTheHostWhenCachesWereFlushed) {
  Start();
  EXPECT_EQ(probe.Send("SP Cache", "Plug-in Purge"), 0);
  Arrange("PurgeCache", Act::kReturn, 1);
  EXPECT_EQ(probe.Send("SP Cache", "Plug-in Purge"), 0x70466C73);
}

TEST_F(Entry, StartedNotificationRunsPostStartupBeforeNotify) {
  const char* started = "AI Application Started Notifier";
  Start();
  EXPECT_EQ(Notify("AI Notify", started), 0);
  EXPECT_THAT(TakeHandled(), ElementsAre("PostStartupPlugin", "Notify"));
  EXPECT_EQ(editor.calls.Count("AIContextSuite::Enter"), 1);

  EXPECT_EQ(Notify("AI Notify", "Other"), 0);
  EXPECT_EQ(Notify("Other", "Other"), 0);
  EXPECT_EQ(Notify("Other", started), 0);
  EXPECT_THAT(TakeHandled(), ElementsAre("Notify", "PostStartupPlugin"));

  Arrange("PostStartupPlugin", Act::kReturn, 77);
  EXPECT_EQ(Notify("AI Notify", started), 77);
  EXPECT_THAT(TakeHandled(), ElementsAre("PostStartupPlugin"));
}

TEST_F(Entry, ThrowingHandlerGivesACodeAndLeavesTheContext) {
  const struct {
    Act act;
    HostErr thrown;
    HostErr answered;
  } cases[] = {
      {Act::kThrowCode, 77, 77},
      {Act::kThrowHostError, 78, 78},
      {Act::kThrowBadAlloc, 0, 0x214D454D},
      {Act::kThrowOther, 0, 0x554E4558},
      {Act::kThrowCode, 0, 0x554E4558},
  };
  Start();
  for (const auto& [act, thrown, answered] : cases) {
    Arrange("Notify", act, thrown);
    EXPECT_EQ(Notify("AI Notify", "Other"), answered);
    EXPECT_FALSE(editor.plugins.IsInContext());
  }
}

TEST_F(Entry, FailedStartupGivesEverythingBack) {
  for (const char* suite : {"SP Access Suite", "AI Notifier Suite", "AI Unicode String Suite"}) {
    editor.withheld = {suite};
    EXPECT_EQ(probe.Startup(), kNotFoundErr);
    ExpectNothingHeld();
  }
  editor.withheld.clear();

  for (const char* call : {"SPPluginsSuite::SetName", "AINotifierSuite::Add"}) {
    editor.calls.FailOnce(call);
    EXPECT_EQ(probe.Startup(), kInjectedErr);
    ExpectNothingHeld();
  }

  for (const char* handler : {"PluginStartupHook", "StartupPlugin"}) {
    for (const Act act : {Act::kReturn, Act::kThrowCode}) {
      Arrange(handler, act, 77);
      EXPECT_EQ(probe.Startup(), 77);
      ExpectNothingHeld();
    }
  }

  link.outOfMemory = true;
  EXPECT_EQ(probe.Startup(), 0x214D454D);
  ExpectNothingHeld();
}

TEST_F(Entry, ShutdownThatThrowsStillDestroysTheObject) {
  Start();
  Arrange("ShutdownPlugin", Act::kThrowCode, 77);
  EXPECT_EQ(probe.Shutdown(), 77);
  ExpectNothingHeld();
}

TEST_F(Entry, UnloadedPluginSleepsUntilAReloadSucceeds) {
  Start();
  EXPECT_EQ(probe.Unload(), 0);
  EXPECT_THAT(editor.Outstanding(), ElementsAre("access lock"));
  EXPECT_EQ(link.global, nullptr);

  editor.withheld = {"AI Folders Suite"};
  EXPECT_EQ(probe.Reload(), kNotFoundErr);
  EXPECT_THAT(editor.Outstanding(), ElementsAre("access lock"));
  EXPECT_EQ(link.global, nullptr);
  EXPECT_EQ(probe.Unload(), 0);
  EXPECT_EQ(probe.Send("AI Timer", "AI Go"), 0);
  EXPECT_THAT(TakeHandled(), ElementsAre("PluginUnloadHook"));

  editor.withheld.clear();
  EXPECT_EQ(probe.Reload(), 0);
  EXPECT_EQ(link.global, probe.globals);
  EXPECT_EQ(probe.Send("AI Timer", "AI Go"), 0);
  EXPECT_THAT(TakeHandled(), ElementsAre("SuitesAcquiredHook", "GoTimer"));
}

TEST_F(Entry, ShutdownAfterUnloadGivesTheLockBack) {
  Start();
  probe.Unload();
  EXPECT_EQ(probe.Shutdown(), 0);
  ExpectNothingHeld();
}

TEST_F(Entry, ShutdownAfterUnloadFinishesEvenWithoutSuites) {
  Start();
  probe.Unload();
  editor.withheld = {"SP Access Suite"};
  EXPECT_EQ(probe.Shutdown(), 0);
  EXPECT_EQ(probe.globals, nullptr);
  leftBehind = {"access lock"};
}

TEST_F(Entry, ObjectSurvivesTheLibraryMovingToAnotherAddress) {
  link.keepsLock = false;
  Start();
  const PluginEntry formerEntry = probe.entry;
  probe.Unload();
  probe.MoveLibrary();
  ASSERT_NE(probe.entry, formerEntry);

  EXPECT_EQ(probe.Send("AI Timer", "AI Go"), 0);
  EXPECT_EQ(probe.Reload(), 0);
  EXPECT_EQ(probe.Send("AI Timer", "AI Go"), 0);
  EXPECT_THAT(TakeHandled(), ElementsAre("PluginUnloadHook", "SuitesAcquiredHook", "GoTimer"));

  probe.Unload();
  probe.MoveLibrary();
  EXPECT_EQ(probe.Shutdown(), 0);
  ExpectNothingHeld();
}

TEST_F(Entry, ControllerBindsTheRuntimeAndFreesItAgain) {
  Start();
  EXPECT_EQ(probe.Send("Use Panel", ""), 0);
  EXPECT_THAT(link.panelResults, ElementsAre(0, 0, 0, 0, 0));
  ASSERT_EQ(editor.runtime.received.size(), 1u);
  EXPECT_EQ(editor.runtime.received[0].data, "<hello/>");
  EXPECT_EQ(editor.calls.Count("RuntimeBackend::Load"), 1);
  EXPECT_THAT(editor.runtime.openExtensions, IsEmpty());
  EXPECT_FALSE(editor.runtime.IsHeldByPlugin());
}

TEST_F(Entry, FailedFolderLookupLeavesTheControllerUnboundButAFailedPathThrows) {
  Start();
  editor.calls.FailOnce("AIFoldersSuite::Find");
  EXPECT_EQ(probe.Send("Use Panel", ""), 0);
  EXPECT_THAT(link.panelResults, ElementsAre(0, 1, 1, 1, 0));

  editor.calls.FailOnce("AIFilePathSuite::Append");
  EXPECT_EQ(probe.Send("Use Panel", ""), kInjectedErr);
}

struct MissingRuntime : Entry {
  MissingRuntime() : Entry(RuntimeKind::kMissing) {}
};

TEST_F(MissingRuntime, ControllerWorksUnbound) {
  Start();
  EXPECT_EQ(probe.Send("Use Panel", ""), 0);
  EXPECT_THAT(link.panelResults, ElementsAre(0, 1, 1, 1, 0));
  EXPECT_EQ(editor.calls.Count("RuntimeBackend::Load"), 0);
}

struct IncompleteRuntime : Entry {
  IncompleteRuntime() : Entry(RuntimeKind::kWithoutRemoveListener) {}
};

TEST_F(IncompleteRuntime, EntryPointsAreBoundUpToTheMissingOne) {
  Start();
  EXPECT_EQ(probe.Send("Use Panel", ""), 0);
  EXPECT_THAT(link.panelResults, ElementsAre(0, 0, 1, 1, 0));
  EXPECT_EQ(editor.calls.Count("RuntimeBackend::Unload"), 1);
  leftBehind = {"listener"};
}

}  // namespace
