// The framework, through a plug-in that is built on it and loaded from disk.
#include "standin/ExportDialog.h"
#include "tests/EditorTest.h"
#include "tests/Theme.h"
#include "tests/aif/SamplerLink.h"

using namespace std::string_literals;

namespace {

// The expected menus show how rows are read. Groups missing on the way are created, as "Middle"
// is. The second row for "Top:サブ" adds a separator, because that group exists by then.
// "Elsewhere:サブ" ends up in "Top > サブ", so a group is found by the last name alone. The empty row
// ends the table.
constexpr aif::MenuEntry kMenus[] = {
    {0, "Top", 3, "Window Utilities", 2},
    {1, "Top:サブ:Deep", 1, nullptr, 0},
    {0, "Top:サブ", 8, nullptr, 5},
    {2, "Elsewhere:サブ", 0, nullptr, 4},
    {0, "Top:Middle:Made", 6, nullptr, 4},
    {0, "Top:Also Made", 7, "", 0},
    {},
};

// "No Command" has 0 as its last number and gets no menu item. The two rows after it do get one,
// though neither opens a panel when chosen.
constexpr aif::PanelMenuEntry kPanelMenus[] = {
    {standin::ExportDialog::kExtensionId, "Panel", "Top", 10},
    {"ignored", "No Command", "Top", 0},
    {"unknown.panel", "Unknown", "Top", 11},
    {"absent.panel", "Absent", "Top", 12},
    {},
};

// The value of `kB` is `<&>日本` and goes out unescaped, whereas entities in values that come in are
// decoded.
constexpr char kValuesEvent[] = "kUpdatePanel <sendData><kA>true</kA><kB><&>日本</kB></sendData>";

// The plug-in is loaded while the members are initialized, before the constructor body offers the
// link. The link is therefore first available to it at start-up, and tests can still change the
// tables before they call `Start`.
class Framework : public EditorTest {
 protected:
  explicit Framework(RuntimeKind runtimeKind = RuntimeKind::kComplete) : EditorTest(runtimeKind) {
    editor.Offer(SamplerLink::kId, &link);
    link.menus = kMenus;
    link.panelMenus = kPanelMenus;
    // The lock that start-up takes is never given back.
    leftBehind = {"access lock"};
  }

  void Start() {
    ASSERT_EQ(plugin.Startup(), 0);
    ASSERT_EQ(editor.plugins.AnnounceStarted(), 0);
  }

  // Empties the log, so each expectation sees just the lines added since the last call.
  Texts TakeLog() { return std::exchange(link.log, {}); }

