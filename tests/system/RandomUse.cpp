// Both plug-ins under random sequences of everything that a user, a panel and the host may do. A
// case's number is its seed: replay one with --gtest_filter='*/17'.
#include <random>

#include "platform/Utf.h"
#include "platform/suites/NotifierSuite.h"
#include "tests/system/World.h"

namespace {

using standin::Art;

constexpr int kSteps = 300;

class RandomUse : public World, public testing::TestWithParam<uint32_t> {
 public:
  // Now and then a single seed places no comment, so this is asked of the run and not of a replay.
  static void TearDownTestSuite() {
    if (testing::UnitTest::GetInstance()->test_to_run_count() == 1) return;
    EXPECT_GT(rowsChecked, 0) << "the run never got as far as a comment";
  }

 protected:
  // Notifications are held back within a step, because the rebuild they cause would mend a list
  // that has fallen out of step before we could look at it.
  void Step() {
    const MutedTrace muted;
    editor.documents.holdNotifications = true;
    const bool edits = OneIn(4);
    if (edits) EditDocuments();
    const std::string ownArt = DescribeOwnArt();

    if (!edits) {
      OneIn(12) ? ChangeLifecycle() : UsePlugins();
      if (OneIn(2)) CheckRows();
    }
    WithOccasionalFailure([this] {
      editor.documents.holdNotifications = false;
      editor.documents.Settle();
    });

    if (DescribeOwnArt() != ownArt) problems.emplace_back("the user's own art was changed");
    if (editor.plugins.IsInContext()) problems.emplace_back("a context was not left");
  }

  // Kept until the trace is no longer muted, which would swallow a failure's text too.
  Texts problems;
  int exporterStarts = 0;
  int exporterAcquisitions = 0;
  static inline int rowsChecked = 0;

  void Start(standin::LoadedPlugin& plugin) {
    if (&plugin == &exporter && !plugin.globals) {
      ++exporterStarts;
      ++exporterAcquisitions;
    }
    plugin.Startup();
  }

 private:
  int Below(size_t limit) { return static_cast<int>(random() % limit); }
  bool OneIn(size_t chances) { return Below(chances) == 0; }
  template <class List>
  auto AnyOf(const List& list) {
    return *std::next(std::begin(list), Below(std::size(list)));
  }
  Point AnyPoint() { return {static_cast<double>(Below(600)), static_cast<double>(Below(300))}; }

  // Whole, cut short, with one byte changed, or null.
  const char* MaybeMangled(std::string data) {
    if (OneIn(4)) data[static_cast<size_t>(Below(data.size()))] = static_cast<char>(Below(256));
    if (OneIn(6)) data.resize(static_cast<size_t>(Below(data.size())));
    eventData = std::move(data);
    return OneIn(20) ? nullptr : eventData.c_str();
  }

  // An event that the runtime loses puts the panel out of step beyond our reach, so that one call
  // is spared.
  template <class Action>
  void WithOccasionalFailure(Action action) {
    if (OneIn(4)) {
      editor.calls.FailWhen([n = Below(60)](const standin::Call& call) mutable {
        return call.kind == standin::CallKind::kFallible && !call.name.ends_with("Dispatch") &&
               n-- == 0;
      });
    }
    action();
    editor.calls.FailNone();
  }

  void EditDocuments() {
    standin::Documents& documents = editor.documents;
    eventsBeforeEdit = editor.runtime.received.size();
    if (!documents.current || OneIn(25)) return void(OpenDocument());

    standin::Document& document = *documents.current;
    const std::vector<size_t> frames = document.GetArt(Art::Type::kTextFrame);
    const std::vector<size_t> layers = document.GetLayers();
    const int choice = Below(20);
    if (choice == 0) documents.Close();
    if (choice == 1) documents.Reopen();
    if (choice == 2) documents.SwitchTo(documents.open.front());
    if (choice == 3) document.isolated = !document.isolated;
    if (choice == 4 && !layers.empty()) documents.DeleteLayer(AnyOf(layers));
    if (choice == 5 && !layers.empty()) document.layers[AnyOf(layers)].editable = OneIn(2);
    if (choice == 6 || choice == 7) documents.Undo();
    if (choice < 8 || frames.empty()) return;
    if (choice < 10) return documents.DeleteArt(AnyOf(frames));
    if (choice < 12) return documents.Select({AnyOf(frames), AnyOf(frames)});
    documents.Type(AnyOf(frames), "<メモ&" + std::to_string(random()));
  }

