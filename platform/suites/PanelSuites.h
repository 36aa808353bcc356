// What an HTML panel needs from the host itself: whether it is open, and the theme's colours.
#pragma once

#include "platform/Suite.h"

struct AICSXSExtensionSuite {
  static constexpr SuiteId kId{"AI CSXS Extension Suite", 4};

  Unused<1> unused1;
  // A state other than 0 means that the extension is open.
  HostErr (*GetState)(const char* extensionId, int32_t* state);
};
SUITE_POSITION(AICSXSExtensionSuite, GetState, 1);
inline SuitePointer<AICSXSExtensionSuite> gExtensionSuite;

// Components from 0 to 1. Opaque black unless set.
struct ThemeColor {
  double alpha = 1;
  double red = 0;
  double green = 0;
  double blue = 0;
};

// The first argument of every colour query.
inline constexpr int32_t kPanelTheme = 1;

struct AIUIThemeSuite {
  static constexpr SuiteId kId{"AI User Interface Theme Suite", 2};

  HostErr (*GetColor)(int32_t theme, int32_t index, ThemeColor* color);
};
SUITE_POSITION(AIUIThemeSuite, GetColor, 0);
