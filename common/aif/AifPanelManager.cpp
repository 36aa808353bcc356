#include "common/aif/AifPanelManager.h"

#include <algorithm>

#include "common/host/Guards.h"

namespace aif {

PanelContena* PanelManager::Find(const std::string& id) const {
  const auto found = panels.find(id);
  return found == panels.end() ? nullptr : found->second.get();
}

bool PanelManager::HasView(const void* view) const {
  return std::any_of(panels.begin(), panels.end(),
                     [view](const auto& entry) { return entry.second->GetView() == view; });
}

HostErr PanelManager::AddAllListeners() {
  for (const auto& [id, contena] : panels) {
    const HostErr error = contena->GetObserver()->AddEventListeners(contena->GetView(), &plugin);
    if (error != kNoErr) return error;
  }
  return kNoErr;
}

HostErr PanelManager::RemoveAllListeners() noexcept {
  for (const auto& entry : panels) {
    const PanelContena& contena = *entry.second;
    CatchToCode([&] { contena.GetObserver()->RemoveEventListeners(contena.GetView(), &plugin); });
  }
  return kNoErr;
}

}  // namespace aif
