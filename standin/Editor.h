// The stand-in editor: a small, strict model of the host, which loads the real plug-in libraries.
#pragma once

#include "standin/Core.h"
#include "standin/Plugins.h"
#include "standin/Runtime.h"
#include "standin/Strings.h"

namespace standin {

class Editor : public Core {
 public:
  explicit Editor(RuntimeKind runtimeKind = RuntimeKind::kComplete);

  // Everything that plug-ins hold: suites, objects, listeners and the runtime library.
  std::vector<std::string> Outstanding();

  Strings strings{*this};
  Runtime runtime;
  Plugins plugins{*this, strings};
};

}  // namespace standin
