// Owns the host object through which a plug-in's cursors are found.
#pragma once

#include "common/aif/AifObject.h"
#include "platform/HostTypes.h"

namespace aif {

class CursolResourceMgr : public AIObject<ResourceManagerHandle> {
 public:
  explicit CursolResourceMgr(PluginRef owner) : plugin(owner) {}
  CursolResourceMgr(const CursolResourceMgr&) = delete;
  CursolResourceMgr& operator=(const CursolResourceMgr&) = delete;
  ~CursolResourceMgr() override;

  // Both return the host's result, and throw its code when the user suite is refused.
  HostErr Create();
  HostErr Dispose();

 private:
  PluginRef plugin;
};

}  // namespace aif
