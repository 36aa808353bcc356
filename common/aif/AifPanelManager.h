// Owns a plug-in's panels by identifier, and adds and removes all their listeners in one sweep.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "common/aif/AifPanelContena.h"

namespace aif {

class PanelManager {
 public:
  explicit PanelManager(BasePlugin& owner) : plugin(owner) {}
  virtual ~PanelManager() { RemoveAllListeners(); }

  // Takes the container over, unless its identifier is registered already.
  template <class Contena>
  HostErr Register(std::unique_ptr<Contena>& contena) {
    const std::string id = contena->GetId();
    return panels.try_emplace(id, std::move(contena)).second ? kNoErr : kPanelErr;
  }
  PanelContena* Find(const std::string& id) const;
  bool HasView(const void* view) const;

  // Stops at the first panel that fails.
  HostErr AddAllListeners();
  // Visits every panel, whatever fails.
  HostErr RemoveAllListeners() noexcept;

 private:
  BasePlugin& plugin;
  std::map<std::string, std::unique_ptr<PanelContena>> panels;
};

}  // namespace aif