  SamplerLink link;
  standin::LoadedPlugin& plugin = editor.plugins.Load("sampler");
  standin::ExportDialog dialog{editor.runtime};
  standin::Menus& menus = editor.menus;
};

TEST_F(Framework, StartupBuildsActionsMenusAndNotifiersFromTheTables) {
  Start();
  EXPECT_EQ(editor.actions.registered.size(), 5u);
  EXPECT_EQ(editor.actions.registered.at("ホスト経由").title, "ホスト経由");

  EXPECT_THAT(menus.GetCommands(),
              ElementsAre("Top > サブ > Deep > ホスト経由", "Top > サブ > ---",
                          "Top > サブ > Direct", "Top > Panel", "Top > Unknown", "Top > Absent"));
  EXPECT_EQ(menus["ホスト経由"].key, "ホスト経由");
  EXPECT_THAT((std::vector{menus["ホスト経由"].options, menus["---"].options, menus["Deep"].options,
                           menus["Panel"].options}),
              ElementsAre(1, 8, 0, 1));
  // In order of creation: "Window Utilities" was there with 0, "Top" has 3 from its row, "サブ",
  // "Deep" and "Middle" were made on the way with 0, and "Made" and "Also Made" have 6 and 7 from
  // their rows.
  std::vector<int32_t> groupOptions;
  for (const auto& group : menus.groups) groupOptions.push_back(group.options);
  EXPECT_THAT(groupOptions, ElementsAre(0, 3, 0, 0, 0, 6, 7));

  EXPECT_THAT(
      Notifiers(),
      ElementsAre(
          "Sampler App Started Notifier: AI Application Started Notifier",
          "Register Event NotifyAI CSXS PlugPlug Setup Complete: AI CSXS PlugPlug Setup Complete",
          "Register Event NotifyAI UI Brightness Changed Notifier: "
          "AI UI Brightness Changed Notifier",
          "Sampler: AI Application Shutdown Notifier", "Sampler: kAifCSXSEventNotifier"));
}

// The rows name an unknown group, an unknown parent, an empty last name or an action number that
// does not exist. The one good row comes last, so its item proves that the bad ones did not end
// the walk.
TEST_F(Framework, RowsThatCannotBeAddedArePassedOver) {
  static constexpr aif::MenuEntry kRows[] = {
      {0, "Orphan", 0, "No Such Group", 2},    {1, "Orphan", 0, nullptr, 1},
      {1, "Orphan:Child", 0, nullptr, 1},      {1, "Window Utilities:", 0, nullptr, 1},
      {1, "Window Utilities:---", 0, nullptr}, {99, "Window Utilities:Unused", 0, nullptr, 1},
      {2, "Window Utilities", 0, nullptr, 1},  {},
  };
  link.menus = kRows;
  // A missing panel table must be accepted as well.
  link.panelMenus = nullptr;
  menus.groups.push_back({std::nullopt});

  EXPECT_THAT(ErrorOutputOf([this] { Start(); }), HasSubstr("AifMenuManager"));
  EXPECT_THAT(menus.GetCommands(), ElementsAre("Window Utilities > Direct"));
  // These are the group present from the start and the one pushed above, so no row has left a
  // group behind.
  EXPECT_EQ(menus.groups.size(), 2u);
}

// The second registration is refused: the first action stays, the later ones are not registered,
// and `Start` still insists on the answer 0.
TEST_F(Framework, RefusedActionEndsItsTableButNotTheStartup) {
  editor.calls.FailOnce("AIActionManagerSuite::Register", 2);
  Start();
  EXPECT_EQ(editor.actions.registered.size(), 1u);
  EXPECT_THAT(menus.GetCommands(), Not(Contains(HasSubstr("Direct"))));
}

TEST_F(Framework, RefusedSuiteOrNotifierFailsTheStartupAndHoldsNothing) {
  // A start-up that fails has to give back even the access lock that a successful one keeps.
  leftBehind.clear();
  for (const char* suite :
       {"AI Unicode String Suite", "AI Action Manager Suite", "AI Menu Suite"}) {
    editor.withheld = {suite};
    EXPECT_EQ(plugin.Startup(), kNotFoundErr);
    EXPECT_THAT(editor.Outstanding(), IsEmpty());
  }
  editor.withheld.clear();
  // Refusing a later notifier means that earlier ones were already added and have to be removed
  // again. The same plug-in is started each time, so a failed start-up must not spoil the next.
  for (const int notifier : {2, 3, 5}) {
    editor.calls.FailOnce("AINotifierSuite::Add", notifier);
    EXPECT_EQ(plugin.Startup(), kInjectedErr);
    EXPECT_THAT(editor.Outstanding(), IsEmpty());
  }
}

TEST_F(Framework, ActionsPlayThroughTheHostOrDirectlyWhenEnabled) {
  // Calls `Startup` alone, since `Start` would also announce that the application has started.
  ASSERT_EQ(plugin.Startup(), 0);
  const auto chooseAll = [this] {
    return std::vector{menus.Choose("ホスト経由"), menus.Choose("Direct"), menus.Choose("---")};
  };
  // There is no component yet.
  EXPECT_THAT(chooseAll(), ElementsAre(0, 0, 0));
  editor.plugins.AnnounceStarted();
  // State 2 lacks the enabled bit, so the actions are not played, and choosing them is no error.
  link.state = 2;
  EXPECT_THAT(chooseAll(), ElementsAre(0, 0, 0));
  link.state = 1;
  // An error from asking for the state reaches whoever chose the item. The separator has no action
  // and still answers 0.
  link.stateResult = 77;
  EXPECT_THAT(chooseAll(), ElementsAre(77, 77, 0));
  // Covers all the choices so far: none of them has run an action.
  EXPECT_THAT(TakeLog(), IsEmpty());

  link.stateResult = 0;
  EXPECT_THAT(chooseAll(), ElementsAre(0, 0, 0));
  EXPECT_THAT(TakeLog(), ElementsAre("1 from the host", "2 directly"));

  // Without the client data the action cannot be called directly, so this one takes the way
  // through the host instead.
  editor.calls.FailOnce("AIActionManagerSuite::GetClientData");
  EXPECT_EQ(menus.Choose("Direct"), 0);
  EXPECT_THAT(TakeLog(), ElementsAre("2 from the host"));
}

// State 0 clears both marks, 1 enables and keeps the check mark, 2 checks and keeps the enabling,
// and 3 sets both. State 4, no state and an error leave the item alone. With state 1, for example,
// an item that looked 2 before looks 3 after.
TEST_F(Framework, ItemFollowsTheActionsState) {
  // The look of an item is 1 for enabled plus 2 for checked.
  const struct {
    std::optional<uint16_t> state;
    HostErr result;
    std::vector<int> looksAfter0To3;
  } cases[] = {
      {0, 0, {0, 0, 0, 0}}, {1, 0, {1, 1, 3, 3}},  {2, 0, {2, 3, 2, 3}},  {3, 0, {3, 3, 3, 3}},
      {4, 0, {0, 1, 2, 3}}, {{}, 0, {0, 1, 2, 3}}, {0, 77, {0, 1, 2, 3}},
  };
  Start();
  standin::Menus::Item& item = menus["Direct"];
  // Every state is tried from all four looks, because a single starting look could not tell a kept
  // mark from one that was set.
  for (const auto& [state, result, expected] : cases) {
    link.state = state;
    link.stateResult = result;
    std::vector<int> looks;
    for (const int before : {0, 1, 2, 3}) {
      item.enabled = before & 1;
      item.checked = before & 2;
      EXPECT_EQ(menus.Update("Direct"), result);
      looks.push_back(item.enabled + 2 * item.checked);
    }
    EXPECT_EQ(looks, expected);
  }
}

TEST_F(Framework, PanelItemShowsThePanelAndThenHidesItWithoutUnloading) {
  Start();
  menus.Update("Panel");
  EXPECT_FALSE(menus["Panel"].checked);

  EXPECT_EQ(menus.Choose("Panel"), 0);
  menus.Update("Panel");
  EXPECT_TRUE(dialog.IsOpen());
  EXPECT_TRUE(menus["Panel"].checked);
  // Opening alone sends nothing; the values follow when the dialog reports that it is ready.
  EXPECT_THAT(dialog.TakeEvents(), IsEmpty());

  EXPECT_EQ(menus.Choose("Panel"), 0);
  // Hiding sends the theme event, as Cancel does, and the extension stays open in the runtime.
  EXPECT_THAT(dialog.TakeEvents(), ElementsAre(kThemeEvent));
  EXPECT_TRUE(dialog.IsOpen());

  // An error while showing or hiding the panel comes back as the answer to the menu choice.
  editor.withheld = {"AI CSXS Extension Suite"};
  EXPECT_EQ(menus.Choose("Panel"), kNotFoundErr);
}

TEST_F(Framework, UnknownPanelIsNotLoadedAndAnUnregisteredOneGoesToTheHook) {
  Start();
  EXPECT_EQ(menus.Choose("Unknown"), 0);
  EXPECT_EQ(menus.Choose("Absent"), 0);
  EXPECT_EQ(menus.Update("Absent"), 0);
  EXPECT_THAT(editor.runtime.openExtensions, IsEmpty());
  // The hook has run once, for the choice of "Absent". Updating that item and choosing "Unknown"
  // did not call it.
  EXPECT_THAT(TakeLog(), ElementsAre("unregistered absent.panel"));
  EXPECT_TRUE(editor.runtime.Fire("unknown.panel#kRemovedFromStage", nullptr));
}

TEST_F(Framework, DialogGoesThroughReadyRefusalOKAndCancel) {
  Start();
  dialog.Send("kPanelReady");
  EXPECT_THAT(dialog.TakeEvents(), ElementsAre(kThemeEvent, kValuesEvent));

  // With a validation result other than 0 the dialog stays as it is: no event goes out and no
  // values are logged.
  link.validateResult = 1;
  dialog.Send("kOKButtonClick", "<v>1</v>");
  dialog.Send("kRemovedFromStage");
  EXPECT_THAT(dialog.TakeEvents(), IsEmpty());

  link.validateResult = 0;
  dialog.Send("kOKButtonClick", "<v>-12</v>");
  EXPECT_THAT(dialog.TakeEvents(), ElementsAre(kThemeEvent));

  dialog.Send("kCancelButtonClick");
  EXPECT_THAT(dialog.TakeEvents(), ElementsAre(kThemeEvent));
  // A single entry for the whole test: the refused OK would have logged "1|on|1", and Cancel logs
  // nothing.
  EXPECT_THAT(TakeLog(), ElementsAre("-12|off|-12"));
}

// Each result reads "text|boolean|integer". The first `v` element counts, and entities are decoded
// once, so `&amp;lt;` becomes `&lt;` and numeric ones stay as they are. True, yes, on and 1 mean
// on in any case, but a leading space spoils them. A missing end tag, an attribute or no data at
// all gives empty text, off and 0.
TEST_F(Framework, DialogValuesAreReadAsTextBooleanAndInteger) {
  const std::pair<const char*, const char*> cases[] = {
      {"<all><v>日本😀</v><v>2</v></all>", "日本😀|off|0"},
      {"<v>&lt;&gt;&quot;&apos;&amp;&amp;lt;&#65;</v>", "<>\"'&&lt;&#65;|off|0"},
      {"<v>TRUE</v>", "TRUE|on|0"},
      {"<v>yEs</v>", "yEs|on|0"},
      {"<v>On</v>", "On|on|0"},
      {"<v>1</v>", "1|on|1"},
      {"<v> true</v>", " true|off|0"},
      {"<v></v>", "|off|0"},
      {"<v>true", "|off|0"},
      {"</v><v>true</v>", "|off|0"},
      {"<v a='1'>true</v>", "|off|0"},
      {"<v>\xFF</v>", "\uFFFD|off|0"},
      {nullptr, "|off|0"},
  };
  Start();
  for (const auto& [data, read] : cases) {
    dialog.Send("kOKButtonClick", data);
    EXPECT_THAT(TakeLog(), ElementsAre(read));
  }
}

TEST_F(Framework, ThemeFallsBackToBlackAndItsMissingSuiteStaysInsideTheCallback) {
  Start();
  // The default text color is white, so black can only come from the fallback.
  editor.calls.FailEvery("AIUIThemeSuite::GetColor");
  dialog.Send("kCancelButtonClick");
  EXPECT_THAT(dialog.TakeEvents(),
              ElementsAre(HasSubstr("<textColor><color><alpha>1</alpha><red>0</red><green>0</green>"
                                    "<blue>0</blue></color></textColor>")));

  editor.withheld = {"AI User Interface Theme Suite"};
  dialog.Send("kPanelReady");
  // Nothing is sent when the suite is missing, and the checks below make sure that the context has
  // been left again.
  EXPECT_THAT(dialog.TakeEvents(), IsEmpty());
  EXPECT_EQ(editor.calls.Count("AIContextSuite::Enter"), 4);
  EXPECT_FALSE(editor.plugins.IsInContext());
}

TEST_F(Framework, EachAlertKindReachesItsHostFunction) {
  Start();
  editor.screen.alertAnswer = 3;
  // The link's own field is the counter, so the plug-in sees the current kind on each round. The
  // kinds -1 and 7 lie just outside the valid range.
  for (link.alertKind = -1; link.alertKind <= 7; ++link.alertKind) {
    link.alertMessage = link.alertKind == 1 ? "本文" : "";
    editor.actions.Play("Alert");
  }
  // Kinds 0, 3 and 4 pass on the user's answer, 3; the others log -1.
  EXPECT_THAT(TakeLog(), ElementsAre("-1", "3", "-1", "-1", "3", "3", "-1", "-1", "-1"));
  // An empty message is replaced by the key. Seven alerts for nine rounds show that the two
  // invalid kinds reached no host function.
  const std::vector<standin::Screen::Alert> shown{
      {0, "キー", "キー"}, {1, "本文", "キー"}, {2, "キー", "キー"}, {3, "キー"},
      {4, "キー"},         {5, "キー"},         {6, "キー"}};
  EXPECT_EQ(editor.screen.alerts, shown);
}

TEST_F(Framework, SaveDialogGetsAWellFormedFilterList) {
  Start();
  // No file is set yet, so this dialog is cancelled, and it has no filters.
  editor.actions.Play("Save");
  link.filters = {{"CSV Files(*.csv)", "*.csv"}, {"", "*.a"}, {"None", ""}, {"画像", "*.jpg"}};
  editor.screen.fileToChoose = "C:\\出力\\a.csv";
  editor.actions.Play("Save");

  EXPECT_THAT(TakeLog(), ElementsAre("cancelled", "C:\\出力\\a.csv"));
  EXPECT_EQ(editor.screen.saveDialogs.at(0).filters, "");
  const auto& [title, filters, defaultName, startPath] = editor.screen.saveDialogs.at(1);
  // Pairs with an empty half are left out. Each text ends with a zero and one more closes the
  // list, so the literal needs its `s` suffix to keep what follows the first zero.
  EXPECT_THAT((Texts{title, filters, defaultName, startPath}),
              ElementsAre("保存", "CSV Files(*.csv)\0*.csv\0画像\0*.jpg\0\0"s, "名前.csv", ""));
}

TEST_F(Framework, EventsAreDroppedWhileUnloaded) {
  Start();
  plugin.Unload();
  // Clears what start-up and unloading have recorded, so that any call found afterwards comes from
  // the event.
  editor.calls.made.clear();
  dialog.Send("kPanelReady");
  EXPECT_THAT(editor.calls.made, IsEmpty());

  EXPECT_EQ(plugin.Reload(), 0);
  dialog.Send("kPanelReady");
  EXPECT_THAT(dialog.TakeEvents(), ElementsAre(kThemeEvent, kValuesEvent));

  dialog.Send("kOKButtonClick", "<v>held until shutdown</v>");
  // Ends the test with the plug-in unloaded, so the shutdown in `TearDown` has to cope with that.
  plugin.Unload();
}

TEST_F(Framework, ListenersThatCouldNotBeRemovedNeverReachTheirDestroyedView) {
  Start();
  // The listeners outlive the view they were made for, and the events sent below must not reach
  // it.
  editor.calls.FailEvery("RuntimeBackend::RemoveListener");
  EXPECT_EQ(plugin.Shutdown(), 0);
  dialog.Send("kPanelReady");

  // Not even when the plug-in runs again.
  ASSERT_EQ(plugin.Startup(), 0);
  dialog.Send("kPanelReady");
  EXPECT_THAT(dialog.TakeEvents(), IsEmpty());
  // Eight listeners could not be removed and stay outstanding, besides the access lock.
  leftBehind.insert(leftBehind.end(), 8, "listener");
}

TEST_F(Framework, ShutdownRunsToItsEndWhenTheCursorManagerCannotBeDisposedOf) {
  Start();
  // Taken away after start-up, when the cursor manager exists. Shutdown can no longer dispose of
  // it but must still answer 0.
  editor.withheld = {"AI User Suite"};
  EXPECT_EQ(plugin.Shutdown(), 0);
  leftBehind.emplace_back("cursor manager");
}

TEST_F(Framework, CursorManagerThatWasNeverMadeIsNotDisposedOf) {
  editor.calls.FailOnce("AIUserSuite::CreateCursorManager");
  Start();
  // Shut down here so that the calls can be counted; `TearDown` does it again and expects 0 once
  // more.
  EXPECT_EQ(editor.plugins.ShutDownAll(), 0);
  EXPECT_EQ(editor.calls.Count("AIUserSuite::DisposeCursorManager"), 0);
}

TEST_F(Framework, MessagesNotificationsAndShutdownAreTraced) {
  Start();
  // Capturing begins after `Start`, so the lines of start-up are not part of the expected text.
  testing::internal::CaptureStdout();
  plugin.Send("Stranger", "Hello");
  editor.plugins.Notify("kAifCSXSEventNotifier");
  plugin.Shutdown();
  // The order matters: the default listener runs after `Notify` has ended but before the message
  // around it ends. A message from an unknown caller is answered with a code other than 0.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "BasePlugin::Message Stranger Hello --- begin \n"
            "BasePlugin::Message 558715719 --- end \n"
            "BasePlugin::Message AI Notifier AI Notify --- begin \n"
            "BasePlugin::Notify kAifCSXSEventNotifier \n"
            "BasePlugin::Notify 0 --- end \n"
            "DefaultNotifyEventListener::Notify type=kAifCSXSEventNotifier \n"
            "BasePlugin::Message 0 --- end \n"
            "BasePlugin::ShutdownPlugin --- begin \n"
            "BasePlugin::ShutdownPlugin --- end \n");
}

struct FrameworkWithoutRuntime : Framework {
  FrameworkWithoutRuntime() : Framework(RuntimeKind::kMissing) {}
};

TEST_F(FrameworkWithoutRuntime, ReportsThePanelErrorAndOtherwiseWorks) {
  // `Start` cannot be used, because it requires the announcement to answer 0, which it does not
  // without the runtime.
  ASSERT_EQ(plugin.Startup(), 0);
  EXPECT_EQ(editor.plugins.AnnounceStarted(), 0x21657272);
  // Choosing the panel is no error even though nothing opens, and actions go on working after the
  // failed announcement.
  EXPECT_EQ(menus.Choose("Panel"), 0);
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(menus.Choose("Direct"), 0);
  EXPECT_THAT(TakeLog(), ElementsAre("2 directly"));
}

}  // namespace
