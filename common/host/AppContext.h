// Makes the plug-in's application context current for as long as the holder lives.
#pragma once

#include "platform/suites/PluginSuites.h"

class AppContext {
 public:
  explicit AppContext(PluginRef plugin) {
    entered = gContextSuite && gContextSuite->Enter(plugin, &context) == kNoErr;
  }
  AppContext(const AppContext&) = delete;
  AppContext& operator=(const AppContext&) = delete;
  ~AppContext() {
    if (entered && gContextSuite) gContextSuite->Leave(context);
  }

  bool IsEntered() const { return entered; }

 private:
  // Not an `Owned`: null may be the handle of a context that was entered.
  ContextHandle context = nullptr;
  bool entered = false;
};
