// How the panel follows the document, and what its requests do.
#include "tests/mk_comment/CommentTest.h"

using namespace std::string_literals;

namespace {

using Panel = CommentTest;

TEST_F(Panel, ReadyPanelGetsTheFourColors) {
  Start();
  panel.Send("PanelReady", nullptr);
  EXPECT_THAT(panel.TakeEvents(),
              ElementsAre("QvRiZivozidUpdatePanelColorList <payload><colorlist>"
                          "<color><colorid>1</colorid><colorval>0xfff571</colorval>"
                          "<colorlabel>イエロー</colorlabel></color>"
                          "<color><colorid>2</colorid><colorval>0x7ecef4</colorval>"
                          "<colorlabel>ブルー</colorlabel></color>"
                          "<color><colorid>3</colorid><colorval>0x97cb7e</colorval>"
                          "<colorlabel>グリーン</colorlabel></color>"
                          "<color><colorid>4</colorid><colorval>0xf19ec2</colorval>"
                          "<colorlabel>レッド</colorlabel></color>"
                          "</colorlist></payload>"));
}

TEST_F(Panel, SelectionChangeListsTheCommentsAndNamesTheLastSelectedOne) {
  const size_t first = AddSavedComment("直して𠮷😀");
  AddSavedComment("");
  AddSavedComment("empty identifier", 1, "");
  document.AddText(0, {}, "no identifier");
  const size_t last = AddSavedComment("c", 4, "Sat Jan  2 03:04:05 2027\n");
  Start();

  editor.documents.Select({first, last});
  EXPECT_THAT(panel.TakeEvents(),
              ElementsAre(kClear, Added("直して𠮷😀"), Added("＜コメント無し＞"), Added("c"),
                          Chosen(2, "Sat Jan  2 03:04:05 2027\n", 4)));

  editor.documents.Select({document.art[first].path});
  EXPECT_EQ(panel.TakeEvents().back(), NoneChosen());
}

TEST_F(Panel, MarkupFromTheDocumentIsEscaped) {
  const size_t frame = AddSavedComment("a < b && \"c\" > 'd'\r", 1, "</ID>&\n");
  Start();
  editor.documents.Select({frame});
  EXPECT_THAT(panel.TakeEvents(), ElementsAre(kClear, Added("a &lt; b &amp;&amp; \"c\" &gt; 'd'\r"),
                                              Chosen(0, "&lt;/ID&gt;&amp;\n", 1)));
}

TEST_F(Panel, WhatXmlCannotCarryIsReplacedInThePayloadOnly) {
  const size_t frame = AddSavedComment("a\0b\x03\x1F\t\n\r\x7F\uFFFE\uFFFF\uFFFD\U0001FFFFあ"s, 1,
                                       "\x01é\xFF\xE3\x81<\xED\xA0\x80\uFFFF\n\xE3");
  const Art before = document.art[frame];
  Start();
  editor.documents.Select({frame});
  EXPECT_THAT(panel.TakeEvents(),
              ElementsAre(kClear, Added("a b  \t\n\r\x7F\uFFFD\uFFFD\uFFFD\U0001FFFFあ"),
                          Chosen(0, " é\uFFFD\uFFFD&lt;\uFFFD\uFFFD\n\uFFFD", 1)));
  EXPECT_EQ(document.art[frame].text, before.text);
  EXPECT_EQ(document.art[frame].dictionary, before.dictionary);
}

TEST_F(Panel, DocumentChangeClearsTheChoiceAndThenRebuilds) {
  AddSavedComment("a");
  Start();
  const standin::Document& empty = editor.documents.Open();
  EXPECT_THAT(panel.TakeEvents(), ElementsAre(NoneChosen(""), kClear));
  EXPECT_EQ(empty.GetLayers().size(), 1u);

  editor.documents.Close();
  EXPECT_THAT(panel.TakeEvents(), ElementsAre(NoneChosen(), kClear, Added("a")));
  EXPECT_EQ(editor.plugins.Notify("AI Command Notifier: Before Save"), 0);
  EXPECT_THAT(panel.TakeEvents(), IsEmpty());
}

TEST_F(Panel, CommentsAreFoundAgainAfterReopening) {
  StartWithList();
  mouse.Click({0, 0});
  editor.documents.Type(Frames().at(0), "first");
  panel.ChangeColor(-1, 3);
  mouse.Click({500, 0});
  editor.documents.Type(Frames().at(1), "二つ目");

  editor.documents.Reopen();
  EXPECT_THAT(panel.GetRows(), ElementsAre("first", "二つ目"));
  for (const auto& [row, colorId] : {std::pair{0, "1"}, {1, "3"}}) {
    panel.SelectRow(row);
    EXPECT_EQ(standin::ReadElement(panel.TakeEvents().back(), "colorid"), colorId);
    EXPECT_THAT(document.GetSelection(), ElementsAre(Frames().at(static_cast<size_t>(row))));
  }
}

TEST_F(Panel, MissingCommentLayerIsMadeAgainExceptInIsolationMode) {
  const size_t frame = AddSavedComment("a");
  CommentLayer().title = "Renamed";
  document.isolated = true;
  StartWithList();
  EXPECT_THAT(panel.GetRows(), ElementsAre("a"));
  EXPECT_FALSE(document.FindLayer(kLayerTitle));

  document.isolated = false;
  editor.documents.Select({});
  EXPECT_TRUE(document.FindLayer(kLayerTitle));
  EXPECT_EQ(document.layers[document.art[frame].layer].title, "Renamed");
}

TEST_F(Panel, RowsStayInStepWhenMakingTheLayerFails) {
  const size_t first = AddSavedComment("a");
  const size_t second = AddSavedComment("b");
  CommentLayer().title = "Renamed";
  editor.calls.FailOnce("AILayerSuite::SetFirstFlag");
  StartWithList();

  panel.ChangeColor(0, 4);
  EXPECT_EQ(ColorIdOf(first), 4);
  EXPECT_EQ(ColorIdOf(second), 1);
}

TEST_F(Panel, RowsStayInStepWhenATextCannotBeRead) {
  AddSavedComment("a");
  const size_t unreadable = AddSavedComment("b");
  Start();
  editor.calls.FailOnce("ATETextRangeSuite::GetText", 2);
  EXPECT_EQ(editor.plugins.Notify("AI Art Selection Changed Notifier"), 0x45504E20);

  editor.documents.holdNotifications = true;
  mouse.Click({0, 0});
  ASSERT_THAT(panel.GetRows(), ElementsAre("a", "＜新規コメント＞"));
  panel.ChangeColor(1, 4);
  EXPECT_EQ(ColorIdOf(Frames().back()), 4);
  EXPECT_EQ(ColorIdOf(unreadable), 1);
}

TEST_F(Panel, ChoosingARowSelectsItsCommentAndAdoptsItsColor) {
  const size_t first = AddSavedComment("a");
  const size_t second = AddSavedComment("b", 2);
  StartWithList();
  editor.documents.Select({first});
  document.textFocus = first;
  panel.TakeEvents();

  panel.SelectRow(1);
  EXPECT_THAT(document.GetSelection(), ElementsAre(second));
  EXPECT_EQ(document.textFocus, std::nullopt);
  EXPECT_THAT(panel.TakeEvents(), ElementsAre(Chosen(1, "id\n", 2), kClear, Added("a"), Added("b"),
                                              Chosen(1, "id\n", 2)));
  mouse.Click({0, 0});
  EXPECT_THAT(BoxOf(Frames().back()).GetStyle().fillColor, IsRgb(126, 206, 244));
}

TEST_F(Panel, ChoosingNoRowDeselectsAndLeavesTheCommentLayer) {
  const size_t frame = AddSavedComment("a");
  StartWithList();
  for (const int row : {-1, 1, INT32_MAX, INT32_MIN}) {
    editor.documents.Select({frame});
    document.insertionLayer = CommentLayerIndex();
    panel.SelectRow(row);
    EXPECT_THAT(document.GetSelection(), IsEmpty());
    EXPECT_EQ(document.insertionLayer, 0u);
  }
}

TEST_F(Panel, HideAllHidesAndShowsTheLayerEvenBeforeThereIsAList) {
  AddSavedComment("a");
  Start();
  panel.HideAll(true);
  EXPECT_FALSE(CommentLayer().visible);

  panel.TakeEvents();
  panel.SelectRow(0);
  EXPECT_THAT(document.GetSelection(), IsEmpty());
  editor.documents.Select({});
  EXPECT_THAT(panel.TakeEvents(),
              ElementsAre(kClear, Added("a", "0"), NoneChosen("<visible>0</visible>")));

  panel.HideAll(false);
  EXPECT_TRUE(CommentLayer().visible);
}

TEST_F(Panel, HideAllTakesOnlyTrueAndFalse) {
  StartWithList();
  for (const char* data : {"<hide>TRUE</hide>", "<hide>1</hide>", "<hide></hide>", "true</hide>",
                           "<hide>true</hi", "", static_cast<const char*>(nullptr)}) {
    panel.Send("HideAllClicked", data);
  }
  EXPECT_EQ(editor.calls.Count("AINotifierSuite::Post"), 0);
  panel.Send("HideAllClicked", "<hide>true");
  EXPECT_EQ(editor.calls.Count("AINotifierSuite::Post"), 1);
}

TEST_F(Panel, ColorChangeIsOneUndoStep) {
  StartWithList();
  mouse.Click({0, 0});
  const size_t frame = Frames().at(0);
  editor.documents.Select({});

  panel.ChangeColor(0, 3);
  EXPECT_EQ(ColorIdOf(frame), 3);
  EXPECT_THAT(BoxOf(frame).GetStyle().fillColor, IsRgb(151, 203, 126));
  EXPECT_THAT(BoxOf(frame).GetStyle().strokeColor, IsRgb(75.5, 101.5, 63));
  EXPECT_THAT(document.GetSelection(), ElementsAre(frame));
  EXPECT_EQ(document.history.back().undoText, "Undo UpdateObjects");
  EXPECT_EQ(document.history.back().redoText, "Redo UpdateObjects");

  editor.documents.Undo();
  EXPECT_EQ(ColorIdOf(frame), 1);
  EXPECT_THAT(BoxOf(frame).GetStyle().fillColor, IsRgb(255, 245, 113));
}

TEST_F(Panel, ColorIsNotChangedOutsideTheApplicationContext) {
  const size_t frame = AddSavedComment("a");
  StartWithList();
  editor.calls.FailOnce("AIContextSuite::Enter");
  panel.ChangeColor(0, 3);
  EXPECT_EQ(ColorIdOf(frame), 1);
}

TEST_F(Panel, ContextWithANullHandleCountsAsEnteredAndIsLeft) {
  const size_t frame = AddSavedComment("a");
  editor.plugins.nullContexts = true;
  StartWithList();
  panel.ChangeColor(0, 3);
  EXPECT_EQ(ColorIdOf(frame), 3);
  EXPECT_FALSE(editor.plugins.IsInContext());
}

TEST_F(Panel, ColorOutsideTheTableChangesNothingAndLeavesNewCommentsWithoutColor) {
  const size_t frame = AddSavedComment("a", 2);
  StartWithList();
  panel.ChangeColor(1, 3);
  for (const int colorId : {INT32_MIN, 0, 5}) panel.ChangeColor(0, colorId);
  EXPECT_EQ(ColorIdOf(frame), 2);
  EXPECT_THAT(document.history, IsEmpty());

  mouse.Click({0, 0});
  EXPECT_EQ(ColorIdOf(Frames().back()), 0);
  EXPECT_FALSE(BoxOf(Frames().back()).GetStyle().filled);
}

TEST_F(Panel, DataWithoutAReadableRowKeepsTheEarlierOne) {
  const struct {
    const char* data;
    size_t row;
  } cases[] = {
      {"<p><item>1</item><item>2</item></p>", 1},
      {nullptr, 1},
      {"", 1},
      {"<item></item>", 1},
      {"0</item>", 1},
      {"<item", 1},
      {"<item>x&amp;</item>", 1},
      {"<item>99999999999</item>", 1},
      {"<item>2", 2},
      {"</item><item>0", 0},
      {"<a>コメントあ\xFF\x81</a><item>1</item>", 1},
  };
  for (const char* text : {"a", "b", "c"}) AddSavedComment(text);
  StartWithList();
  for (const auto& [data, row] : cases) {
    editor.documents.Select({});
    panel.Send("ItemSelect", data);
    EXPECT_THAT(document.GetSelection(), ElementsAre(Frames()[row])) << (data ? data : "null");
  }
}

TEST_F(Panel, CallsWithoutAnEventOrTheControllerAsContextAreIgnored) {
  StartWithList();
  editor.calls.made.clear();
  const CSXSEvent event{"", 1, "", nullptr, "<hide>true</hide><item>0</item>"};
  for (const auto& listener : editor.runtime.listeners) {
    listener.callback(&event, nullptr);
    listener.callback(&event, &document);
    if (!listener.type.ends_with("Ready")) listener.callback(nullptr, listener.context);
  }
  EXPECT_THAT(editor.calls.made, IsEmpty());
}

}  // namespace
