// The host's action manager, which plays a named action by sending "Do Action" to its plug-in.
#pragma once

#include "platform/Suite.h"

struct AIActionManagerSuite {
  static constexpr SuiteId kId{"AI Action Manager Suite", 5};

  // `title` is in the platform encoding.
  HostErr (*Register)(const char* name, const char* title, intptr_t one, intptr_t zero,
                      const void* null1, PluginRef, const void* clientData, const void* null2);
  Unused<6> unused1;
  HostErr (*GetClientData)(const char* name, const void** clientData);
  Unused<17> unused2;
  HostErr (*Play)(const char* name, intptr_t one, intptr_t zero);
};
SUITE_POSITION(AIActionManagerSuite, Register, 0);
SUITE_POSITION(AIActionManagerSuite, GetClientData, 7);
SUITE_POSITION(AIActionManagerSuite, Play, 25);
