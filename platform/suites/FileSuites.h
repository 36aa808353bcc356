// The host's file paths and well-known folders. Use paths through `ai::FilePath`.
#pragma once

#include "platform/Suite.h"

struct AIFilePathSuite {
  static constexpr SuiteId kId{"AI File Path Suite", 6};

  Unused<1> unused1;
  HostErr (*Release)(HostPath*);
  HostErr (*Copy)(const HostPath* source, HostPath* copy);
  // Assumed: returns the answer itself.
  HostAnswer (*IsEmpty)(const HostPath*);
  Unused<5> unused2;
  HostErr (*Append)(const HostString* name, HostPath* path);
  Unused<3> unused3;
  // Assumed: `unread` receives at most eight bytes.
  HostAnswer (*Exists)(const HostPath*, intptr_t zero1, intptr_t zero2, uint64_t* unread);
  Unused<1> unused4;
  HostErr (*FromText)(const HostString* text, HostBool alwaysTrue, HostPath* path);
  // Assumed: the order of the arguments.
  HostErr (*FromSpecification)(const FileSpecification*, HostPath* path);
  Unused<1> unused5;
  // Assumed: the order of the arguments.
  HostErr (*GetNameWithoutExtension)(const HostPath*, HostString* name);
  Unused<1> unused6;
  HostErr (*GetFullText)(const HostPath*, intptr_t zero, HostString* text);
  Unused<2> unused7;
  // Assumed: the order of the arguments.
  HostErr (*GetFolder)(const HostPath*, HostPath* folder);
};
SUITE_POSITION(AIFilePathSuite, Release, 1);
SUITE_POSITION(AIFilePathSuite, Copy, 2);
SUITE_POSITION(AIFilePathSuite, IsEmpty, 3);
SUITE_POSITION(AIFilePathSuite, Append, 9);
SUITE_POSITION(AIFilePathSuite, Exists, 13);
SUITE_POSITION(AIFilePathSuite, FromText, 15);
SUITE_POSITION(AIFilePathSuite, FromSpecification, 16);
SUITE_POSITION(AIFilePathSuite, GetNameWithoutExtension, 18);
SUITE_POSITION(AIFilePathSuite, GetFullText, 20);
SUITE_POSITION(AIFilePathSuite, GetFolder, 23);
inline SuitePointer<AIFilePathSuite> gFilePathSuite;

// The folder that holds the extension runtime library.
inline constexpr int32_t kRuntimeFolderType = 0;

struct AIFoldersSuite {
  static constexpr SuiteId kId{"AI Folders Suite", 5};

  HostErr (*Find)(int32_t type, intptr_t zero, HostPath* folder);
};
SUITE_POSITION(AIFoldersSuite, Find, 0);
inline SuitePointer<AIFoldersSuite> gFoldersSuite;
