/*
 * Creates the host's cursor manager and gives it back, at the latest in the destructor.
 */
#include "common/aif/AifCursolResourceMgr.h"

#include "common/aif/AifSuite.h"
#include "common/host/Guards.h"
#include "platform/suites/UserSuite.h"

namespace aif {

CursolResourceMgr::~CursolResourceMgr() {
  // A refused suite makes `Dispose` throw, which must not leave a destructor.
  CatchToCode([this] { return Dispose(); });
}

HostErr CursolResourceMgr::Create() {
  ResourceManagerHandle created = nullptr;
  const HostErr result = Suite<AIUserSuite>()->CreateCursorManager(plugin, &created);
  if (result == kNoErr) handle = created;
  return result;
}

HostErr CursolResourceMgr::Dispose() {
  if (!handle) return kNoErr;
  const HostErr result = Suite<AIUserSuite>()->DisposeCursorManager(handle);
  // Cleared only on success, so a later call can try again.
  if (result == kNoErr) handle = nullptr;
  return result;
}

}  // namespace aif
