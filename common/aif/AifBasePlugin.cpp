/*
 * Takes a table-driven plug-in from start-up to shutdown and routes the host's messages in
 * between. Start-up registers the rows of the tables and the notifiers, whose handles `Notify`
 * later compares with the incoming one. `Message` gives what the base class passes on to the
 * listener stored under the caller's name. Managers are made when first needed and deleted
 * together at shutdown.
 */
#include "common/aif/AifBasePlugin.h"

#include "common/aif/AifLocaleString.h"
#include "common/host/Diagnostics.h"
#include "common/host/Guards.h"
#include "platform/Memory.h"
#include "platform/suites/NotifierSuite.h"
#include "platform/suites/PluginSuites.h"

namespace aif {

BasePlugin* gPlugin = nullptr;

namespace {

// Adds the rows of a table, which may be null, up to the first error.
template <class Entry, class Add>
HostErr AddRows(const Entry* table, Add add) {
  // Rows added before a failing one stay registered.
  for (const Entry* entry = table; entry && !entry->IsEnd(); ++entry) {
    if (const HostErr error = add(entry)) return error;
  }
  return kNoErr;
}

}  // namespace

HostErr BasePlugin::SetGlobal(Plugin* plugin) {
  // The cast gives null for a null argument, which is how the global is cleared, and also for a
  // plug-in of another class.
  gPlugin = dynamic_cast<BasePlugin*>(plugin);
  return kNoErr;
}

HostErr BasePlugin::StartupPlugin(HostMessage* message) {
  if (const HostErr error = Plugin::StartupPlugin(message)) return error;
  // Made before the rows are registered, because `RegisterAction` turns each name into a title.
  WStringTable::Create(GetPluginFilePath());
  StartupBeginHook(message);
  AddActions(message);
  AddMenus(message);
  AddNotifiers(message);
  return StartupEndHook(message);
}

HostErr BasePlugin::AddActions(HostMessage*) {
  return AddRows(actionTable, [this](auto* row) { return GetActionManager().RegisterAction(row); });
}

HostErr BasePlugin::AddMenus(HostMessage*) {
  const HostErr menuResult =
      AddRows(menuTable, [this](auto* row) { return GetMenuManager().AddMenuEntry(row); });
  // The panel rows are added even if a menu row failed, and then their result is the one returned.
  if (!panelMenuTable || panelMenuTable->IsEnd()) return menuResult;
  return AddRows(panelMenuTable,
                 [this](auto* row) { return GetMenuManager().AddPanelMenuEntry(row); });
}

HostErr BasePlugin::AddNotifiers(HostMessage* message) {
  // These two notifiers are required: a refusal leaves the function as an exception, while the
  // shutdown notifier's error is only kept as a result.
  const auto addOrThrow = [this](const char* type, NotifierHandle* handle) {
    const std::string owner = std::string("Register Event Notify") + type;
    ThrowIfError(gNotifierSuite->Add(pluginRef, owner.c_str(), type, handle));
  };
  addOrThrow(kPlugPlugSetupNotifier, &plugPlugSetupNotifier);
  addOrThrow(kBrightnessNotifier, &brightnessNotifier);
  const HostErr pending =
      gNotifierSuite->Add(pluginRef, name, kApplicationShutdownNotifier, &shutdownNotifier);

  // Without a handle there is no event to listen for, so no listener is registered and the result
  // of the shutdown notifier is returned.
  const Notifier routed(Notifier::AddCSXSEventNotifier(message->plugin, name));
  if (!routed.GetHandle()) return pending;
  return RegisterListener(
      std::make_unique<DefaultNotifyEventListener>(routed, GetNotifyObserver()));
}

HostErr BasePlugin::PostStartupPlugin() {
  PostStartupHook();
  if (!cursorResourceManager) {
    // Stored only after `Create` has returned. If that throws, the member stays null and a later
    // call tries again.
    auto manager = std::make_unique<CursolResourceMgr>(pluginRef);
    manager->Create();
    cursorResourceManager = std::move(manager);
  }
  return kNoErr;
}

HostErr BasePlugin::PostStartupHook() {
  RegisterPanels();
  Plugin::LockPlugin(true);
  return kNoErr;
}

HostErr BasePlugin::ShutdownPlugin(HostMessage* message) {
  Trace("BasePlugin::ShutdownPlugin --- begin \n");
  // An error or exception from the hook, which a plug-in may override, must not keep the remaining
  // steps from running. The base class shuts down last, when the managers are gone.
  CatchToCode([&] { return ShutdownHook(message); });
  WStringTable::Destroy();
  DeleteManagers();
  Plugin::ShutdownPlugin(message);
  Trace("BasePlugin::ShutdownPlugin --- end \n");
  return kNoErr;
}

HostErr BasePlugin::ShutdownHook(HostMessage*) {
  // The listeners are removed while the panel manager still exists; `ShutdownPlugin` deletes it
  // only after this hook.
  GetPanelManager().RemoveAllListeners();
  Plugin::LockPlugin(false);
  return kNoErr;
}

HostErr BasePlugin::Message(const char* caller, const char* selector, HostMessage* message) {
  Trace("BasePlugin::Message %s %s --- begin \n", caller, selector);
  HostErr result = Plugin::Message(caller, selector, message);
  // A result that is not marked as passed on is final, and no listener sees the message. The same
  // result stands when no listener is registered for the caller.
  if (IsPassedOn(result)) {
    // The map's transparent comparison lets the caller's name be looked up without building a
    // string.
    const auto found = listeners.find(std::string_view(caller));
    if (found != listeners.end()) result = found->second->Dispatch(selector, message, this);
  }
  Trace("BasePlugin::Message %d --- end \n", result);
  return result;
}

HostErr BasePlugin::Notify(AINotifierMessage* message) {
  Trace("BasePlugin::Notify %s \n", message->type);
  HostErr result = kNoErr;
  // Handles tell the notifiers apart, not the type names. One that matches neither is answered
  // with success.
  if (message->notifier == plugPlugSetupNotifier) {
    result = OnPlugPlugSetupComplete();
  } else if (message->notifier == shutdownNotifier) {
    result = OnApplicationShutdown(message);
  }
  Trace("BasePlugin::Notify %d --- end \n", result);
  return result;
}

HostErr BasePlugin::OnPlugPlugSetupComplete() { return GetPanelManager().AddAllListeners(); }

HostErr BasePlugin::OnApplicationShutdown(AINotifierMessage*) {
  // The cursor manager goes when the application announces its end, ahead of the other managers.
  // `DeleteManagers` then finds an empty pointer, which is harmless.
  cursorResourceManager.reset();
  return kNoErr;
}

HostErr BasePlugin::GoAction(ActionMessage* message) {
  // Reads the member instead of calling the getter, so a message never creates a manager. Before
  // any action is registered, the answer is success.
  return actionManager ? actionManager->GoAction(message) : kNoErr;
}

HostErr BasePlugin::GoMenuItem(MenuMessage* message) {
  return menuManager ? menuManager->GoMenuItem(message) : kNoErr;
}

HostErr BasePlugin::UpdateMenuItem(MenuMessage* message) {
  return menuManager ? menuManager->UpdateMenuItem(message) : kNoErr;
}

HostErr BasePlugin::RegisterListener(std::unique_ptr<EventListener> listener) {
  // The name has to be read before the listener is moved away in the next statement. A new caller
  // gets an empty slot here, and `Chain` puts the listener into it or joins it to those already
  // there.
  std::unique_ptr<EventListener>& entry = listeners[listener->GetName()];
  NestedEventListener::Chain(entry, std::move(listener));
  return kNoErr;
}

void BasePlugin::DropListeners() {
  // Only a precaution: their virtual destructors would be gone if the library had moved, which the
  // lock from start-up prevents. It costs a few bytes once, as the table then stays empty.
  for (auto& [caller, listener] : listeners) Abandon(listener.release());
  listeners.clear();
}

ai::FilePath BasePlugin::GetPluginFilePath() const {
  FileSpecification file{};
  if (gPluginsSuite->GetFile(pluginRef, &file) != kNoErr) return {};
  return ai::FilePath::FromSpecification(file);
}

PanelManager& BasePlugin::GetPanelManager() {
  if (!panelManager) panelManager = std::make_unique<PanelManager>(*this);
  return *panelManager;
}

NotifyEventObserver& BasePlugin::GetNotifyObserver() {
  if (!notifyObserver) notifyObserver = std::make_unique<NotifyEventObserver>();
  return *notifyObserver;
}

ActionManager& BasePlugin::GetActionManager() {
  if (!actionManager) actionManager = std::make_unique<ActionManager>(*this);
  return *actionManager;
}

MenuManager& BasePlugin::GetMenuManager() {
  if (!menuManager) {
    menuManager = std::make_unique<MenuManager>(*this);
    // Making the menu manager therefore makes the action manager as well, even for a plug-in
    // without actions.
    menuManager->SetActionManager(GetActionManager());
  }
  return *menuManager;
}

// Runs from `ShutdownPlugin` and again from the destructor. Resetting an empty pointer does
// nothing, so the second run is harmless.
void BasePlugin::DeleteManagers() {
  cursorResourceManager.reset();
  panelManager.reset();
  actionManager.reset();
  menuManager.reset();
  notifyObserver.reset();
}

}  // namespace aif
