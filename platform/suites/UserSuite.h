// What the host shows the user for us: the save dialog, alerts and cursors.
#pragma once

#include "platform/Suite.h"

// Assumed: the host neither unloads nor shuts down a plug-in while its dialog or alert is showing.
struct AIUserSuite {
  static constexpr SuiteId kId{"AI User Suite", 15};

  Unused<35> unused1;
  // `path` is where the dialog starts, and the chosen file when the result is 0.
  HostErr (*ShowSaveDialog)(const HostString* title, const HostString* filters,
                            const HostString* defaultName, HostPath* path);
  Unused<2> unused2;
  // Seven kinds of modal alert, of which we know the purpose of the last two.
  // Assumed: the three that give an answer return it like any other boolean result.
  HostAnswer (*ShowAlert0)(const HostString* message, intptr_t zero, const char* key);
  void (*ShowAlert1)(const HostString* message, const char* key);
  void (*ShowAlert2)(const HostString* message, const char* key);
  HostAnswer (*ShowAlert3)(const HostString* message);
  HostAnswer (*ShowAlert4)(const HostString* message);
  void (*ShowError)(const HostString* message);
  void (*ShowNotice)(const HostString* message);
  Unused<3> unused3;
  HostErr (*CreateCursorManager)(PluginRef, ResourceManagerHandle* manager);
  HostErr (*SetCursor)(int32_t resourceId, ResourceManagerHandle);
  HostErr (*DisposeCursorManager)(ResourceManagerHandle);
};
SUITE_POSITION(AIUserSuite, ShowSaveDialog, 35);
SUITE_POSITION(AIUserSuite, ShowAlert0, 38);
SUITE_POSITION(AIUserSuite, ShowAlert1, 39);
SUITE_POSITION(AIUserSuite, ShowAlert2, 40);
SUITE_POSITION(AIUserSuite, ShowAlert3, 41);
SUITE_POSITION(AIUserSuite, ShowAlert4, 42);
SUITE_POSITION(AIUserSuite, ShowError, 43);
SUITE_POSITION(AIUserSuite, ShowNotice, 44);
SUITE_POSITION(AIUserSuite, CreateCursorManager, 48);
SUITE_POSITION(AIUserSuite, SetCursor, 49);
SUITE_POSITION(AIUserSuite, DisposeCursorManager, 50);
inline SuitePointer<AIUserSuite> gUserSuite;
