// Registers a plug-in's actions with the host, and carries one out when it is played.
#pragma once

#include <map>
#include <string>

#include "common/aif/AifSuite.h"
#include "platform/UnicodeString.h"
#include "platform/suites/ActionSuite.h"

namespace aif {

class ActionManager;
class BasePlugin;

// The bits of an action's state.
inline constexpr uint16_t kActionEnabled = 1;
inline constexpr uint16_t kActionChecked = 2;

// Carries out one or more actions.
class ActionComponent {
 public:
  // The header of `message` is all zero when the action is played directly.
  virtual HostErr DoAction(int32_t actionId, ActionMessage* message, ActionManager* manager) = 0;
  // `state` comes in as 0, or for a menu item as what the item shows now.
  virtual HostErr GetActionState(int32_t actionId, uint16_t* state, ActionManager* manager) = 0;
  virtual ~ActionComponent() = default;
};

// One row of a static action table, which ends with an empty row. The host keeps its address.
struct ActionEntry {
  bool IsEnd() const { return actionId == 0 && !componentSlot && !name; }

  int32_t actionId = 0;
  // The slot may be empty: an action is registered before its component exists.
  ActionComponent* const* componentSlot = nullptr;
  // Also the key of the action's title.
  const char* name = nullptr;
  bool playThroughHost = false;
};

class ActionManager {
 public:
  // Throws the host's code when its suite is refused.
  explicit ActionManager(BasePlugin& plugin) : owner(plugin) {}
  virtual ~ActionManager() = default;

  BasePlugin& GetOwner() const { return owner; }

  // Of two records with one number, the first keeps the number.
  HostErr RegisterAction(const ActionEntry* entry);
  // These three are empty for a number that is not registered.
  std::string GetActionName(int32_t actionId) const;
  ai::UnicodeString GetActionTitle(int32_t actionId) const;
  ActionComponent* GetComponent(int32_t actionId) const;

  // Answers "Do Action". A disabled action is not carried out.
  HostErr GoAction(ActionMessage* message);
  HostErr PlayAction(const std::string& name);

 private:
  BasePlugin& owner;
  std::map<int32_t, const ActionEntry*> entries;
  Suite<AIActionManagerSuite> suite;
};

}  // namespace aif
