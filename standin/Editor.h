// The stand-in editor: a small, strict model of the host, which loads the real plug-in libraries.
#pragma once

#include "standin/Actions.h"
#include "standin/Artwork.h"
#include "standin/Core.h"
#include "standin/Documents.h"
#include "standin/Menus.h"
#include "standin/Plugins.h"
#include "standin/Preferences.h"
#include "standin/Runtime.h"
#include "standin/Screen.h"
#include "standin/Siblings.h"
#include "standin/Strings.h"
#include "standin/Tools.h"

namespace standin {

class Editor : public Core {
 public:
  explicit Editor(RuntimeKind runtimeKind = RuntimeKind::kComplete);

  // Everything that plug-ins hold: suites, objects, listeners and the runtime library.
  std::vector<std::string> Outstanding();

  Strings strings{*this};
  Runtime runtime;
  Plugins plugins{*this, strings};
  Documents documents{*this, strings, plugins};
  Artwork artwork{*this, strings, documents};
  Menus menus{strings, plugins};
  Actions actions{plugins};
  Tools tools{*this, plugins, documents};
  Screen screen{*this, strings, plugins};
  Preferences preferences;
  Siblings siblings{strings};
};

}  // namespace standin
