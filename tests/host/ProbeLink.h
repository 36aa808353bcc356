// What a test and the probe plug-in share. The plug-in acquires it like a suite.
#pragma once

#include <string>
#include <vector>

#include "platform/Suite.h"

struct ProbeLink {
  static constexpr SuiteId kId{"Probe Link Suite", 1};

  enum class Act { kReturn, kThrowCode, kThrowHostError, kThrowBadAlloc, kThrowOther };

  // The handlers that ran, in order.
  std::vector<std::string> handled;
  // One handler does `act` with `code`. The others do what `Plugin` does.
  std::string actor;
  Act act = Act::kReturn;
  HostErr code = kNoErr;

  bool outOfMemory = false;
  bool keepsLock = true;
  // What `SetGlobal` was told last.
  const void* global = nullptr;
  // The results of the panel's operations: load, add listener, dispatch, remove listener, unload.
  std::vector<int32_t> panelResults;
};
