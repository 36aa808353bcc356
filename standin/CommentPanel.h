// Plays the HTML side of the comment panel.
#pragma once

#include "platform/Settings.h"
#include "standin/Runtime.h"

namespace standin {

class CommentPanel {
 public:
  static constexpr char kExtensionId[] = MAKER_PREFIX ".quorvane.qvRiZivozidUI.extension";

  explicit CommentPanel(Runtime& extensionRuntime) : runtime(extensionRuntime) {}

  bool IsOpen() const { return runtime.openExtensions.contains(kExtensionId); }

  // `name` is the part of the event's name that follows "QvRiZivozid".
  void Send(const std::string& name, const char* data);
  void SelectRow(int row);
  void ChangeColor(int row, int colorId);
  void HideAll(bool hide);

  // The events that arrived since the last call, each as its name, a blank and its payload.
  std::vector<std::string> TakeEvents();
  // The labels of the rows, as a panel would show them.
  std::vector<std::string> GetRows() const;

 private:
  Runtime& runtime;
  size_t taken = 0;
};

// The text of the first element of that name, without entities. Empty if there is none.
std::string ReadElement(const std::string& xml, const std::string& name);

}  // namespace standin
