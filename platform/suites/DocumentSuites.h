// The open documents, and the state of the current one: text focus, undo and isolation mode.
#pragma once

#include "platform/Suite.h"

struct AIDocumentSuite {
  static constexpr SuiteId kId{"AI Document Suite", 16};

  HostErr (*GetFilePath)(HostPath* path);
  Unused<17> unused1;
  // Brings the document up to date.
  HostErr (*Sync)();
  HostErr (*GetCurrent)(DocumentHandle* document);
  Unused<34> unused2;
  HostErr (*SetTextFocus)(StoryRef);
  // Comes before we move the text focus or select a comment. Its meaning is the host's.
  HostErr (*LeaveText)();
};
SUITE_POSITION(AIDocumentSuite, GetFilePath, 0);
SUITE_POSITION(AIDocumentSuite, Sync, 18);
SUITE_POSITION(AIDocumentSuite, GetCurrent, 19);
SUITE_POSITION(AIDocumentSuite, SetTextFocus, 54);
SUITE_POSITION(AIDocumentSuite, LeaveText, 55);
inline SuitePointer<AIDocumentSuite> gDocumentSuite;

struct AIDocumentListSuite {
  static constexpr SuiteId kId{"AI Document List Suite", 10};

  Unused<8> unused1;
  HostErr (*MakeCurrent)(DocumentHandle, HostBool alwaysTrue);
};
SUITE_POSITION(AIDocumentListSuite, MakeCurrent, 8);

struct AIUndoSuite {
  static constexpr SuiteId kId{"AI Undo Suite", 8};

  // Assumed: the order of the arguments.
  HostErr (*SetTexts)(const HostString* undoText, const HostString* redoText);
  // Takes back the changes since the last undo point: during a gesture, since its start.
  HostErr (*Revert)();
};
SUITE_POSITION(AIUndoSuite, SetTexts, 0);
SUITE_POSITION(AIUndoSuite, Revert, 1);
inline SuitePointer<AIUndoSuite> gUndoSuite;

inline constexpr HostAnswer kInIsolationMode = 1;

struct AIIsolationModeSuite {
  static constexpr SuiteId kId{"AI Isolation Mode", 6};

  Unused<1> unused1;
  HostErr (*Leave)();
  Unused<1> unused2;
  HostAnswer (*GetMode)();
};
SUITE_POSITION(AIIsolationModeSuite, Leave, 1);
SUITE_POSITION(AIIsolationModeSuite, GetMode, 3);
inline SuitePointer<AIIsolationModeSuite> gIsolationModeSuite;
