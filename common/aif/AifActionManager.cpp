/*
 * Registers table rows with the host and finds them again when an action is played. The host gets
 * the row's address as client data, and `GoAction` reads the row back from there, while the map
 * serves the lookups by number. The component is read through its slot at each call, so it may be
 * set after registration.
 */
#include "common/aif/AifActionManager.h"

#include "common/aif/AifBasePlugin.h"
#include "common/aif/AifLocaleString.h"

namespace aif {

HostErr ActionManager::RegisterAction(const ActionEntry* entry) {
  const std::string title = LocaleString(entry->name).ToPlatformString();
  const HostErr result = suite->Register(entry->name, title.c_str(), 1, 0, nullptr,
                                         owner.GetPluginRef(), entry, nullptr);
  // A row that the host refused stays out of the map.
  if (result == kNoErr) entries.emplace(entry->actionId, entry);
  return result;
}

std::string ActionManager::GetActionName(int32_t actionId) const {
  const auto found = entries.find(actionId);
  return found == entries.end() ? "" : found->second->name;
}

ai::UnicodeString ActionManager::GetActionTitle(int32_t actionId) const {
  if (!entries.contains(actionId)) return {};
  return LocaleString(GetActionName(actionId)).ToUnicodeString();
}

ActionComponent* ActionManager::GetComponent(int32_t actionId) const {
  const auto found = entries.find(actionId);
  return found == entries.end() ? nullptr : *found->second->componentSlot;
}

HostErr ActionManager::GoAction(ActionMessage* message) {
  const auto* entry = static_cast<const ActionEntry*>(message->clientData);
  ActionComponent* component = entry ? *entry->componentSlot : nullptr;
  if (!component) return kNoErr;

  uint16_t state = 0;
  // The component decides first whether the action may run. A state of 3, enabled and checked,
  // passes the test below; a state of 2 does not, and the call still succeeds.
  if (const HostErr error = component->GetActionState(entry->actionId, &state, this)) return error;
  if (state & kActionEnabled) component->DoAction(entry->actionId, message, this);
  return kNoErr;
}

HostErr ActionManager::PlayAction(const std::string& name) {
  const void* entry = nullptr;
  const bool known = suite->GetClientData(name.c_str(), &entry) == kNoErr && entry;
  // A name without client data has no row to carry out here, so the host plays it.
  if (!known || static_cast<const ActionEntry*>(entry)->playThroughHost) {
    return suite->Play(name.c_str(), 1, 0);
  }
  ActionMessage message{{}, entry, 1, nullptr};
  return GoAction(&message);
}

}  // namespace aif
