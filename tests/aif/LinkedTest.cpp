// Listener chains, routed events, the panel registry, documents and filter lists. This program is
// the plug-in here, so that it can set them up as it likes.
#include "common/aif/AifBasePlugin.h"
#include "common/aif/AifDialog.h"
#include "common/aif/AifDocument.h"
#include "common/aif/AifFileChooser.h"
#include "common/host/PluginMain.h"
#include "platform/suites/DocumentSuites.h"
#include "tests/EditorTest.h"

using namespace std::string_literals;

namespace {

constexpr ImportSuite kImports[] = {Import(gUnicodeStringSuite), Import(gDocumentSuite),
                                    kEndOfSuites};

struct BarePlugin : aif::BasePlugin {
  explicit BarePlugin(PluginRef ref) : BasePlugin(ref, "Bare", nullptr, nullptr) {}
  HostErr GoTimer(TimerMessage*) override { return 99; }
};

struct Listener : aif::EventListener {
  Listener(const char* caller, const HostErr& answerToGive, int& callCount)
      : EventListener(caller), answer(answerToGive), calls(callCount) {}

  HostErr Dispatch(const std::string&, HostMessage*, aif::BasePlugin*) override {
    ++calls;
    return answer;
  }

  const HostErr& answer;
  int& calls;
};

struct RecordingObserver : aif::PanelObserver {
  void OnEvent(const std::string& name, const void* data) override {
    events.push_back(name + '=' + (data ? static_cast<const char*>(data) : ""));
  }
  void OnPanelReady(const void*) override {}

  Texts events;
};

class Linked : public EditorTest {
 protected:
  void SetUp() override { ASSERT_EQ(loaded.Startup(), 0); }

  template <class Observer = RecordingObserver, class Contena = aif::PanelContena>
  Contena& AddPanel(const char* id) {
    aif::PanelInstance<Observer, Contena> instance(id);
    Contena& contena = *instance.contena;
    EXPECT_EQ(aif::gPlugin->GetPanelManager().Register(instance.contena), 0);
    return contena;
  }

  static Texts TakeEvents(const aif::PanelContena& contena) {
    return std::exchange(static_cast<RecordingObserver*>(contena.GetObserver())->events, {});
  }

