#include "plugins/export_ui/CqvExpUIActionComponent.h"

#include "common/aif/AifBasePlugin.h"
#include "common/aif/AifDialog.h"
#include "common/aif/AifDocument.h"
#include "common/aif/AifExtensionIds.h"
#include "common/host/Guards.h"
#include "platform/suites/SiblingSuites.h"

namespace {

// A data plug-in that is not installed has no data. That is no error, least of all on every menu
// update.
bool HasData() {
  bool hasData = false;
  CatchToCode([&] { hasData = aif::Suite<QVDalvoraSuite2>()->HasData() != 0; });
  return hasData;
}

}  // namespace

HostErr CqvExpUIActionComponent::DoAction(int32_t actionId, ActionMessage*,
                                          aif::ActionManager* manager) {
  if (actionId != kExportAction) return kNoErr;
  aif::PanelContena* contena = manager->GetOwner().GetPanelManager().Find(aif::kExportDialogId);
  aif::Dialog(dynamic_cast<aif::DialogContena*>(contena)).Show();
  return kNoErr;
}

HostErr CqvExpUIActionComponent::GetActionState(int32_t actionId, uint16_t* state,
                                                aif::ActionManager*) {
  const bool hasData = HasData();
  const bool enabled = actionId == kExportAction && aif::Document::GetCurrent() && hasData;
  *state = enabled ? aif::kActionEnabled : 0;
  return kNoErr;
}
