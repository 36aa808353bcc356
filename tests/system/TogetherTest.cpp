// The two plug-ins in one editor.
#include "tests/system/World.h"

namespace {

// Whether the comment plug-in starts first, and whether it shuts down first.
class Together : public World, public testing::TestWithParam<std::tuple<bool, bool>> {
 protected:
  bool CommentsWork() {
    const size_t rows = panel.GetRows().size();
    editor.tools.Click({500 * static_cast<double>(rows + 1), 0});
    editor.documents.Select({});
    panel.SelectRow(static_cast<int>(rows));
    return panel.GetRows().size() == rows + 1 && !editor.documents.current->GetSelection().empty();
  }

  bool ExportWorks() {
    const size_t exports = editor.siblings.exports.size();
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

  EXPECT_EQ((commentsStopFirst ? comments : exporter).Shutdown(), 0);
  EXPECT_EQ(editor.runtime.listeners.size(), 4u);
  EXPECT_TRUE(editor.runtime.IsHeldByPlugin());
  EXPECT_EQ(CommentsWork(), !commentsStopFirst);
  EXPECT_EQ(ExportWorks(), commentsStopFirst);

  EXPECT_EQ(editor.plugins.ShutDownAll(), 0);
  ExpectSoundEnd({{"access lock", 1}, {"AI File Path Suite", 1}});
}

INSTANTIATE_TEST_SUITE_P(InEveryOrder, Together,
                         testing::Combine(testing::Bool(), testing::Bool()));

}  // namespace
