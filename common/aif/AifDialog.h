// A dialog is a panel that gets its values when it is ready and hands them back with OK. A plug-in
// derives its own `DialogController`, and builds the rest with `DialogInstance`.
#pragma once

#include <memory>
#include <string>

#include "common/aif/AifPanelContena.h"

namespace aif {

class DialogContena;

class DialogController {
 public:
  explicit DialogController(DialogContena* owner) : contena(owner) {}
  virtual ~DialogController() = default;

  // Sets the values that the dialog is about to be sent. Earlier ones stay unless set again.
  virtual void InitValues() = 0;
  // Anything but 0 keeps `OnOK` from running.
  virtual int32_t Validate() = 0;
  virtual void OnOK() = 0;
  // Runs in place of those two when the host could not take in the data that came with OK. Unless
  // it throws, the dialog's round ends as after `OnOK`.
  virtual void OnValuesLost(HostErr error) { throw error; }

  // These two read what came with the last OK.
  ai::UnicodeString GetValue(const std::string& key) const;
  bool GetBool(const std::string& key) const;

  // These are about what goes to the dialog.
  void SetValue(const std::string& key, const std::string& value) { values[key] = value; }
  void SetBool(const std::string& key, bool value) { SetValue(key, value ? "true" : "false"); }
  PanelValues GetValues() const { return values; }

 protected:
  DialogContena* contena;

 private:
  friend class DialogObserver;

  PanelValues values;
  ai::UnicodeString payload;
};

class DialogObserver : public PanelObserver {
 public:
  void OnEvent(const std::string& name, const void* data) override;
  HostErr AddEventListeners(PanelViewController* view, BasePlugin* plugin) override;
  HostErr RemoveEventListeners(PanelViewController* view, BasePlugin* plugin) override;
  void OnPanelReady(const void*) override {}

 private:
  void HandleOK(DialogController& controller, const char* data);
};

class DialogContena : public PanelContena {
 public:
  using PanelContena::PanelContena;

  // Null until the builder attaches it.
  std::unique_ptr<DialogController> controller;
};

// Builds a dialog's container with a controller of class Ctl.
template <class Ctl, class O, class C>
class DialogInstance : public PanelInstance<O, C> {
 public:
  explicit DialogInstance(std::string dialogId) : PanelInstance<O, C>(std::move(dialogId)) {
    this->contena->controller = std::make_unique<Ctl>(this->contena.get());
  }
};

// What a command does to a dialog. Without a container it does nothing.
class Dialog {
 public:
  explicit Dialog(DialogContena* dialogContena) : contena(dialogContena) {}
  virtual ~Dialog() = default;

  void Show() const {
    if (contena) contena->GetView()->LoadExtension();
  }

 private:
  DialogContena* contena;
};

}  // namespace aif
