// What the comment tool's gestures do to the document and the panel.
#include <regex>

#include "tests/mk_comment/CommentTest.h"

namespace {

// What a failed mouse release returns, whatever the cause: an injected error and a missing suite
// both end up as this value. A failed press, in contrast, returns the underlying error, such as
// kNotFoundErr.
constexpr HostErr kMouseUpFailed = 0x4544544D;

using CommentTool = CommentTest;

// As left, top, right, bottom.
std::vector<double> BoundsOf(const Art& path) {
  // The y axis points up, so top is the larger value: {10, 80, 50, 20} is 40 wide and 60 high.
  const auto [left, top, right, bottom] = path.GetBounds();
  return {left, top, right, bottom};
}

TEST_F(CommentTool, ClickPlacesADefaultBoxAndOpensItsText) {
  StartWithList();
  // The point snaps to the nearest tens, (103, 198) to (100, 200), and becomes the top left corner
  // of a default box of 120 by 50. This gives the anchors below, from the bottom left
  // counterclockwise.
  EXPECT_EQ(mouse.Click({103, 198}), 0);

  ASSERT_EQ(Frames().size(), 1u);
  const size_t frame = Frames()[0];
  const Art& text = document.art[frame];
  EXPECT_EQ(text.text, u"＜新規コメント＞");
  EXPECT_EQ(text.font, "ArialMT");
  EXPECT_EQ(text.fontSize, 10);
  EXPECT_EQ(document.textFocus, frame);
  EXPECT_EQ(ColorIdOf(frame), 1);
  const std::string id = std::get<std::string>(text.dictionary.at(kIdKey));
  // The identifier is the time of creation as text, its day padded with a blank and a line break
  // at its end. FormatCommentId in LinkedTest.cpp has an exact example.
  EXPECT_TRUE(std::regex_match(id, std::regex(R"(\w{3} \w{3} [ 1-3]\d \d\d:\d\d:\d\d \d{4}\n)")));

  const Art& box = BoxOf(frame);
  std::vector<double> anchors;
  for (const auto& [anchor, in, out, corner] : box.segments) {
    anchors.insert(anchors.end(), {anchor.x, anchor.y});
    // Both handles lie on their anchor, which makes the sides straight.
    EXPECT_TRUE(corner && in.x == anchor.x && in.y == anchor.y && out.x == in.x && out.y == in.y);
  }
  EXPECT_THAT(anchors, ElementsAre(100, 150, 220, 150, 220, 200, 100, 200));
  EXPECT_TRUE(box.closed && box.flag);
  const PathStyle& style = box.GetStyle();
  EXPECT_TRUE(style.filled && style.stroked);
  EXPECT_THAT(style.fillColor, IsRgb(255, 245, 113));
  // The stroke has half of each fill component: 255, 245 and 113 become 127.5, 122.5 and 56.5.
  EXPECT_THAT(style.strokeColor, IsRgb(127.5, 122.5, 56.5));
  EXPECT_EQ(style.strokeWidth, 2);

  const standin::Layer& layer = document.layers[text.layer];
  EXPECT_EQ(layer.title, kLayerTitle);
  EXPECT_TRUE(layer.firstFlag && layer.secondFlag);
  EXPECT_EQ(box.layer, text.layer);

  // The new row is announced at once. Then the list is rebuilt, which clears the panel and sends
  // the row again, and at last the row is chosen.
  EXPECT_THAT(panel.TakeEvents(), ElementsAre(Added("＜新規コメント＞"), kClear,
                                              Added("＜新規コメント＞"), Chosen(0, id, 1)));
  // A single undo has to take back the whole box, and the panel's row with it.
  editor.documents.Undo();
  EXPECT_THAT(Paths(), IsEmpty());
  EXPECT_THAT(panel.GetRows(), IsEmpty());
}

TEST_F(CommentTool, DragInAnyDirectionSpansTheSnappedPoints) {
  const struct {
    // The first four cases draw the same rectangle along both diagonals, each way. In the fifth,
    // 19 and 21 both snap to 20, and the flat box is kept. In the sixth both ends snap to x = 10,
    // and the default size of 120 by 50 is used from the starting point, whatever the y of the
    // end.
    Point from;
    Point to;
    std::vector<double> bounds;
  } cases[] = {
      {{11, 19}, {52, 81}, {10, 80, 50, 20}}, {{52, 81}, {11, 19}, {10, 80, 50, 20}},
      {{11, 81}, {52, 19}, {10, 80, 50, 20}}, {{52, 19}, {11, 81}, {10, 80, 50, 20}},
      {{11, 19}, {52, 21}, {10, 20, 50, 20}}, {{11, 19}, {12, 500}, {10, 20, 130, -30}},
  };
  StartWithList();
  size_t boxes = 0;
  for (const auto& [from, to, bounds] : cases) {
    EXPECT_EQ(mouse.Drag(from, to), 0);
    // Exactly one more path for each drag also shows that the preview outline is gone after the
    // release.
    ASSERT_EQ(Paths().size(), ++boxes);
    EXPECT_EQ(BoundsOf(BoxOf(Frames().back())), bounds);
  }
  // The layer that was there and one comment layer, which all six boxes share.
  EXPECT_EQ(document.GetLayers().size(), 2u);
}

TEST_F(CommentTool, DragShowsOneOutlineAtATime) {
  StartWithList();
  EXPECT_EQ(mouse.Move({1, 1}), 0);
  EXPECT_EQ(editor.screen.cursor, 17060);
  mouse.Press({0, 0});
  EXPECT_EQ(mouse.DragTo({22, 22}), 0);
  EXPECT_EQ(mouse.DragTo({41, -33}), 0);
  EXPECT_EQ(mouse.lastSnapControl, "ATFGPLM v i o");

  // Two drag steps have passed and one path exists, so the second outline has replaced the first.
  // It ends at (41, -33) snapped to (40, -30).
  ASSERT_EQ(Paths().size(), 1u);
  const Art& preview = document.art[Paths()[0]];
  EXPECT_THAT(BoundsOf(preview), ElementsAre(0, 0, 40, -30));
  const PathStyle& style = preview.GetStyle();
  EXPECT_TRUE(!style.filled && style.stroked);
  EXPECT_THAT(style.fillColor, IsRgb(255, 255, 255));
  EXPECT_EQ(style.strokeColor.kind, 1);
  EXPECT_THAT(style.strokeColor.components, ElementsAre(0, 0, 0, 1));
  EXPECT_EQ(style.strokeWidth, 1);
  EXPECT_EQ(style.dashCount, 0);

  mouse.Release({41, -33});
  EXPECT_EQ(mouse.lastSnapControl, "ATFGP v i o");
}

TEST_F(CommentTool, FailedSnapKeepsTheRawPointButAMissingSuiteIsAnError) {
  StartWithList();
  editor.calls.FailOnce("AICursorSnapSuite::TrackEnd");
  EXPECT_EQ(mouse.Drag({1, 1}, {33, 44}), 0);
  // The start was snapped from (1, 1) to (0, 0), so the one failure hit the end point, which stays
  // at (33, 44) instead of going to (30, 40).
  EXPECT_THAT(BoundsOf(BoxOf(Frames().at(0))), ElementsAre(0, 44, 33, 0));

  editor.withheld = {"AI Document View Suite"};
  const std::string report = ErrorOutputOf([&] {
    EXPECT_EQ(mouse.Press({500, 500}), kNotFoundErr);
    EXPECT_EQ(mouse.Release({500, 500}), kMouseUpFailed);
  });
  EXPECT_THAT(report, HasSubstr("common/legacy/aipfc/IAIDocumentView"));
  // The failed press and release have added nothing to the box of the first drag.
  EXPECT_EQ(Frames().size(), 1u);
}

TEST_F(CommentTool, ClickOnACommentOpensItEvenBeforeThereIsAList) {
  const size_t first = AddSavedComment("a");
  const size_t second = AddSavedComment("b", 2);
  // Marks the first comment beforehand, so that the selection check below also shows that the
  // click clears it.
  document.art[first].attributes = 9;
  Start();

  // The second saved comment covers x from 1200 to 1300 and y from 0 to 50, so this point lies
  // inside it.
  EXPECT_EQ(mouse.Click({1250, 25}), 0);
  EXPECT_EQ(document.textFocus, second);
  EXPECT_THAT(document.GetSelection(), ElementsAre(second));
  EXPECT_EQ(Paths().size(), 2u);
  // Both comments have the same identifier, so item 1 and colour 2 are what tell them apart. Only
  // the last event is compared, because the list is first built by this click.
  EXPECT_EQ(panel.TakeEvents().back(), Chosen(1, "id\n", 2));
}

TEST_F(CommentTool, ClickOnOtherArtPlacesABoxAfterTheSavedOnes) {
  AddSavedComment("a");
  const size_t own = document.AddRectangle(0, {0, 50, 50, 0});
  document.art[own].attributes = 9;
  // This rectangle lies on the comment layer but is no comment, so a click on it must place a new
  // box like a click on the user's own art.
  document.AddRectangle(CommentLayerIndex(), {300, 50, 350, 0});
  Start();
  // With notifications held back no rebuild can mend the list, so the rows below show what the
  // clicks themselves put into it.
  editor.documents.holdNotifications = true;

  EXPECT_EQ(mouse.Click({20, 20}), 0);
  EXPECT_THAT(document.GetSelection(), ElementsAre(Frames().at(1)));
  EXPECT_EQ(mouse.Click({320, 20}), 0);
  EXPECT_THAT(panel.GetRows(), ElementsAre("a", "＜新規コメント＞", "＜新規コメント＞"));
  panel.SelectRow(1);
  EXPECT_THAT(document.GetSelection(), Contains(Frames().at(1)));
}

// Checks lifetimes by the order of calls. The hit test's result must not be released while its art
// is still needed, and the snap suite is released last in each handler.
TEST_F(CommentTool, SnapSuiteIsHeldToTheHandlersEndAndTheHitWhileItsArtIsUsed) {
  AddSavedComment("a");
  document.AddRectangle(0, {0, 50, 50, 0});
  StartWithList();
  editor.documents.holdNotifications = true;
  const auto order = [this] {
    const std::set<std::string_view> watched{"Basic::Release", "AIHitTestSuite::Release",
                                             "AIArtSuite::GetLayer", "AIArtSuite::Create",
                                             "AIDocumentSuite::SetTextFocus"};
    // Keeps the watched calls and empties the record, so each use covers what happened since the
    // one before. Its result is thrown away after a press, which is not under test.
    std::erase_if(editor.calls.made, [&](auto call) { return !watched.contains(call); });
    return std::exchange(editor.calls.made, {});
  };
  // The first suite to be released is the view's, and the second the snap suite.
  const char* release = "Basic::Release";

  mouse.Press({20, 20});
  order();
  mouse.DragTo({40, 40});
  EXPECT_THAT(order(), ElementsAre(release, "AIArtSuite::Create", release));
  mouse.Release({20, 20});
  // The hit is the user's own art. Its layer is all that is needed, so the hit is released before
  // the new box is created.
  EXPECT_THAT(order(), ElementsAre(release, "AIArtSuite::GetLayer", "AIHitTestSuite::Release",
                                   "AIArtSuite::Create", "AIDocumentSuite::SetTextFocus", release));

  mouse.Press({1050, 20});
  order();
  mouse.Release({1050, 20});
  // Here the hit is the comment itself, so it must be held until its text has received the focus.
  EXPECT_THAT(order(), ElementsAre(release, "AIArtSuite::GetLayer", "AIDocumentSuite::SetTextFocus",
                                   "AIHitTestSuite::Release", release));
}

TEST_F(CommentTool, IsolationModeShowsAMessageAndLeavesNoTrace) {
  StartWithList();
  document.isolated = true;
  // The refusal counts as handled: the handler returns 0 and shows an alert, before a comment
  // layer is made or an event is sent.
  EXPECT_EQ(mouse.Drag({0, 0}, {50, 50}), 0);

  EXPECT_THAT(editor.screen.alerts,
              ElementsAre(standin::Screen::Alert{5, "編集モードではコメントを作成できません。"}));
  EXPECT_THAT(Paths(), IsEmpty());
  EXPECT_EQ(document.GetLayers().size(), 1u);
  EXPECT_THAT(panel.TakeEvents(), IsEmpty());

  // Choosing the tool ends isolation mode, so that comments can be placed again.
  EXPECT_EQ(mouse.Select(), 0);
  EXPECT_FALSE(document.isolated);
}

TEST_F(CommentTool, LockedAndHiddenLayerIsSoAgainAfterSuccessAndFailure) {
  // The first CommentLayer() call adds the layer and later ones find it by its title, so the
  // plug-in meets a layer that is locked and hidden already.
  CommentLayer().editable = false;
  CommentLayer().visible = false;
  StartWithList();

  EXPECT_EQ(mouse.Click({0, 0}), 0);
  EXPECT_EQ(document.art[Frames().at(0)].layer, CommentLayerIndex());
  EXPECT_FALSE(CommentLayer().editable || CommentLayer().visible);

  // The calls fail at different stages, while the layer's state is being read or when the text is
  // to receive the focus. The layer must end up locked and hidden in each case.
  for (const char* call :
       {"AIDocumentSuite::SetTextFocus", "AILayerSuite::GetEditable", "AILayerSuite::GetVisible"}) {
    editor.calls.FailOnce(call);
    EXPECT_EQ(mouse.Click({500, 0}), kMouseUpFailed) << call;
    EXPECT_FALSE(CommentLayer().editable || CommentLayer().visible) << call;
  }
}

TEST_F(CommentTool, BoxWithoutIdentifierIsNeitherAnnouncedNorListed) {
  StartWithList();
  editor.documents.holdNotifications = true;
  double x = 0;
  for (const char* call :
       {"AIArtSuite::Create", "AIFontSuite::Find", "AIDictionarySuite::SetString"}) {
    // Steps of 200 keep the default boxes, 120 wide, apart, so that no click hits the remains of
    // an earlier one.
    editor.calls.FailOnce(call);
    EXPECT_EQ(mouse.Click({x += 200, 0}), kMouseUpFailed) << call;
  }
  panel.SelectRow(0);
  EXPECT_THAT(panel.TakeEvents(), IsEmpty());
  // One of the three failed clicks left no text frame and two did. Lacking an identifier, those
  // two are not in the list, so the row chosen above gets no answer.
  EXPECT_EQ(Frames().size(), 2u);

  // Past the identifier it is a comment, if a colourless one.
  editor.calls.FailOnce("AITextFrameSuite::GetPath");
  EXPECT_EQ(mouse.Click({0, 500}), 0);
  EXPECT_EQ(panel.GetRows().size(), 1u);
}

TEST_F(CommentTool, InsertionArtOfAnotherDocumentIsForgotten) {
  AddSavedComment("a");
  standin::Document& other = editor.documents.Open();
  other.AddLayer(kLayerTitle);
  editor.documents.SwitchTo(document);
  StartWithList();
  // No insertion art can be found in the other document from here on. The click has to do without
  // any, and must not fall back on what was remembered from the first document.
  editor.calls.FailEvery("AIArtSuite::GetFirstOfLayer");
  editor.documents.SwitchTo(other);

  EXPECT_EQ(mouse.Click({0, 0}), 0);
  EXPECT_EQ(other.GetArt(Art::Type::kTextFrame).size(), 1u);
}

TEST_F(CommentTool, InsertionArtOfAnEarlierRunIsForgotten) {
  AddSavedComment("a");
  StartWithList();
  plugin.Shutdown();
  // The document is reopened between two runs of the same plug-in, so art remembered from the
  // first run must not be used for the outline that the drag draws.
  editor.documents.Reopen();
  Start();

  mouse.Press({0, 0});
  EXPECT_EQ(mouse.DragTo({50, 50}), 0);
}

TEST_F(CommentTool, NewTextTakesFontAndSizeFromThePreferences) {
  // The stored name has 1026 characters and is cut to 1023. The cut name is the one font on offer,
  // so a match proves where the cut is made.
  const std::string longestName(1023, 'F');
  editor.artwork.fonts = {longestName};
  editor.preferences.values = {{"QV_RIZivozid/kQVRIZivozid_DefFontNameStr", longestName + "cut"},
                               {"QV_RIZivozid/kQVRIZivozid_DefFontSizeStr", 12.0}};
  Start();
  EXPECT_EQ(mouse.Click({0, 0}), 0);
  EXPECT_EQ(document.art[Frames().at(0)].font, longestName);
  EXPECT_EQ(document.art[Frames().at(0)].fontSize, 12);
}

TEST_F(CommentTool, PuttingTheToolAwayDeselectsAndLeavesTheCommentLayer) {
  const size_t frame = AddSavedComment("a");
  Start();
  editor.documents.Select({frame});
  document.insertionLayer = CommentLayerIndex();

  EXPECT_EQ(mouse.Deselect(), 0);
  EXPECT_EQ(document.art[frame].attributes, 0);
  EXPECT_EQ(document.insertionLayer, 0u);
  // A timer is needed only when the insertion point cannot be moved at once, as in the next test.
  EXPECT_THAT(mouse.timers, IsEmpty());
}

TEST_F(CommentTool, TimerRetriesUntilThereIsAnotherLayer) {
  document.insertionLayer = CommentLayerIndex();
  // Leaves the comment layer as the only one, so the insertion point has nowhere to go until
  // "Layer 2" is added.
  document.RemoveLayer(0);
  Start();

  EXPECT_EQ(mouse.Deselect(), 0);
  ASSERT_EQ(mouse.timers.size(), 1u);
  EXPECT_EQ(mouse.timers[0].name, "ResetInsertionPointTimer");
  EXPECT_EQ(mouse.timers[0].period, 10);
  mouse.Tick();
  EXPECT_TRUE(mouse.timers[0].active);

  const size_t layer = document.AddLayer("Layer 2");
  mouse.Tick();
  // The timer is switched off but stays in the list, so it can still be looked at by its index.
  EXPECT_FALSE(mouse.timers[0].active);
  EXPECT_EQ(document.insertionLayer, layer);
}

}  // namespace
