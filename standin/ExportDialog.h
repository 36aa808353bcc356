// Plays the HTML side of the export dialog.
#pragma once

#include "platform/Settings.h"
#include "standin/Runtime.h"

namespace standin {

class ExportDialog {
 public:
  static constexpr char kExtensionId[] = MAKER_PREFIX ".quorvane.qvExportDlg";

  explicit ExportDialog(Runtime& extensionRuntime) : runtime(extensionRuntime) {}

  bool IsOpen() const { return runtime.openExtensions.contains(kExtensionId); }

  void Send(const std::string& name, const char* data = nullptr) {
    runtime.Fire(TypePrefix() + name, data);
  }

  // Presses OK with the named check boxes ticked.
  void PressOK(const std::vector<std::string>& ticked, const std::string& encodeType = "0") {
    std::string data = "<values>";
    for (const std::string& key : ticked) {
      data.append("<").append(key).append(">true</").append(key).append(">");
    }
    data += "<encodeType>" + encodeType + "</encodeType></values>";
    Send("kOKButtonClick", data.c_str());
  }

  // The events that arrived since the last call, each as its name, a blank and its payload.
  std::vector<std::string> TakeEvents() { return runtime.Take(taken, "UpdatePanel", TypePrefix()); }

 private:
  static std::string TypePrefix() { return std::string(kExtensionId) + '#'; }

  Runtime& runtime;
  size_t taken = 0;
};

}  // namespace standin
