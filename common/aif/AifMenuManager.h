// Turns a plug-in's menu tables into host menus, and answers the host's messages for their items.
// A row that the host has no place for is passed over.
#pragma once

#include <map>
#include <string>

#include "common/aif/AifActionManager.h"
#include "common/aif/AifSuite.h"
#include "platform/suites/MenuSuite.h"

namespace aif {

// One row of a static menu table, which ends with an empty row. Names are string keys.
struct MenuEntry {
  // A row with a command is an item whatever its kind. Otherwise any kind but the last two makes a
  // group near `parentGroup`.
  static constexpr int32_t kItem = 1;
  static constexpr int32_t kNearGroup = 2;
  static constexpr int32_t kGroupPath = 4;
  static constexpr int32_t kSeparator = 5;

  bool IsEnd() const { return commandId == 0 && !groupPath && options == 0 && !parentGroup; }

  // The number of the action that the item plays.
  int32_t commandId = 0;
  // Group names joined by ":". The first has to exist; the others are made when missing.
  const char* groupPath = nullptr;
  int32_t options = 0;
  const char* parentGroup = nullptr;
  int32_t kind = 0;
};

// One row of a static table of items that toggle panels, which ends with an empty row.
struct PanelMenuEntry {
  bool IsEnd() const { return commandId == 0 && !panelId; }

  const char* panelId = nullptr;
  const char* titleKey = nullptr;
  const char* groupPath = nullptr;
  int32_t commandId = 0;
};

class MenuSuiteWrapper : public Suite<AIMenuSuite> {
 public:
  // In the platform encoding, and empty for a group without a name.
  std::string GetMenuGroupName(MenuGroupHandle group) const;
};

class MenuManager {
 public:
  // Throws the host's code when its suite is refused.
  explicit MenuManager(BasePlugin& plugin) : owner(plugin) {}
  virtual ~MenuManager() = default;

  // Until then no command item is added, so none is ever played or updated without it.
  void SetActionManager(ActionManager& actions) { actionManager = &actions; }

  HostErr AddMenuEntry(const MenuEntry* entry);
  HostErr AddPanelMenuEntry(const PanelMenuEntry* entry);
  // Command 0 makes a separator.
  HostErr AddCommandItem(int32_t commandId, const std::string& groupPath, int32_t options);
  HostErr AddGroup(const std::string& groupKey, const std::string& parentKey, int32_t options);

  // These give null when there is no such group or the host makes nothing.
  MenuGroupHandle FindOrCreateGroupPath(const std::string& path, int32_t options);
  MenuGroupHandle FindGroupByName(const ai::UnicodeString& name) const;
  MenuGroupHandle AddSubGroup(const std::string& key, const std::string& parentName,
                              int32_t options);
  MenuItemHandle AddItem(const ai::UnicodeString& title, const std::string& groupName,
                         int32_t options);

  HostErr GoMenuItem(MenuMessage* message);
  HostErr UpdateMenuItem(MenuMessage* message);

 private:
  bool AddItemAtPath(const ai::UnicodeString& title, const std::string& groupPath, int32_t options,
                     int32_t commandId);
  int32_t GetCommand(MenuItemHandle item) const;
  void TogglePanel(const std::string& panelId, MenuMessage* message);
  HostErr UpdateActionItem(MenuItemHandle item, int32_t commandId);

  BasePlugin& owner;
  MenuSuiteWrapper suite;
  std::map<MenuItemHandle, int32_t> commands;
  std::map<int32_t, std::string> panelIds;
  ActionManager* actionManager = nullptr;
};

}  // namespace aif
