// What the host offers a plug-in about itself: its lock, its name and file, its context.
#pragma once

#include "platform/Suite.h"

struct SPAccessSuite {
  static constexpr SuiteId kId{"SP Access Suite", 3};

  // Assumed: the library stays mapped for as long as the reference is held.
  HostErr (*Acquire)(PluginRef, AccessRef* access);
  HostErr (*Release)(AccessRef);
};
SUITE_POSITION(SPAccessSuite, Acquire, 0);
SUITE_POSITION(SPAccessSuite, Release, 1);
inline SuitePointer<SPAccessSuite> gAccessSuite;

struct SPPluginsSuite {
  static constexpr SuiteId kId{"SP Plug-ins Suite", 6};

  Unused<8> unused1;
  HostErr (*GetFile)(PluginRef, FileSpecification* file);
  Unused<14> unused2;
  HostErr (*SetName)(PluginRef, const char* name);
};
SUITE_POSITION(SPPluginsSuite, GetFile, 8);
SUITE_POSITION(SPPluginsSuite, SetName, 23);
inline SuitePointer<SPPluginsSuite> gPluginsSuite;

struct AIContextSuite {
  static constexpr SuiteId kId{"AI Context Suite", 9};

  Unused<1> unused1;
  // Assumed: returns a result code. Only that tells success, as the handle may be null either way.
  HostErr (*Enter)(PluginRef, ContextHandle* context);
  HostErr (*Leave)(ContextHandle);
};
SUITE_POSITION(AIContextSuite, Enter, 1);
SUITE_POSITION(AIContextSuite, Leave, 2);
inline SuitePointer<AIContextSuite> gContextSuite;
