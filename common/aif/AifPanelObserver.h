// Reacts to the events of one panel, and registers the listeners for them.
#pragma once

#include <map>
#include <string>

#include "common/aif/AifObserver.h"
#include "platform/HostTypes.h"

namespace aif {

class BasePlugin;
class PanelContena;
class PanelViewController;

// The events that every panel sends.
inline constexpr char kPanelReady[] = "kPanelReady";
inline constexpr char kRemovedFromStage[] = "kRemovedFromStage";

class PanelObserver : public Observer {
 public:
  static constexpr char kEveryEvent[] = "*";

  // `name` comes without the panel's identifier.
  void OnEvent(const std::string& name, const void* data) override;
  // Both stop at the first failure and return it.
  virtual HostErr AddEventListeners(PanelViewController* view, BasePlugin* plugin);
  virtual HostErr RemoveEventListeners(PanelViewController* view, BasePlugin* plugin);
  // Passes a notification to the container as an event. A routed event needs a subscription.
  virtual void OnNotify(const std::string& notifierType, const void* payload);
  virtual void OnPanelReady(const void* data) = 0;

  // `eventType` is a full type or `kEveryEvent`. A notifier type has one subscription.
  void Subscribe(const std::string& notifierType, const std::string& eventType) {
    subscriptions[notifierType] = eventType;
  }

 protected:
  // Set by the container that owns this observer.
  PanelContena* contena = nullptr;

 private:
  friend class PanelContena;

  bool FindSubscription(const std::string& notifierType, const std::string& eventType) const;

  std::map<std::string, std::string> subscriptions;
};

}  // namespace aif
