// How the stand-in's extension runtime library reaches the editor, which keeps all of its state.
#pragma once

#include "platform/ExtensionRuntime.h"

struct RuntimeBackend {
  static constexpr SuiteId kId{"Stand-in Extension Runtime", 1};

  ExtensionFunction Load;
  ExtensionFunction Unload;
  ListenerFunction AddListener;
  ListenerFunction RemoveListener;
  DispatchFunction Dispatch;
};

inline constexpr char kConnectEntry[] = "StandInConnect";
using ConnectFunction = void (*)(const RuntimeBackend*);
