#include "common/aif/AifPanelViewController.h"

#include <array>

#include "common/aif/AifBasePlugin.h"
#include "common/aif/AifNotifier.h"
#include "common/aif/AifPanelManager.h"
#include "common/aif/AifSuite.h"
#include "common/host/AppContext.h"
#include "common/host/Diagnostics.h"
#include "common/host/Guards.h"
#include "common/host/Xml.h"
#include "platform/suites/PanelSuites.h"

namespace aif {
namespace {

constexpr char kAppId[] = "UpdatePanel";
constexpr char kUpdateTheme[] = "kUpdateTheme";

// In the payload's order, which is not quite the host's.
constexpr struct {
  const char* name;
  size_t hostIndex;
} kThemeElements[] = {
    {"backgroundColor", 0},      {"textColor", 1},      {"focusColor", 2},
    {"inputBackgroundColor", 4}, {"inputTextColor", 3},
};

std::string ColourToXml(const ThemeColor& color) {
  const auto toByte = [](double component) { return static_cast<int32_t>(component * 255); };
  return XmlElement("color", XmlElement("alpha", color.alpha) +
                                 XmlElement("red", toByte(color.red)) +
                                 XmlElement("green", toByte(color.green)) +
                                 XmlElement("blue", toByte(color.blue)));
}

HostErr ToPanelResult(int32_t runtimeResult) { return runtimeResult == 0 ? kNoErr : kPanelErr; }

}  // namespace

HostErr PanelViewController::AddEventListener(const std::string& name) {
  return ToPanelResult(ChangeListener(plugPlug.addListener, TypeOf(name), OnCSXSEvent, this));
}

HostErr PanelViewController::RemoveEventListener(const std::string& name) {
  return ToPanelResult(ChangeListener(plugPlug.removeListener, TypeOf(name), OnCSXSEvent, this));
}

// The runtime goes on calling while the plug-in is unloaded, and after shutdown if a listener
// could not be removed. So `context` is trusted only if it is a view of the running plug-in.
void PanelViewController::OnCSXSEvent(const CSXSEvent* event, void* context) noexcept {
  if (!gPlugin) return;
  CatchToCode([&] {
    const AppContext appContext(gPlugin->GetPluginRef());
    if (!VERIFY(context) || !gPlugin->GetPanelManager().HasView(context)) return;
    static_cast<PanelViewController*>(context)->HandleEvent(event);
  });
}

void PanelViewController::HandleEvent(const CSXSEvent* event) {
  if (!event || !event->type) return;
  CSXSEventData received{event->type, event->data};
  if (routedEvents.contains(received.type)) {
    Notifier::Notify(kAifCSXSEventNotifier, &received);
  } else {
    owner.ForwardEvent(received.type, received.data);
  }
}

HostErr PanelViewController::SendData(const std::string& name, const PanelValues& values) const {
  std::string elements;
  for (const auto& [key, value] : values) elements += XmlElement(key, value);
  return Send(name, XmlElement("sendData", elements));
}

HostErr PanelViewController::UpdateTheme() const {
  const Suite<AIUIThemeSuite> suite;
  std::array<ThemeColor, std::size(kThemeElements)> colors;
  HostErr lastResult = kNoErr;
  int32_t index = 0;
  for (ThemeColor& color : colors) lastResult = suite->GetColor(kPanelTheme, index++, &color);

  std::string elements;
  for (const auto& [name, hostIndex] : kThemeElements) {
    elements += XmlElement(name, ColourToXml(colors[hostIndex]));
  }
  Send(kUpdateTheme, XmlElement("payload", XmlElement("theme", elements)));
  return lastResult;
}

int32_t PanelViewController::GetExtensionState() const {
  const Suite<AICSXSExtensionSuite> suite;
  int32_t state = 0;
  if (VERIFY(suite)) suite->GetState(GetExtensionId().c_str(), &state);
  return state;
}

void PanelViewController::SetReady(bool isReady) {
  ready = isReady;
  UpdateTheme();
}

HostErr PanelViewController::Send(const std::string& name, const std::string& payload) const {
  return ToPanelResult(Dispatch(TypeOf(name).c_str(), kAppId, payload));
}

ai::UnicodeString ToUnicodeString(const char* text) { return ai::UnicodeString(text ? text : ""); }

}  // namespace aif
