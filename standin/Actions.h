// The stand-in's action manager.
#pragma once

#include "standin/Plugins.h"

namespace standin {

class Actions {
 public:
  struct Action {
    PluginRef plugin;
    std::string title;
    const void* clientData;
  };

  explicit Actions(Plugins& loadedPlugins);

  // Sends "Do Action" to the action's plug-in and gives its answer.
  HostErr Play(const std::string& name);

  // By name.
  std::map<std::string, Action> registered;

 private:
  Plugins& plugins;
};

}  // namespace standin
