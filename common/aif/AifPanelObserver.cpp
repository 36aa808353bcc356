#include "common/aif/AifPanelObserver.h"

#include "common/aif/AifNotifier.h"
#include "common/aif/AifPanelContena.h"
#include "common/host/Diagnostics.h"

namespace aif {

void PanelObserver::OnEvent(const std::string& name, const void* data) {
  if (name != kPanelReady) return;
  contena->GetView()->SetReady(true);
  OnPanelReady(data);
}

HostErr PanelObserver::AddEventListeners(PanelViewController* view, BasePlugin*) {
  if (const HostErr error = view->AddEventListener(kPanelReady)) return error;
  return view->AddEventListener(kRemovedFromStage);
}

HostErr PanelObserver::RemoveEventListeners(PanelViewController* view, BasePlugin*) {
  if (const HostErr error = view->RemoveEventListener(kPanelReady)) return error;
  return view->RemoveEventListener(kRemovedFromStage);
}

void PanelObserver::OnNotify(const std::string& notifierType, const void* payload) {
  if (!VERIFY(contena)) return;
  if (notifierType != kAifCSXSEventNotifier) return contena->ForwardEvent(notifierType, payload);

  if (!VERIFY(payload)) return;
  const auto& event = *static_cast<const CSXSEventData*>(payload);
  if (FindSubscription(notifierType, event.type) || FindSubscription(notifierType, kEveryEvent)) {
    contena->ForwardEvent(event.type, event.data);
  }
}

bool PanelObserver::FindSubscription(const std::string& notifierType,
                                     const std::string& eventType) const {
  const auto found = subscriptions.find(notifierType);
  return found != subscriptions.end() && found->second == eventType;
}

}  // namespace aif