  void UsePlugins() {
    const std::string row = "<item>" + std::to_string(Below(8) - 1) + "</item><colorid>" +
                            std::to_string(Below(6)) + "</colorid>";
    const std::function<void()> actions[] = {
        [&] { editor.tools.Click(AnyPoint()); },
        [&] {
          editor.tools.Drag(AnyPoint(), {900, 900});
        },
        [&] { OneIn(2) ? editor.tools.DragTo(AnyPoint()) : editor.tools.Release(AnyPoint()); },
        [&] { OneIn(2) ? editor.tools.Select() : editor.tools.Deselect(); },
        [&] { OneIn(2) ? editor.tools.Tick() : void(editor.tools.Move(AnyPoint())); },
        [&] { UpdateAndChoose(OneIn(2) ? kPanelItem : kExportItem); },
        [&] { panel.Send(OneIn(2) ? "ItemSelect" : "ColorChanged", MaybeMangled(row)); },
        [&] {
          panel.Send("HideAllClicked",
                     MaybeMangled(OneIn(4) ? "<hide>true</hide>" : "<hide>false</hide>"));
        },
        [&] {
          const auto names = {"kPanelReady", "kOKButtonClick", "kOKButtonClick",
                              "kCancelButtonClick", "kRemovedFromStage"};
          const char* name = AnyOf(names);
          dialog.Send(name, MaybeMangled("<kQvExportXMLFileChk>true</kQvExportXMLFileChk>"
                                         "<encodeType>1</encodeType>"));
        },
    };
    WithOccasionalFailure(AnyOf(actions));
  }

  void ChangeLifecycle() {
    standin::LoadedPlugin& plugin = OneIn(2) ? comments : exporter;
    const int choice = Below(12);
    if (choice == 0) {
      plugin.Shutdown();
      // The panel does not outlive its plug-in.
      if (&plugin == &comments) editor.runtime.received.clear();
    } else if (choice == 1) {
      plugin.Unload();
      // It acquires its suites once more, for the reload or for the shutdown.
      exporterAcquisitions += &plugin == &exporter;
    } else if (choice == 2) {
      editor.plugins.Notify(AnyOf(std::array{kApplicationStartedNotifier, kPlugPlugSetupNotifier,
                                             kApplicationShutdownNotifier, kBrightnessNotifier}));
    } else if (choice < 7) {
      plugin.Reload();
    } else {
      Start(plugin);
      if (!OneIn(4)) editor.plugins.AnnounceStarted();
    }
  }

  // Whether the panel was refilled after the user's last edit, so that its labels are up to date.
  bool LabelsAreFresh() const {
    const auto& events = editor.runtime.received;
    for (size_t i = eventsBeforeEdit; i < events.size(); ++i) {
      if (events[i].type.ends_with("ClearQvRiZivozid")) return true;
    }
    return false;
  }

  // Sends an event from the panel, and tells whether anything came back.
  bool IsAnswered(const std::function<void()>& send) {
    const size_t before = editor.runtime.received.size();
    send();
    return editor.runtime.received.size() > before;
  }

  // Chooses each row and one more. The list has to know exactly the rows, and select their art.
  void CheckRows() {
    standin::Document* document = editor.documents.current;
    const std::optional<size_t> layer =
        document ? document->FindLayer(kCommentLayer) : std::nullopt;
    if (!layer || !document->layers[*layer].visible) return;
    if (!IsAnswered([this] { panel.Send("PanelReady", nullptr); })) return;

    const Texts rows = panel.GetRows();
    const bool fresh = LabelsAreFresh();
    for (size_t n = 0; n <= rows.size(); ++n) {
      const bool listed = IsAnswered([&] { panel.SelectRow(static_cast<int>(n)); });
      if (listed != (n < rows.size())) problems.emplace_back("list and panel differ in length");
      if (!listed || n == rows.size() || !fresh) continue;

      Texts labels;
      for (const size_t index : document->GetSelection()) {
        const Art& art = document->art[index];
        if (art.type == Art::Type::kTextFrame) labels.push_back(Utf16ToUtf8(art.text));
      }
      if (labels != Texts{rows[n]}) problems.push_back("row " + rows[n] + " selects other art");
      ++rowsChecked;
    }
  }

  std::mt19937 random{GetParam()};
  std::string eventData;
  size_t eventsBeforeEdit = 0;
};

TEST_P(RandomUse, HarmsNothing) {
  std::fprintf(stderr, "seed %u\n", GetParam());
  OpenDocument();
  Start(comments);
  Start(exporter);
  editor.plugins.AnnounceStarted();
  for (int step = 0; step < kSteps; ++step) {
    Step();
    ASSERT_THAT(problems, IsEmpty()) << "at step " << step;
  }
  EXPECT_EQ(editor.plugins.ShutDownAll(), 0);
  EXPECT_EQ(comments.locks, 0);
  ExpectSoundEnd({{"access lock", exporterStarts}, {"AI File Path Suite", exporterAcquisitions}});
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomUse, testing::Range(0u, 100u));

}  // namespace
