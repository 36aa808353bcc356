/*
 * Serves the menu suite from two growing containers and plays the user who opens menus and chooses
 * items. Plug-ins add groups and items through the suite; Send later finds an item by its title
 * and messages the plug-in that added it. Handles stand for positions in items and groups, so
 * entries must not be removed or reordered while a plug-in holds one.
 */
#include "standin/Menus.h"

#include <algorithm>
#include <stdexcept>

#include "platform/suites/MenuSuite.h"

namespace standin {

Menus::Menus(Strings& strings, Plugins& loadedPlugins) : plugins(loadedPlugins) {
  SERVE(AIMenuSuite, AddItem) = [this, &strings](PluginRef plugin, const char* key,
                                                 const MenuItemData* data, int32_t options,
                                                 MenuItemHandle* item) {
    // FindGroup throws before the push happens, so an unknown group leaves items unchanged.
    items.push_back({plugins[plugin].ref, FromPlatform(key), strings.Read(&data->title),
                     FindGroup(data->groupName), options});
    *item = HandleOfIndex<MenuItemHandle>(items.size() - 1);
  };
  SERVE(AIMenuSuite, Enable) = [this](MenuItemHandle item) {
    ElementOf(items, item).enabled = true;
  };
  SERVE(AIMenuSuite, Disable) = [this](MenuItemHandle item) {
    ElementOf(items, item).enabled = false;
  };
  SERVE(AIMenuSuite, SetChecked) = [this](MenuItemHandle item, HostBool checked) {
    ElementOf(items, item).checked = checked;
  };
  SERVE(AIMenuSuite, IsEnabled) = [this](MenuItemHandle item, HostBool* enabled) {
    *enabled = ElementOf(items, item).enabled;
  };
  SERVE(AIMenuSuite, IsChecked) = [this](MenuItemHandle item, HostBool* checked) {
    *checked = ElementOf(items, item).checked;
  };

  // Two groups may have the same name. Items then go to the first.
  const auto addGroup = [this](Group group) {
    groups.push_back(std::move(group));
    return HandleOfIndex<MenuGroupHandle>(groups.size() - 1);
  };
  SERVE(AIMenuSuite, AddGroup) = [=, this](const char* name, int32_t options, const char* near,
                                           MenuGroupHandle* group) {
    // Called only for its refusal: a null or unknown neighbour stops the group from being added.
    FindGroup(near);
    *group = addGroup({name, options, near});
  };
  // Stores the opener as its distance from the start of items, 2 for the third item, because a
  // pointer would dangle once the vector grows.
  SERVE(AIMenuSuite, AddSubGroup) = [=, this](const char* name, int32_t options,
                                              MenuItemHandle opener, MenuGroupHandle* group) {
    *group = addGroup({name, options, "", &ElementOf(items, opener) - items.data()});
  };
  SERVE(AIMenuSuite, GetGroupName) = [this](MenuGroupHandle group, const char** name) {
    // The caller gets a pointer into the stored name. A deque leaves its elements in place when
    // more are pushed, so adding groups does not invalidate it.
    const std::optional<std::string>& stored = ElementOf(groups, group).name;
    *name = stored ? stored->c_str() : nullptr;
  };
  SERVE(AIMenuSuite, CountGroups) = [this](int32_t* count) {
    *count = static_cast<int32_t>(groups.size());
  };
  SERVE(AIMenuSuite, GetGroup) = [this](int32_t index, MenuGroupHandle* group) {
    if (index < 0 || index >= std::ssize(groups)) throw Refusal{kNotFoundErr};
    *group = HandleOfIndex<MenuGroupHandle>(static_cast<size_t>(index));
  };
}

size_t Menus::IndexOf(std::string_view title) const {
  // Searches backwards: with the same title at 1 and 4, the answer is 4.
  for (size_t i = items.size(); i-- > 0;) {
    if (items[i].title == title) return i;
  }
  throw std::out_of_range("no menu item " + std::string(title));
}

size_t Menus::FindGroup(const char* name) const {
  // A null name skips the loop and is refused. A group without a name equals no string and is
  // passed over.
  for (size_t i = 0; name && i < groups.size(); ++i) {
    if (groups[i].name == name) return i;
  }
  throw Refusal{kNotFoundErr};
}

std::string Menus::GetPath(const Item& item) const {
  const Group& group = groups[item.group];
  // Climbs from submenu to opener until a group has none. If "Export" in group "File" opens a
  // submenu with "As PNG", the result is "File > Export > As PNG". Only group names need
  // converting, since titles are UTF-8 already.
  const std::string parent =
      group.opener ? GetPath(items[*group.opener]) : FromPlatform(group.name.value_or("").c_str());
  return parent + " > " + item.title;
}

std::vector<std::string> Menus::GetCommands() const {
  std::vector<std::string> commands;
  for (size_t i = 0; i < items.size(); ++i) {
    // An empty opener equals no index, so top-level groups never match.
    const auto isOpened = [i](const Group& group) { return group.opener == i; };
    if (std::none_of(groups.begin(), groups.end(), isOpened)) commands.push_back(GetPath(items[i]));
  }
  return commands;
}

HostErr Menus::Send(const char* selector, std::string_view title) {
  const size_t index = IndexOf(title);
  // Only the item is set here; the plug-in's Send fills in the header.
  MenuMessage message{{}, HandleOfIndex<MenuItemHandle>(index)};
  return plugins[items[index].plugin].Send("AI Menu", selector, message.header);
}

}  // namespace standin
