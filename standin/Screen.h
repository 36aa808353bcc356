// What the stand-in shows its user, and what the user answers: alerts, the save dialog, the
// cursor and the theme.
#pragma once

#include <optional>

#include "platform/suites/PanelSuites.h"
#include "standin/Plugins.h"

namespace standin {

inline constexpr HostErr kCancelledErr = FourCC("CNCL");

class Screen {
 public:
  struct Alert {
    bool operator==(const Alert&) const = default;

    int kind;
    std::string message;
    std::string key{};
  };

  struct SaveDialog {
    std::string title;
    std::string filters;
    std::string defaultName;
    std::string startPath;
  };

  Screen(Core& core, Strings& hostStrings, Plugins& plugins);

  std::vector<Alert> alerts;
  HostAnswer alertAnswer = 1;
  std::vector<SaveDialog> saveDialogs;
  // What the user picks in the save dialog. Without it the user cancels.
  std::optional<std::string> fileToChoose;
  int32_t cursor = 0;
  std::array<ThemeColor, 5> theme{{
      {1, 0.25, 0.25, 0.25},
      {1, 1, 1, 1},
      {0.5, 0, 0.5, 0.999},
      {1, 0.75, 0, 0},
      {0.1234567, 0, 0, 0.125},
  }};

 private:
  void ServeAlerts();

  Strings& strings;
  Pool<ResourceManagerHandle, PluginRef> cursorManagers;
};

}  // namespace standin
