// The stand-in's menus. Names are kept as the host gets them, in the platform encoding.
#pragma once

#include <deque>
#include <optional>

#include "standin/Plugins.h"

namespace standin {

class Menus {
 public:
  struct Group {
    // A group may have no name at all.
    std::optional<std::string> name;
    int32_t options = 0;
    std::string near{};
    // The item that opens it, for a submenu.
    std::optional<size_t> opener{};
  };

  struct Item {
    PluginRef plugin;
    // Both UTF-8.
    std::string key;
    std::string title;
    size_t group;
    int32_t options;
    bool enabled = true;
    bool checked = false;
  };

  Menus(Strings& strings, Plugins& loadedPlugins);

  // The newest item of that title. Throws when there is none.
  Item& operator[](std::string_view title) { return items[IndexOf(title)]; }
  // Lets the item's plug-in bring it up to date, as when its menu opens.
  HostErr Update(std::string_view title) { return Send("AI Update", title); }
  // Chooses the item, whether it is enabled or not.
  HostErr Choose(std::string_view title) { return Send("AI Go", title); }
  // Every item that opens no submenu, as "group > submenu > title".
  std::vector<std::string> GetCommands() const;

  std::deque<Group> groups{{"Window Utilities"}};
  std::vector<Item> items;

 private:
  size_t IndexOf(std::string_view title) const;
  size_t FindGroup(const char* name) const;
  std::string GetPath(const Item& item) const;
  HostErr Send(const char* selector, std::string_view title);

  Plugins& plugins;
};

}  // namespace standin
