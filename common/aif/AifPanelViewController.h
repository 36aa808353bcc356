// The framework's controller of one HTML panel or dialog. Its event types are the panel's
// identifier, "#" and the event's name.
#pragma once

#include <map>
#include <set>
#include <string>

#include "common/host/HtmlUIController.h"
#include "platform/UnicodeString.h"

namespace aif {

class PanelContena;

// The extension runtime is missing or has refused a call, or a panel is registered twice.
inline constexpr HostErr kPanelErr = FourCC("!err");

// Texts by key, both UTF-8.
using PanelValues = std::map<std::string, std::string>;

class PanelViewController : public HtmlUIController {
 public:
  // `knownId` is what the runtime loads and unloads. It is static, or null.
  PanelViewController(std::string panelId, const char* knownId, PanelContena& contena)
      : HtmlUIController(knownId), owner(contena), id(std::move(panelId)) {}

  // The container's observer adds and removes a view's listeners, one by one.
  int32_t AddEventListeners() override { return kLeftToObserver; }
  int32_t RemoveEventListeners() override { return kLeftToObserver; }
  int32_t SendPreferences() override { return kNoErr; }
  void ParsePanelData(const char*) override {}

  std::string GetExtensionId() const { return id; }
  // Only a panel that is registered with the panel manager gets its events.
  HostErr AddEventListener(const std::string& name);
  HostErr RemoveEventListener(const std::string& name);
  // From now on that event is posted as a notification, and does not go to the container.
  void RouteEvent(const std::string& name) { routedEvents.insert(TypeOf(name)); }

  // Escapes nothing: the values have to be the plug-in's own.
  HostErr SendData(const std::string& name, const PanelValues& values) const;
  // These two throw the host's code when their suite is refused.
  HostErr UpdateTheme() const;
  int32_t GetExtensionState() const;

  // Notes whether the extension is waiting for the user, then sends the theme, which may throw.
  void SetReady(bool isReady);
  bool IsReady() const { return ready; }

 private:
  static constexpr int32_t kLeftToObserver = 2;

  static void OnCSXSEvent(const CSXSEvent* event, void* context) noexcept;
  void HandleEvent(const CSXSEvent* event);
  std::string TypeOf(const std::string& name) const { return id + '#' + name; }
  HostErr Send(const std::string& name, const std::string& payload) const;

  PanelContena& owner;
  std::string id;
  bool ready = false;
  std::set<std::string> routedEvents;
};

// Reads UTF-8. Null gives the empty string.
ai::UnicodeString ToUnicodeString(const char* text);

}  // namespace aif
