// The base of a plug-in that is built from tables. It turns start-up and shutdown into a fixed
// sequence of steps that a plug-in may override, and owns the framework's managers.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/aif/AifActionManager.h"
#include "common/aif/AifCursolResourceMgr.h"
#include "common/aif/AifEventListener.h"
#include "common/aif/AifMenuManager.h"
#include "common/aif/AifPanelManager.h"
#include "common/host/Plugin.h"
#include "platform/FilePath.h"

namespace aif {

class BasePlugin : public Plugin {
 public:
  // The tables are static. Each may be null.
  BasePlugin(PluginRef ref, const char* pluginName, const ActionEntry* actions,
             const MenuEntry* menus, const PanelMenuEntry* panelMenus = nullptr)
      : Plugin(ref, pluginName),
        actionTable(actions),
        menuTable(menus),
        panelMenuTable(panelMenus) {}
  ~BasePlugin() override { DeleteManagers(); }

  HostErr StartupPlugin(HostMessage*) override;
  HostErr PostStartupPlugin() override;
  HostErr ShutdownPlugin(HostMessage*) override;
  // What the dispatcher passes on goes to the listener of the message's caller.
  HostErr Message(const char* caller, const char* selector, HostMessage*) override;
  HostErr SetGlobal(Plugin*) override;
  HostErr Notify(AINotifierMessage*) override;
  HostErr GoAction(ActionMessage*) override;
  HostErr GoMenuItem(MenuMessage*) override;
  HostErr UpdateMenuItem(MenuMessage*) override;

  // Registers the panels and takes a lock, once the application has started.
  virtual HostErr PostStartupHook();
  // Removes the panels' listeners and gives that lock back. The one from start-up stays held.
  virtual HostErr ShutdownHook(HostMessage*);
  virtual HostErr RegisterPanels() { return kNoErr; }

  // The steps of start-up, in order. Only the last one's result counts.
  virtual HostErr StartupBeginHook(HostMessage*) { return kNoErr; }
  virtual HostErr AddActions(HostMessage*);
  virtual HostErr AddMenus(HostMessage*);
  virtual HostErr AddNotifiers(HostMessage*);
  virtual HostErr StartupEndHook(HostMessage*) { return kNoErr; }

  virtual HostErr OnPlugPlugSetupComplete();
  virtual HostErr OnApplicationShutdown(AINotifierMessage*);
  // A menu item was chosen whose panel is not registered.
  virtual HostErr OnUnregisteredPanel(const std::string&, MenuMessage*) { return kNoErr; }

  // Listeners of one caller are asked in the order of their registration.
  HostErr RegisterListener(std::unique_ptr<EventListener> listener);
  // For `RestorePluginClass`. Empties the listener table without destroying the listeners.
  void DropListeners();
  // Empty when the host does not tell.
  ai::FilePath GetPluginFilePath() const;

  // Each is made on first use.
  PanelManager& GetPanelManager();
  NotifyEventObserver& GetNotifyObserver();

 private:
  ActionManager& GetActionManager();
  MenuManager& GetMenuManager();
  void DeleteManagers();

  const ActionEntry* actionTable;
  const MenuEntry* menuTable;
  const PanelMenuEntry* panelMenuTable;
  std::map<std::string, std::unique_ptr<EventListener>, std::less<>> listeners;
  std::unique_ptr<CursolResourceMgr> cursorResourceManager;
  std::unique_ptr<PanelManager> panelManager;
  std::unique_ptr<ActionManager> actionManager;
  std::unique_ptr<MenuManager> menuManager;
  std::unique_ptr<NotifyEventObserver> notifyObserver;
  NotifierHandle plugPlugSetupNotifier = nullptr;
  NotifierHandle brightnessNotifier = nullptr;
  NotifierHandle shutdownNotifier = nullptr;
};

// The running plug-in: null before start-up, while unloaded and after shutdown.
extern BasePlugin* gPlugin;

}  // namespace aif
