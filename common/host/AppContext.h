// Makes the plug-in's application context current for as long as the holder lives.
#pragma once

#include "platform/suites/PluginSuites.h"

class AppContext {
 public:
  explicit AppContext(PluginRef plugin) {
    if (gContextSuite) gContextSuite->Enter(plugin, context.Address());
  }

  bool IsEntered() const { return static_cast<bool>(context); }

 private:
  Owned<ContextHandle, gContextSuite, &AIContextSuite::Leave> context;
};
