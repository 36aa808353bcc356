#include "common/aif/AifMenuManager.h"

#include "common/aif/AifBasePlugin.h"
#include "common/aif/AifLocaleString.h"
#include "common/aif/AifPanelManager.h"
#include "common/host/Diagnostics.h"

namespace aif {
namespace {

constexpr char kSeparatorTitle[] = "---";
constexpr int32_t kNoCommand = 0;
constexpr int32_t kNoOptions = 0;
constexpr int32_t kPanelItemOptions = 1;

// -1 when there is none.
ptrdiff_t FindLastColon(const std::string& path) { return static_cast<ptrdiff_t>(path.rfind(':')); }

std::string OrEmpty(const char* text) { return text ? text : ""; }

ai::UnicodeString TextOf(const std::string& key) { return LocaleString(key).ToUnicodeString(); }

}  // namespace

std::string MenuSuiteWrapper::GetMenuGroupName(MenuGroupHandle group) const {
  const char* name = nullptr;
  if (group) (*this)->GetGroupName(group, &name);
  return OrEmpty(name);
}

HostErr MenuManager::AddMenuEntry(const MenuEntry* entry) {
  if (!entry) return kNoErr;
  const std::string path = OrEmpty(entry->groupPath);
  if (entry->commandId != kNoCommand || entry->kind == MenuEntry::kSeparator) {
    AddCommandItem(entry->commandId, path, entry->options);
  } else if (entry->kind == MenuEntry::kGroupPath) {
    FindOrCreateGroupPath(path, entry->options);
  } else {
    AddGroup(path, OrEmpty(entry->parentGroup), entry->options);
  }
  return kNoErr;
}

HostErr MenuManager::AddPanelMenuEntry(const PanelMenuEntry* entry) {
  if (!entry || entry->commandId == kNoCommand) return kNoErr;
  if (AddItemAtPath(TextOf(OrEmpty(entry->titleKey)), OrEmpty(entry->groupPath), kPanelItemOptions,
                    entry->commandId)) {
    panelIds.emplace(entry->commandId, OrEmpty(entry->panelId));
  }
  return kNoErr;
}

HostErr MenuManager::AddCommandItem(int32_t commandId, const std::string& groupPath,
                                    int32_t options) {
  if (!actionManager) return kNoErr;
  const ai::UnicodeString title = commandId == kNoCommand
                                      ? ai::UnicodeString(kSeparatorTitle)
                                      : actionManager->GetActionTitle(commandId);
  if (!title.IsEmpty()) AddItemAtPath(title, groupPath, options, commandId);
  return kNoErr;
}

bool MenuManager::AddItemAtPath(const ai::UnicodeString& title, const std::string& groupPath,
                                int32_t options, int32_t commandId) {
  MenuGroupHandle group = FindOrCreateGroupPath(groupPath, kNoOptions);
  MenuItemHandle item = group ? AddItem(title, suite.GetMenuGroupName(group), options) : nullptr;
  if (item && commandId != kNoCommand) commands.emplace(item, commandId);
  return item != nullptr;
}

HostErr MenuManager::AddGroup(const std::string& groupKey, const std::string& parentKey,
                              int32_t options) {
  if (parentKey.empty()) {
    FindOrCreateGroupPath(groupKey, options);
    return kNoErr;
  }
  const ai::UnicodeString parent = TextOf(parentKey);
  if (FindGroupByName(parent)) {
    MenuGroupHandle group = nullptr;
    suite->AddGroup(LocaleString(groupKey).ToPlatformString().c_str(), options,
                    parent.ToPlatform().c_str(), &group);
  }
  return kNoErr;
}

MenuGroupHandle MenuManager::FindOrCreateGroupPath(const std::string& path, int32_t options) {
  const ptrdiff_t colon = FindLastColon(path);
  const std::string leaf(path.begin() + (colon + 1), path.end());
  // Group names are global in the host, so the leaf counts wherever it is found.
  if (MenuGroupHandle group = FindGroupByName(TextOf(leaf))) return group;
  if (colon < 0) return nullptr;

  MenuGroupHandle parent = FindOrCreateGroupPath({path.begin(), path.begin() + colon}, kNoOptions);
  if (!VERIFY(parent) || leaf.empty() || leaf == kSeparatorTitle) return nullptr;
  return AddSubGroup(leaf, suite.GetMenuGroupName(parent), options);
}

MenuGroupHandle MenuManager::FindGroupByName(const ai::UnicodeString& name) const {
  const std::string wanted = name.ToPlatform();
  // A group without a name matches nothing.
  if (wanted.empty()) return nullptr;

  int32_t count = 0;
  suite->CountGroups(&count);
  for (int32_t index = 0; index < count; ++index) {
    MenuGroupHandle group = nullptr;
    suite->GetGroup(index, &group);
    if (suite.GetMenuGroupName(group) == wanted) return group;
  }
  return nullptr;
}

MenuGroupHandle MenuManager::AddSubGroup(const std::string& key, const std::string& parentName,
                                         int32_t options) {
  const ai::UnicodeString title = TextOf(key);
  MenuGroupHandle group = nullptr;
  if (MenuItemHandle opener = AddItem(title, parentName, kNoOptions)) {
    suite->AddSubGroup(title.ToPlatform().c_str(), options, opener, &group);
  }
  return group;
}

MenuItemHandle MenuManager::AddItem(const ai::UnicodeString& title, const std::string& groupName,
                                    int32_t options) {
  const MenuItemData data{groupName.c_str(), *title.Address()};
  MenuItemHandle item = nullptr;
  suite->AddItem(owner.GetPluginRef(), title.ToPlatform().c_str(), &data, options, &item);
  return item;
}

int32_t MenuManager::GetCommand(MenuItemHandle item) const {
  const auto found = commands.find(item);
  return found == commands.end() ? kNoCommand : found->second;
}

HostErr MenuManager::GoMenuItem(MenuMessage* message) {
  if (!VERIFY(message)) return kNoErr;
  const int32_t command = GetCommand(message->item);
  if (command == kNoCommand) return kNoErr;
  if (!panelIds.contains(command)) {
    return actionManager->PlayAction(actionManager->GetActionName(command));
  }
  TogglePanel(panelIds.at(command), message);
  return kNoErr;
}

void MenuManager::TogglePanel(const std::string& panelId, MenuMessage* message) {
  PanelContena* contena = owner.GetPanelManager().Find(panelId);
  if (!contena) {
    owner.OnUnregisteredPanel(panelId, message);
  } else if (const Panel panel(*contena); panel.IsVisible()) {
    panel.Hide();
  } else {
    panel.Show();
  }
}

HostErr MenuManager::UpdateMenuItem(MenuMessage* message) {
  if (!VERIFY(message)) return kNoErr;
  const int32_t command = GetCommand(message->item);
  if (command == kNoCommand) return kNoErr;
  if (!panelIds.contains(command)) return UpdateActionItem(message->item, command);

  if (PanelContena* contena = owner.GetPanelManager().Find(panelIds.at(command))) {
    suite->SetChecked(message->item, Panel(*contena).IsVisible());
  }
  return kNoErr;
}

HostErr MenuManager::UpdateActionItem(MenuItemHandle item, int32_t commandId) {
  HostBool enabled = false;
  HostBool checked = false;
  suite->IsEnabled(item, &enabled);
  suite->IsChecked(item, &checked);
  uint16_t state = (enabled ? kActionEnabled : 0) | (checked ? kActionChecked : 0);

  if (ActionComponent* component = actionManager->GetComponent(commandId)) {
    if (const HostErr error = component->GetActionState(commandId, &state, actionManager)) {
      return error;
    }
  }

  // Only a state of 0 takes anything away; otherwise a clear bit leaves the item as it is.
  if (state == 0) {
    suite->Disable(item);
    suite->SetChecked(item, false);
  }
  if (state & kActionEnabled) suite->Enable(item);
  if (state & kActionChecked) suite->SetChecked(item, true);
  return kNoErr;
}

}  // namespace aif
