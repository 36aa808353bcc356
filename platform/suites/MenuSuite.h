// The host's menus: groups of items, where an item may open a further group. Names and keys are
// in the platform encoding.
#pragma once

#include "platform/Suite.h"

// Assumed: the record is passed by address, and holds the title itself, not its address.
struct MenuItemData {
  const char* groupName;
  // Assumed: the host copies it, so it stays ours.
  HostString title;
};

struct AIMenuSuite {
  static constexpr SuiteId kId{"AI Menu Suite", 11};

  // Assumed: the key of the comment panel's item is in the platform encoding, like the others.
  HostErr (*AddItem)(PluginRef, const char* key, const MenuItemData*, int32_t options,
                     MenuItemHandle* item);
  Unused<10> unused1;
  HostErr (*Enable)(MenuItemHandle);
  HostErr (*Disable)(MenuItemHandle);
  Unused<3> unused2;
  HostErr (*SetChecked)(MenuItemHandle, HostBool checked);
  Unused<1> unused3;
  HostErr (*AddGroup)(const char* name, int32_t options, const char* nearGroup,
                      MenuGroupHandle* group);
  HostErr (*AddSubGroup)(const char* name, int32_t options, MenuItemHandle opener,
                         MenuGroupHandle* group);
  HostErr (*GetGroupName)(MenuGroupHandle, const char** name);
  Unused<3> unused4;
  HostErr (*CountGroups)(int32_t* count);
  HostErr (*GetGroup)(int32_t index, MenuGroupHandle* group);
  Unused<4> unused5;
  HostErr (*IsEnabled)(MenuItemHandle, HostBool* enabled);
  HostErr (*IsChecked)(MenuItemHandle, HostBool* checked);
};
SUITE_POSITION(AIMenuSuite, AddItem, 0);
SUITE_POSITION(AIMenuSuite, Enable, 11);
SUITE_POSITION(AIMenuSuite, Disable, 12);
SUITE_POSITION(AIMenuSuite, SetChecked, 16);
SUITE_POSITION(AIMenuSuite, AddGroup, 18);
SUITE_POSITION(AIMenuSuite, AddSubGroup, 19);
SUITE_POSITION(AIMenuSuite, GetGroupName, 20);
SUITE_POSITION(AIMenuSuite, CountGroups, 24);
SUITE_POSITION(AIMenuSuite, GetGroup, 25);
SUITE_POSITION(AIMenuSuite, IsEnabled, 30);
SUITE_POSITION(AIMenuSuite, IsChecked, 31);
inline SuitePointer<AIMenuSuite> gMenuSuite;
