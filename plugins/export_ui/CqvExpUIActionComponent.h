// The export command. It is enabled while a document is open and the data plug-in has data, and
// opens the export dialog.
#pragma once

#include "common/aif/AifActionManager.h"

inline constexpr int32_t kExportAction = 1;
// Registered with the host, but never enabled.
inline constexpr int32_t kDormantAction = 2;

class CqvExpUIActionComponent : public aif::ActionComponent {
 public:
  HostErr DoAction(int32_t actionId, ActionMessage*, aif::ActionManager* manager) override;
  HostErr GetActionState(int32_t actionId, uint16_t* state, aif::ActionManager*) override;
};
