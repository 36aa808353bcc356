// The two plug-ins in one editor.
#include "tests/system/World.h"

namespace {

// Every suite that we call. The stand-in serves them under our own constants, and so cannot tell
// a wrong name or version.
constexpr const char* kCalledSuites[] = {
    "AI Action Manager Suite/5",
    "AI Art Suite/20",
    "AI CSXS Extension Suite/4",
    "AI Context Suite/9",
    "AI Cursor Snap Suite/16",
    "AI Dictionary Suite/9",
    "AI Document List Suite/10",
    "AI Document Suite/16",
    "AI Document View Suite/13",
    "AI File Path Suite/6",
    "AI Folders Suite/5",
    "AI Font Suite/6",
    "AI Hit Test Suite/7",
    "AI Isolation Mode/6",
    "AI Layer Suite/13",
    "AI Matching Art Suite/7",
    "AI MdMemory Suite/3",
    "AI Menu Suite/11",
    "AI Notifier Suite/4",
    "AI Path Style Suite/13",
    "AI Path Suite/12",
    "AI Preference Suite/7",
    "AI String Format Utils Suite/3",
    "AI Text Frame Suite/4",
    "AI Timer Suite/5",
    "AI Tool Suite/17",
    "AI Undo Suite/8",
    "AI Unicode String Suite/8",
    "AI User Interface Theme Suite/2",
    "AI User Suite/15",
    "ATE CharFeatures Suite/102",
    "ATE Font Suite/1",
    "ATE Story Suite/1",
    "ATE TextRange Suite/1",
    "QUORVANE Dalvora Suite/2",
    "QUORVANE Repolis Suite/1",
    "SP Access Suite/3",
    "SP Plug-ins Suite/6",
};

// Whether the comment plug-in starts first, and whether it shuts down first.
class Together : public World, public testing::TestWithParam<std::tuple<bool, bool>> {
 protected:
  // Adds one comment through the tool and then picks it in the panel. It counts as working only if
  // the panel gained exactly one row and picking that row selected something in the document.
  bool CommentsWork() {
    const size_t rows = panel.GetRows().size();
    // The distance grows with the row count, 500 for the first comment and 1000 for the second, so
    // a repeated call does not click where an earlier one did.
    editor.tools.Click({500 * static_cast<double>(rows + 1), 0});
    // Emptied first, so that a selection left by the click cannot pass for the work of SelectRow.
    editor.documents.Select({});
    // Rows count from zero, so the old row count is the index of the row just added.
    panel.SelectRow(static_cast<int>(rows));
    return panel.GetRows().size() == rows + 1 && !editor.documents.current->GetSelection().empty();
  }

  bool ExportWorks() {
    const size_t exports = editor.siblings.exports.size();
    // Drops events from earlier steps, so that the single event counted below belongs to this
    // press.
    dialog.TakeEvents();
    dialog.PressOK({"kQvExportCSVFileChk"});
    return editor.siblings.exports.size() == exports + 1 && dialog.TakeEvents().size() == 1;
  }
};

TEST_P(Together, ShareOneMenuGroupAndOutliveEachOther) {
  const auto [commentsStartFirst, commentsStopFirst] = GetParam();
  OpenDocument();
  ASSERT_EQ((commentsStartFirst ? comments : exporter).Startup(), 0);
  ASSERT_EQ((commentsStartFirst ? exporter : comments).Startup(), 0);
  ASSERT_EQ(editor.plugins.AnnounceStarted(), 0);

  EXPECT_THAT(editor.menus.GetCommands(),
              UnorderedElementsAre("QUOR-VANE GROUP > Quorvane パネル > コメント",
                                   "QUOR-VANE GROUP > Quorvane > Quorvane エクスポート..."));
  EXPECT_EQ(editor.menus["Quorvane"].group, editor.menus["Quorvane パネル"].group);
  UpdateAndChoose(kPanelItem);
  UpdateAndChoose(kExportItem);
  EXPECT_TRUE(panel.IsOpen() && dialog.IsOpen());
  EXPECT_TRUE(CommentsWork());
  EXPECT_TRUE(ExportWorks());
  // Checked after both plug-ins have done their work, since a suite may be acquired only on use.
  // Further suites are allowed, but a missing one fails.
  EXPECT_THAT(editor.acquisitions, testing::IsSupersetOf(kCalledSuites));

  EXPECT_EQ((commentsStopFirst ? comments : exporter).Shutdown(), 0);
  EXPECT_EQ(editor.runtime.listeners.size(), 4u);
  EXPECT_TRUE(editor.runtime.IsHeldByPlugin());
  // The plug-in that stopped must do nothing while the other carries on: with commentsStopFirst
  // true, CommentsWork has to return false and ExportWorks true.
  EXPECT_EQ(CommentsWork(), !commentsStopFirst);
  EXPECT_EQ(ExportWorks(), commentsStopFirst);

  EXPECT_EQ(editor.plugins.ShutDownAll(), 0);
  // These are upper limits, so leaving nothing outstanding passes too.
  ExpectSoundEnd({{"access lock", 1}, {"AI File Path Suite", 1}});
}

// Two booleans give four runs, one for each pairing of start order and stop order.
INSTANTIATE_TEST_SUITE_P(InEveryOrder, Together,
                         testing::Combine(testing::Bool(), testing::Bool()));

}  // namespace
