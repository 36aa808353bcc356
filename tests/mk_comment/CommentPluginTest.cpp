// The comment plug-in's life in the editor, and its menu item.
#include "tests/mk_comment/CommentTest.h"

namespace {

using CommentPlugin = CommentTest;

TEST_F(CommentPlugin, StartupRegistersMenuNotifiersAndTool) {
  // With this entry, sameGroupAs comes out as 42 further down. Without it the field is -2, as the
  // next test shows.
  editor.tools.toolNumbers["QUOR-VANE Tools"] = 42;
  ASSERT_EQ(plugin.Startup(), 0);

  EXPECT_EQ(plugin.name, "QvRiZivozid");
  // The sum is exact, so a suite added to or dropped from start-up has to be counted here. Entries
  // have the form name/version.
  EXPECT_EQ(editor.acquisitions.size(), 7u + 113u);
  EXPECT_THAT(editor.acquisitions,
              testing::IsSupersetOf({"AI Filter Suite/4", "AI Isolation Mode/6",
                                     "ATE TextFrame Suite/101", "ATE CharFeatures Suite/102"}));

  EXPECT_THAT(editor.menus.GetCommands(),
              ElementsAre("QUOR-VANE GROUP > Quorvane パネル > コメント"));
  EXPECT_EQ(editor.menus["コメント"].key, "コメント");
  EXPECT_EQ(editor.menus["コメント"].options, 1);
  EXPECT_EQ(editor.menus.groups[1].near, "Window Utilities");
  EXPECT_EQ(editor.menus.groups[1].options, 3);
  EXPECT_EQ(editor.menus["Quorvane パネル"].options, 0);
  EXPECT_EQ(editor.menus.groups[2].options, 0);

  // ElementsAre wants the whole list in this order, so a new notifier has to be entered at the
  // place where it is registered.
  EXPECT_THAT(Notifiers(),
              ElementsAre("QvRiZivozid App Started Notifier: AI Application Started Notifier",
                          "QvRiZivozidPlugin: AI Art Selection Changed Notifier",
                          "QvRiZivozidPlugin: AI Document Changed Notifier",
                          "QvRiZivozidPlugin: AI Command Notifier: Before Save",
                          "QvRiZivozidPlugin: AI Command Notifier: Before Save As",
                          "QvRiZivozidPlugin: AI Command Notifier: After Save",
                          "QvRiZivozidPlugin: AI Command Notifier: After Save As",
                          "Register Event Notify: AI CSXS PlugPlug Setup Complete",
                          "QvVestrelPlugin: QvRiZivozid Hide Layer Notifier",
                          "QvVestrelPlugin: QvRiZivozid Comment Item Selected Notifier",
                          "QvVestrelPlugin: AI Application Shutdown Notifier"));

  const standin::Tools::Tool& tool = editor.tools.tools.at(0);
  EXPECT_THAT((Texts{tool.name, tool.title, tool.tooltip}),
              ElementsAre("QvRiZivozid Tool", "コメント作成ツール", "コメント作成ツール"));
  EXPECT_THAT((std::vector<int>{tool.data.darkIconId, tool.data.lightIconId, tool.data.sameGroupAs,
                                tool.data.sameToolsetAs, tool.options}),
              ElementsAre(17050, 17051, 42, -2, 1));
}

// Each round makes one call fail, expects its error back from Startup, and checks that nothing
// acquired until then is still held. The same plug-in is then started for real.
TEST_F(CommentPlugin, FailedStartupHoldsNothingAndTheNextOneReusesItsMenuGroups) {
  for (const char* call : {"SPPluginsSuite::GetFile", "AIToolSuite::Add"}) {
    editor.calls.FailOnce(call);
    EXPECT_EQ(plugin.Startup(), kInjectedErr);
    EXPECT_THAT(editor.Outstanding(), IsEmpty());
  }

  Start();
  EXPECT_EQ(editor.menus.groups.size(), 3u);
  // Three start-ups ran but there are two items, so one of the failed ones had got as far as
  // adding its item. That item stays in the menu, while the number of groups does not grow with
  // it.
  EXPECT_EQ(editor.menus.GetCommands(), Texts(2, "QUOR-VANE GROUP > Quorvane パネル > コメント"));
  EXPECT_EQ(editor.tools.tools.at(0).data.sameGroupAs, -2);
}

TEST_F(CommentPlugin, MenuItemTogglesThePanelAndItsCheckMarkFollows) {
  Start();
  // Choosing the item toggles the panel, but the check mark is read after Update, which is what
  // brings it into line. The third round shows that a closed panel opens again.
  for (const bool open : {true, false, true}) {
    EXPECT_EQ(editor.menus.Choose("コメント"), 0);
    EXPECT_EQ(editor.menus.Update("コメント"), 0);
    EXPECT_EQ(panel.IsOpen(), open);
    EXPECT_EQ(editor.menus["コメント"].checked, open);
  }
  // The panel is open after the third round, so a toggle by the parent item would show as a closed
  // panel.
  EXPECT_EQ(editor.menus.Choose("Quorvane パネル"), 0);
  EXPECT_TRUE(panel.IsOpen());
}

TEST_F(CommentPlugin, WithoutTheExtensionSuiteTheMenuItemOnlyOpens) {
  editor.withheld = {"AI CSXS Extension Suite"};
  ASSERT_EQ(plugin.Startup(), 0);
  // Start() cannot be used here, because it asserts that the announcement returns 0.
  EXPECT_EQ(editor.plugins.AnnounceStarted(), kNotFoundErr);

  editor.menus.Choose("コメント");
  // With a working toggle the second choice would close the panel again. Here it stays open, and
  // the check mark stays off all the same.
  editor.menus.Choose("コメント");
  editor.menus.Update("コメント");
  EXPECT_TRUE(panel.IsOpen());
  EXPECT_FALSE(editor.menus["コメント"].checked);
}

TEST_F(CommentPlugin, RefusedListenerEndsTheRegistration) {
  // The second AddListener call fails. One listener remains where a full registration has four, so
  // the others are not tried, and Start() still sees no error.
  editor.calls.FailOnce("RuntimeBackend::AddListener", 2);
  Start();
  ASSERT_EQ(editor.runtime.listeners.size(), 1u);
  EXPECT_EQ(editor.runtime.listeners[0].type, HOST_EVENT_PREFIX ".QvRiZivozidHideAllClicked");
}

TEST_F(CommentPlugin, PanelEventsAreDroppedWhileUnloaded) {
  const size_t frame = AddSavedComment("a");
  StartWithList();
  plugin.Unload();
  // Drops the calls of start-up and unloading, so that whatever is in the list afterwards was
  // caused by the panel's events.
  editor.calls.made.clear();

  panel.Send("PanelReady", nullptr);
  panel.SelectRow(0);
  panel.HideAll(true);
  panel.ChangeColor(0, 2);
  EXPECT_THAT(editor.calls.made, IsEmpty());

  EXPECT_EQ(plugin.Reload(), 0);
  // Row 0 is addressed without a new PanelReady or selection, so the reload alone has to give back
  // a working list. Colour 3 differs from the saved 1 and the dropped 2.
  panel.ChangeColor(0, 3);
  EXPECT_EQ(ColorIdOf(frame), 3);
}

TEST_F(CommentPlugin, ListenersThatCouldNotBeRemovedAreIgnoredAfterShutdown) {
  Start();
  editor.calls.FailOnce("RuntimeBackend::RemoveListener");
  plugin.Shutdown();
  panel.Send("PanelReady", nullptr);
  EXPECT_THAT(panel.TakeEvents(), IsEmpty());
  // One failed removal leaves all four listeners, so the removal ends at its first error.
  leftBehind = Texts(4, "listener");
}

TEST_F(CommentPlugin, ShutdownWhileUnloadedLeavesNothingBehind) {
  AddSavedComment("a");
  StartWithList();
  // Start() has announced this once already. A second announcement must succeed too, and what it
  // takes must also be gone after shutdown.
  EXPECT_EQ(editor.plugins.AnnounceStarted(), 0);
  plugin.Unload();
  EXPECT_EQ(plugin.Shutdown(), 0);
  EXPECT_THAT(editor.Outstanding(), IsEmpty());
  // No setting was changed, so shutdown must not write any.
  EXPECT_THAT(editor.preferences.values, IsEmpty());
}

// The runtime's kind has to go through the constructor, because the members of CommentTest load
// the plug-in and build the panel before a test body runs.
struct CommentPluginWithoutRuntime : CommentTest {
  CommentPluginWithoutRuntime() : CommentTest(RuntimeKind::kMissing) {}
};

TEST_F(CommentPluginWithoutRuntime, ToolStillPlacesComments) {
  Start();
  EXPECT_EQ(editor.menus.Choose("コメント"), 0);
  EXPECT_EQ(mouse.Click({0, 0}), 0);
  EXPECT_EQ(Frames().size(), 1u);
  EXPECT_THAT(editor.runtime.received, IsEmpty());
}

}  // namespace
