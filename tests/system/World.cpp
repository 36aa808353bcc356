#include "tests/system/World.h"

#include <algorithm>
#include <sstream>

#include "platform/Utf.h"

namespace {

// The first layer's group, a rectangle, and a text frame with its path.
constexpr size_t kOwnArtCount = 4;

}  // namespace

World::World() { editor.screen.fileToChoose = "C:\\out\\report.csv"; }

standin::Document& World::OpenDocument() {
  // Declared before the document is opened, so the hold covers both the opening and the art added
  // after it.
  const standin::ScopedValue held(editor.documents.holdNotifications, true);
  standin::Document& document = editor.documents.Open("C:\\art\\poster.doc");
  document.AddRectangle(0, {0, 100, 100, 0});
  document.AddText(0, {200, 100, 300, 0}, "The user's own");
  return document;
}

std::string World::DescribeOwnArt() const {
  std::ostringstream text;
  for (const standin::Document& document : editor.documents.open) {
    const standin::Layer& layer = document.layers[0];
    text << layer.alive << layer.title << layer.visible << layer.editable << layer.firstFlag
         << layer.secondFlag << '\n';
    // Relies on the art from OpenDocument filling the first four places in each open document;
    // later art is left out.
    for (size_t i = 0; i < kOwnArtCount; ++i) {
      const standin::Art& art = document.art[i];
      text << art.alive << art.layer << art.closed << art.flag << art.style << ' '
           << art.dictionary.size() << Utf16ToUtf8(art.text) << art.font << art.fontSize;
      for (const PathSegment& segment : art.segments) {
        text << ' ' << segment.anchor.x << ',' << segment.anchor.y;
      }
      text << '\n';
    }
  }
  return text.str();
}

void World::UpdateAndChoose(const char* title) {
  const auto& items = editor.menus.items;
  if (std::none_of(items.begin(), items.end(), [=](auto& item) { return item.title == title; })) {
    return;
  }
  editor.menus.Update(title);
  editor.menus.Choose(title);
}

void World::ExpectSoundEnd(const std::map<std::string, int>& excused) {
  EXPECT_THAT(editor.violations, IsEmpty());
  EXPECT_EQ(comments.globals, nullptr);
  EXPECT_EQ(exporter.globals, nullptr);

  std::map<std::string, int> outstanding;
  for (const std::string& kind : editor.Outstanding()) ++outstanding[kind];
  // A kind not named in `excused` has a limit of 0. With {"access lock", 1}, one lock left passes
  // and two fail.
  for (const auto& [kind, count] : outstanding) {
    EXPECT_LE(count, excused.contains(kind) ? excused.at(kind) : 0) << "outstanding: " << kind;
  }

  const auto& alerts = editor.screen.alerts;
  const standin::Screen::Alert success{6, "ファイル出力に成功しました。"};
  // Each success message needs an export behind it, so two messages after one export fail.
  EXPECT_LE(std::count(alerts.begin(), alerts.end(), success), std::ssize(editor.siblings.exports));
}
