// The base of tests that drive the comment plug-in's library, with one document open.
#pragma once

#include "standin/CommentPanel.h"
#include "tests/EditorTest.h"

using standin::Art;

inline constexpr char kLayerTitle[] = "QvRIZivozid DO NOT MODIFY";
inline constexpr char kIdKey[] = "kQVRIZivozid_IDStr";
inline constexpr char kColorKey[] = "kQVRIZivozid_ColorID";

class CommentTest : public EditorTest {
 protected:
  using EditorTest::EditorTest;

  // The document was opened before, so the plug-in has no comment list yet.
  void Start() {
    ASSERT_EQ(plugin.Startup(), 0);
    ASSERT_EQ(editor.plugins.AnnounceStarted(), 0);
  }

  // Starts with a list of the document's comments, and no event waiting.
  void StartWithList() {
    Start();
    editor.documents.Select({});
    panel.TakeEvents();
  }

  size_t CommentLayerIndex() {
    const std::optional<size_t> found = document.FindLayer(kLayerTitle);
    return found ? *found : document.AddLayer(kLayerTitle);
  }
  standin::Layer& CommentLayer() { return document.layers[CommentLayerIndex()]; }

  // A comment as it comes from a saved file. The n-th covers x from 1000 + 200 n, y from 0 to 50.
  size_t AddSavedComment(std::string_view text, int32_t colorId = 1, std::string id = "id\n") {
    const double left = 1000 + 200 * static_cast<double>(Frames().size());
    const size_t frame = document.AddText(CommentLayerIndex(), {left, 50, left + 100, 0}, text);
    document.art[frame].dictionary = {{kIdKey, std::move(id)}, {kColorKey, colorId}};
    return frame;
  }

  std::vector<size_t> Frames() const { return document.GetArt(Art::Type::kTextFrame); }
  std::vector<size_t> Paths() const { return document.GetArt(Art::Type::kPath); }
  const Art& BoxOf(size_t frame) const { return document.art[document.art[frame].path]; }

  // 0 without an entry.
  int32_t ColorIdOf(size_t frame) const {
    const auto& entries = document.art[frame].dictionary;
    return entries.contains(kColorKey) ? std::get<int32_t>(entries.at(kColorKey)) : 0;
  }

  standin::Document& document = editor.documents.Open();
  standin::LoadedPlugin& plugin = editor.plugins.Load("qvRiZivozid");
  standin::CommentPanel panel{editor.runtime};
  standin::Tools& mouse = editor.tools;
};

// The events that the panel receives, in the form of `CommentPanel::TakeEvents`.
inline constexpr char kClear[] =
    "QvRiZivozidClearQvRiZivozid <payload><visible>0</visible></payload>";

inline std::string Added(const std::string& label, const std::string& visible = "1") {
  return "QvRiZivozidAddQvRiZivozid <payload><qvrizivozid>" + label + "</qvrizivozid><visible>" +
         visible + "</visible></payload>";
}

inline std::string Chosen(int item, const std::string& id, int colorId) {
  return "QvRiZivozidUpdatePanel <payload><item>" + std::to_string(item) + "</item><ID>" + id +
         "</ID><colorid>" + std::to_string(colorId) + "</colorid></payload>";
}

inline std::string NoneChosen(const std::string& visibleElement = "<visible>1</visible>") {
  return "QvRiZivozidUpdatePanel <payload><item>-1</item><label></label><ID></ID><locx>0</locx>"
         "<locy>0</locy>" +
         visibleElement + "</payload>";
}

MATCHER_P3(IsRgb, red, green, blue, "") {
  const auto& components = arg.components;
  return arg.kind == 5 && components[0] == red / 255.0 && components[1] == green / 255.0 &&
         components[2] == blue / 255.0;
}