  standin::LoadedPlugin& loaded = editor.plugins.Attach(PluginMain);
};

TEST_F(Linked, WithoutTablesThereAreNoManagers) {
  EXPECT_THAT(editor.acquisitions, Not(Contains(HasSubstr("Menu"))));
  EXPECT_THAT(editor.acquisitions, Not(Contains(HasSubstr("Action"))));
  EXPECT_EQ(loaded.Send("AI Menu", "AI Go"), 0);
  EXPECT_EQ(loaded.Send("AI Menu", "AI Update"), 0);
  EXPECT_EQ(loaded.Send("Action Manager", "Do Action"), 0);
}

TEST_F(Linked, ListenersAreAskedInOrderUntilOneAnswers) {
  std::array<HostErr, 4> answers{0, 0x214D5347, 0, 0};
  std::array<int, 4> calls{};
  for (size_t i = 0; i < answers.size(); ++i) {
    aif::gPlugin->RegisterListener(std::make_unique<Listener>("Caller", answers[i], calls[i]));
  }
  for (size_t i = answers.size(); i-- > 0;) {
    answers[i] = static_cast<HostErr>(70 + i);
    EXPECT_EQ(loaded.Send("Caller", "Selector"), answers[i]);
  }
  EXPECT_THAT(calls, ElementsAre(4, 3, 2, 1));

  loaded.Unload();
  loaded.Reload();
  EXPECT_EQ(loaded.Send("Caller", "Selector"), 0);
}

TEST_F(Linked, ListenerNeverSeesAMessageThatFailed) {
  const HostErr answer = 0;
  int calls = 0;
  aif::gPlugin->RegisterListener(std::make_unique<Listener>("AI Timer", answer, calls));
  EXPECT_EQ(loaded.Send("AI Timer", "AI Go"), 99);
  EXPECT_EQ(calls, 0);
}

TEST_F(Linked, RoutedEventsReachTheirSubscribersInsteadOfTheirOwner) {
  aif::PanelContena& source = AddPanel("source");
  aif::PanelContena& picky = AddPanel("picky");
  aif::PanelContena& greedy = AddPanel("greedy");
  for (const char* name : {"a", "b", "plain#2"}) source.GetView()->AddEventListener(name);
  source.GetView()->RouteEvent("a");
  source.GetView()->RouteEvent("b");
  picky.GetObserver()->Subscribe("kAifCSXSEventNotifier", "source#a");
  greedy.GetObserver()->Subscribe("kAifCSXSEventNotifier", "*");
  aif::NotifyEventObserver& hub = aif::gPlugin->GetNotifyObserver();
  for (aif::Observer* observer : std::initializer_list<aif::Observer*>{
           nullptr, source.GetObserver(), picky.GetObserver(), greedy.GetObserver()}) {
    hub.AddObserver("kAifCSXSEventNotifier", observer);
  }

  testing::internal::CaptureStdout();
  editor.runtime.Fire("source#a", "1");
  EXPECT_THAT(testing::internal::GetCapturedStdout(),
              testing::AllOf(testing::StartsWith("Notifier::Notify --- begin \n"
                                                 ">> kAifCSXSEventNotifier \n"),
                             testing::EndsWith("Notifier::Notify --- end \n")));
  editor.runtime.Fire("source#b", "2");
  editor.runtime.Fire("source#plain#2", "3");
  EXPECT_THAT(TakeEvents(source), ElementsAre("plain#2=3"));
  EXPECT_THAT(TakeEvents(picky), ElementsAre("a=1"));
  EXPECT_THAT(TakeEvents(greedy), ElementsAre("a=1", "b=2"));

  EXPECT_THAT(ErrorOutputOf([this] { editor.plugins.Notify("kAifCSXSEventNotifier"); }),
              HasSubstr("AifPanelObserver"));
  hub.AddObserver("Other Type", picky.GetObserver());
  hub.OnEvent("Other Type", "4");
  EXPECT_THAT(TakeEvents(picky), ElementsAre("Other Type=4"));
  EXPECT_THAT(TakeEvents(greedy), IsEmpty());
  for (const char* name : {"a", "b", "plain#2"}) source.GetView()->RemoveEventListener(name);
}

TEST_F(Linked, SecondPanelOfOneIdentifierStaysWithItsMaker) {
  aif::PanelContena& first = AddPanel("panel");
  aif::PanelInstance<RecordingObserver, aif::PanelContena> second("panel");
  EXPECT_EQ(aif::gPlugin->GetPanelManager().Register(second.contena), 0x21657272);
  EXPECT_NE(second.contena, nullptr);
  EXPECT_EQ(aif::gPlugin->GetPanelManager().Find("panel"), &first);
}

TEST_F(Linked, AddingListenersStopsAtTheFirstFailure) {
  AddPanel("b");
  AddPanel("a");
  editor.calls.FailOnce("RuntimeBackend::AddListener", 2);
  EXPECT_EQ(editor.plugins.Notify("AI CSXS PlugPlug Setup Complete"), 0x21657272);
  ASSERT_EQ(editor.runtime.listeners.size(), 1u);
  EXPECT_EQ(editor.runtime.listeners[0].type, "a#kPanelReady");
}

TEST_F(Linked, DialogWithoutAControllerGetsOnlyTheTheme) {
  const auto& dialog = AddPanel<aif::DialogObserver, aif::DialogContena>("dialog");
  editor.plugins.Notify("AI CSXS PlugPlug Setup Complete");
  editor.runtime.Fire("dialog#kPanelReady", nullptr);
  editor.runtime.Fire("dialog#kOKButtonClick", nullptr);
  ASSERT_EQ(editor.runtime.received.size(), 1u);
  EXPECT_EQ(editor.runtime.received[0].type, "dialog#kUpdateTheme");
  EXPECT_TRUE(dialog.GetView()->IsReady());
}

TEST_F(Linked, AskingADocumentForItsPathMakesItCurrent) {
  EXPECT_EQ(aif::Document::GetCurrent(), nullptr);
  const standin::Document& saved = editor.documents.Open("C:\\図.doc");
  const aif::Document first(aif::Document::GetCurrent());
  editor.documents.Open();
  EXPECT_TRUE(aif::Document().GetFilePath().IsEmpty());

  EXPECT_EQ(first.GetFilePath().GetFullText().ToUtf8(), "C:\\図.doc");
  EXPECT_EQ(editor.documents.current, &saved);
  first.Activate();
  EXPECT_EQ(editor.calls.Count("AIDocumentListSuite::MakeCurrent"), 1);
  EXPECT_EQ(editor.calls.Count("AIDocumentSuite::Sync"), 1);
}

TEST_F(Linked, FirstFilterIsMadeInOnePieceAndALaterOneReplacesTheLastCharacter) {
  const ai::UnicodeString description("d");
  const ai::UnicodeString pattern("p");
  ai::UnicodeString list;
  editor.calls.made.clear();
  aif::FileChooser::AppendFilter(list, description, pattern);
  EXPECT_EQ(editor.calls.Count("AIUnicodeStringSuite::Make"), 1);
  aif::FileChooser::AppendNulls(list, 1);
  EXPECT_EQ(list.ToUtf8(), "d\0p\0\0\0"s);

  list = ai::UnicodeString("日本");
  aif::FileChooser::AppendFilter(list, description, pattern);
  EXPECT_EQ(list.ToUtf8(), "日d\0p\0\0"s);
}

}  // namespace

const ImportSuite* const gImportSuites = kImports;
Plugin* AllocatePlugin(PluginRef ref) { return new BarePlugin(ref); }
void RestorePluginClass(Plugin* plugin) {
  RestoreDispatchTable<BarePlugin>(plugin).DropListeners();
}
