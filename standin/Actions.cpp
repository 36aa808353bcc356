/*
 * Answers the action manager's calls from a table of actions by name, and plays an action by
 * sending its plug-in a message with the client data given at registration. Arguments other than
 * the expected constants are refused.
 */
#include "standin/Actions.h"

#include "platform/suites/ActionSuite.h"

namespace standin {

Actions::Actions(Plugins& loadedPlugins) : plugins(loadedPlugins) {
  SERVE(AIActionManagerSuite, Register) = [this](const char* name, const char* title, intptr_t one,
                                                 intptr_t zero, const void* null1, PluginRef plugin,
                                                 const void* clientData, const void* null2) {
    if (one != 1 || zero != 0 || null1 || null2) throw Refusal{kRefusedErr};
    // Registering a name again replaces the earlier entry, client data included.
    registered[name] = {plugins[plugin].ref, FromPlatform(title), clientData};
  };
  SERVE(AIActionManagerSuite, GetClientData) = [this](const char* name, const void** clientData) {
    if (!registered.contains(name)) throw Refusal{kNotFoundErr};
    *clientData = registered.at(name).clientData;
  };
  SERVE(AIActionManagerSuite, Play) = [this](const char* name, intptr_t one, intptr_t zero) {
    return one == 1 && zero == 0 ? Play(name) : kRefusedErr;
  };
}

HostErr Actions::Play(const std::string& name) {
  // An unknown name is answered here, before any plug-in gets a message.
  if (!registered.contains(name)) return kNotFoundErr;
  const Action& action = registered.at(name);
  ActionMessage message{{}, action.clientData, 0, nullptr};
  return plugins[action.plugin].Send("Action Manager", "Do Action", message.header);
}

}  // namespace standin
