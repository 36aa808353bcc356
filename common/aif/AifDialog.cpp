/*
 * Runs a dialog's round through the events of its panel. When the panel is ready, the controller
 * sets its values and they are sent; OK brings the edited values back as one text, which the
 * controller checks and acts on. Cancel ends the round without asking the controller.
 */
#include "common/aif/AifDialog.h"

#include "common/aif/AifXmlValue.h"
#include "common/host/Guards.h"

namespace aif {
namespace {

constexpr char kOKButtonClick[] = "kOKButtonClick";
constexpr char kCancelButtonClick[] = "kCancelButtonClick";
constexpr char kUpdatePanel[] = "kUpdatePanel";

}  // namespace

ai::UnicodeString DialogController::GetValue(const std::string& key) const {
  return GetXmlValue(payload, key);
}

bool DialogController::GetBool(const std::string& key) const {
  return ToBool(GetValue(key).ToUtf8());
}

void DialogObserver::OnEvent(const std::string& name, const void* data) {
  PanelObserver::OnEvent(name, data);
  const auto* dialog = dynamic_cast<DialogContena*>(contena);
  // Any other container, or a dialog whose controller is not attached yet, gets only the base
  // class's handling.
  if (!dialog || !dialog->controller) return;

  if (name == kPanelReady) {
    dialog->controller->InitValues();
    dialog->GetView()->SendData(kUpdatePanel, dialog->controller->GetValues());
  } else if (name == kOKButtonClick) {
    HandleOK(*dialog->controller, static_cast<const char*>(data));
  } else if (name == kCancelButtonClick) {
    dialog->GetView()->SetReady(false);
  }
}

void DialogObserver::HandleOK(DialogController& controller, const char* data) {
  // The text is converted before `Validate`, which may read it through `GetValue`.
  if (const HostErr error = CatchToCode([&] { controller.payload = ToUnicodeString(data); })) {
    controller.OnValuesLost(error);
  } else if (controller.Validate() == 0) {
    controller.OnOK();
  } else {
    // Rejected values leave the view ready, so the user can correct them and press OK again.
    return;
  }
  contena->GetView()->SetReady(false);
}

HostErr DialogObserver::AddEventListeners(PanelViewController* view, BasePlugin* plugin) {
  if (const HostErr error = PanelObserver::AddEventListeners(view, plugin)) return error;
  if (const HostErr error = view->AddEventListener(kOKButtonClick)) return error;
  return view->AddEventListener(kCancelButtonClick);
}

HostErr DialogObserver::RemoveEventListeners(PanelViewController* view, BasePlugin* plugin) {
  // The result is dropped so that the two button listeners are removed in any case.
  PanelObserver::RemoveEventListeners(view, plugin);
  if (const HostErr error = view->RemoveEventListener(kOKButtonClick)) return error;
  return view->RemoveEventListener(kCancelButtonClick);
}

}  // namespace aif
