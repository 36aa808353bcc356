#include "common/aif/AifEventListener.h"

#include "common/aif/AifPanelObserver.h"
#include "common/host/Diagnostics.h"
#include "common/host/Plugin.h"

namespace aif {

NestedEventListener::NestedEventListener(std::unique_ptr<EventListener> listener)
    : EventListener(listener->GetName()), first(std::move(listener)) {}

void NestedEventListener::Chain(std::unique_ptr<EventListener>& entry,
                                std::unique_ptr<EventListener> listener) {
  if (!entry) {
    entry = std::move(listener);
    return;
  }
  if (!dynamic_cast<NestedEventListener*>(entry.get())) {
    entry = std::make_unique<NestedEventListener>(std::move(entry));
  }
  static_cast<NestedEventListener&>(*entry).Append(std::move(listener));
}

HostErr NestedEventListener::Dispatch(const std::string& selector, HostMessage* message,
                                      BasePlugin* plugin) {
  const HostErr result = first->Dispatch(selector, message, plugin);
  return next && IsPassedOn(result) ? next->Dispatch(selector, message, plugin) : result;
}

HostErr NotifyEventListener::OnMessage(const std::string& selector, AINotifierMessage* message,
                                       BasePlugin* plugin) {
  if (message->notifier != notifier.GetHandle() || selector != "AI Notify") return kNoErr;
  return Notify(message, plugin);
}

void NotifyEventObserver::OnEvent(const std::string& type, const void* data) {
  for (const auto& [observedType, observer] : observers) {
    if (observedType != type || !observer) continue;
    if (auto* panelObserver = dynamic_cast<PanelObserver*>(observer)) {
      panelObserver->OnNotify(type, data);
    } else {
      observer->OnEvent(type, data);
    }
  }
}

HostErr DefaultNotifyEventListener::Notify(AINotifierMessage* message, BasePlugin*) {
  Trace("DefaultNotifyEventListener::Notify type=%s \n", message->type);
  observer.OnEvent(message->type, message->data);
  return kNoErr;
}

}  // namespace aif
