// What a test and the sampler plug-in share. The plug-in acquires it like a suite.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/aif/AifMenuManager.h"

struct SamplerLink {
  static constexpr SuiteId kId{"Sampler Link Suite", 1};

  const aif::MenuEntry* menus = nullptr;
  const aif::PanelMenuEntry* panelMenus = nullptr;

  // What the action component answers. Without a state it leaves the one it is given.
  std::optional<uint16_t> state = 1;
  HostErr stateResult = kNoErr;
  int32_t validateResult = 0;

  int32_t alertKind = 0;
  std::string alertMessage;
  // Descriptions and patterns.
  std::vector<std::pair<std::string, std::string>> filters;

  // What the plug-in did, in order.
  std::vector<std::string> log;
};
