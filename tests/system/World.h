// A stand-in editor with both plug-ins loaded, and what has to hold in it whatever happens.
#pragma once

#include "standin/CommentPanel.h"
#include "standin/ExportDialog.h"
#include "tests/EditorTest.h"

inline constexpr char kPanelItem[] = "コメント";
inline constexpr char kExportItem[] = "Quorvane エクスポート...";
inline constexpr char kCommentLayer[] = "QvRIZivozid DO NOT MODIFY";

// Keeps the plug-ins' trace lines out of the test's output, for as long as it lives.
struct MutedTrace {
  MutedTrace() { testing::internal::CaptureStdout(); }
  MutedTrace(const MutedTrace&) = delete;
  MutedTrace& operator=(const MutedTrace&) = delete;
  ~MutedTrace() { testing::internal::GetCapturedStdout(); }
};

struct World {
  World();

  // A document whose first layer holds some art of the user's.
  standin::Document& OpenDocument();
  // Everything about that art and its layer, in every open document, except what is selected.
  std::string DescribeOwnArt() const;
  // Does nothing when the plug-in never got as far as adding the item.
  void UpdateAndChoose(const char* title);

  // Checks what holds after every run. `excused` limits, by kind, what may be left outstanding.
  void ExpectSoundEnd(const std::map<std::string, int>& excused);

  standin::Editor editor;
  standin::LoadedPlugin& comments = editor.plugins.Load("qvRiZivozid");
  standin::LoadedPlugin& exporter = editor.plugins.Load("quorvaneExportUI");
  standin::CommentPanel panel{editor.runtime};
  standin::ExportDialog dialog{editor.runtime};
};
