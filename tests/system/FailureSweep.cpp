// Runs a whole life of both plug-ins with the first host call failing, then the second, and so on.
#include <algorithm>

#include "tests/system/World.h"

namespace {

constexpr uint32_t kChosenFlags = 0x1120000;

class Life : public World {
 public:
  Life() {
    commentLayer = annotated.AddLayer(kCommentLayer);
    const size_t frame = annotated.AddText(commentLayer, {1000, 50, 1100, 0}, "Saved");
    annotated.art[frame].dictionary = {{"kQVRIZivozid_IDStr", "id\n"}};
    annotated.layers[commentLayer].visible = false;
    annotated.layers[commentLayer].editable = false;
    ownArt = DescribeOwnArt();
  }

  void Run() {
    const MutedTrace muted;
    StartAndReload();
    PlayComments();
    PlayExport();
    editor.plugins.ShutDownAll();
  }

  void Check(bool laterCallsFailed) {
    ExpectSoundEnd(GetExcused(laterCallsFailed));
    EXPECT_EQ(DescribeOwnArt(), ownArt);
    for (const auto& request : editor.siblings.exports) EXPECT_EQ(request.flags, kChosenFlags);

    if (!laterCallsFailed && !Failed("Visible") && !Failed("Editable")) {
      EXPECT_FALSE(annotated.layers[commentLayer].visible);
      EXPECT_FALSE(annotated.layers[commentLayer].editable);
    }
  }

  standin::Document& annotated = OpenDocument();
  standin::Document& fresh = OpenDocument();

 private:
  // The reload comes early so that, when every call fails from some point in the roads on, the
  // plug-ins still have their suites and no excuse for leaving anything behind.
  void StartAndReload() {
    comments.Startup();
    exporter.Startup();
    editor.plugins.AnnounceStarted();
    for (standin::LoadedPlugin* plugin : {&comments, &exporter}) {
      plugin->Unload();
      panel.Send("PanelReady", nullptr);
      dialog.Send("kPanelReady");
      reloadFailed |= plugin->Reload() != kNoErr;
    }
  }

  void PlayComments() {
    UpdateAndChoose(kPanelItem);
    panel.Send("PanelReady", nullptr);
    editor.tools.Select();
    editor.tools.Move({5, 5});
    editor.tools.Drag({500, 500}, {600, 400});
    editor.tools.Click({550, 450});
    panel.SelectRow(0);
    panel.ChangeColor(0, 2);
    panel.SelectRow(-1);
    panel.HideAll(true);
    fresh.isolated = true;
    editor.tools.Click({700, 700});

    editor.documents.SwitchTo(annotated);
    editor.tools.Click({50, 50});

    // Without a document the insertion point cannot be reset, which starts the timer.
    editor.documents.current = nullptr;
    editor.tools.Deselect();
    editor.tools.Tick();
    editor.documents.SwitchTo(fresh);
    editor.tools.Tick();
  }

  void PlayExport() {
    UpdateAndChoose(kExportItem);
    dialog.Send("kPanelReady");
    dialog.PressOK({"kQvExportCSVFileChk", "kQvExportPDFFileChk", "kQvExportArcZipChk"});
    dialog.Send("kCancelButtonClick");
  }

  bool Failed(std::string_view ending) const {
    return std::any_of(editor.calls.failed.begin(), editor.calls.failed.end(),
                       [=](std::string_view call) { return call.ends_with(ending); });
  }

  std::map<std::string, int> GetExcused(bool laterCallsFailed) {
    // The export plug-in keeps its lock, and one path suite reference each time it acquires its
    // suites: at start-up, at the reload and, if that failed, at shutdown.
    std::map<std::string, int> excused{{"access lock", 1},
                                       {"AI File Path Suite", 2 + reloadFailed}};
    // The release of a suite table stops at its first error.
    if (Failed("Basic::Release")) {
      for (const std::string& entry : editor.acquisitions)
        ++excused[entry.substr(0, entry.find('/'))];
    }
    if (Failed("RemoveListener")) excused["listener"] = laterCallsFailed ? 8 : 4;
    // The export plug-in needs to acquire a suite to dispose of it.
    if (Failed("Basic::Acquire")) excused["cursor manager"] = 1;
    // Plug-ins that never get their suites back cannot return what they took at start-up.
    if (reloadFailed && laterCallsFailed) {
      excused["access lock"] = excused["cursor manager"] = excused["path"] = 2;
    }
    return excused;
  }

  size_t commentLayer;
  std::string ownArt;
  bool reloadFailed = false;
};

TEST(FailureSweep, LifeWithoutFailureGoesDownEveryRoad) {
  Life life;
  life.Run();
  life.Check(false);
  EXPECT_EQ(life.fresh.GetArt(standin::Art::Type::kTextFrame).size(), 2u);
  EXPECT_EQ(life.annotated.GetArt(standin::Art::Type::kTextFrame).size(), 3u);
  EXPECT_FALSE(life.editor.tools.timers.at(0).active);
  EXPECT_EQ(life.editor.siblings.exports.size(), 1u);
  EXPECT_EQ(life.editor.screen.alerts.size(), 2u);
}

void Sweep(bool andLater) {
  for (int n = 1; !testing::Test::HasFailure(); ++n) {
    // On standard error, where it stands before any sanitizer report.
    std::fprintf(stderr, "failing call %d\n", n);
    Life life;
    life.editor.calls.FailNth(n, andLater);
    life.Run();
    if (life.editor.calls.failed.empty()) {
      EXPECT_GT(n, 1000) << "the sweep ended too early";
      return;
    }
    SCOPED_TRACE(testing::Message() << "call " << n << ", " << life.editor.calls.failed.front());
    life.Check(andLater);
  }
}

TEST(FailureSweep, OneCallFails) { Sweep(false); }
TEST(FailureSweep, EveryCallFailsFromOneOn) { Sweep(true); }

}  // namespace
