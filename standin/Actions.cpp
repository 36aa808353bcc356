#include "standin/Actions.h"

#include "platform/suites/ActionSuite.h"

namespace standin {

Actions::Actions(Plugins& loadedPlugins) : plugins(loadedPlugins) {
  SERVE(AIActionManagerSuite, Register) = [this](const char* name, const char* title, intptr_t,
                                                 intptr_t, const void*, PluginRef plugin,
                                                 const void* clientData, const void*) {
    registered[name] = {plugins[plugin].ref, FromPlatform(title), clientData};
  };
  SERVE(AIActionManagerSuite, GetClientData) = [this](const char* name, const void** clientData) {
    if (!registered.contains(name)) throw Refusal{kNotFoundErr};
    *clientData = registered.at(name).clientData;
  };
  SERVE(AIActionManagerSuite, Play) = [this](const char* name, auto...) { return Play(name); };
}

HostErr Actions::Play(const std::string& name) {
  if (!registered.contains(name)) return kNotFoundErr;
  const Action& action = registered.at(name);
  ActionMessage message{{}, action.clientData, 0, nullptr};
  return plugins[action.plugin].Send("Action Manager", "Do Action", message.header);
}

}  // namespace standin
