/*
 * Turns panel actions into runtime events with small XML payloads, and reads the plug-in's answers
 * back out of the events that the runtime has received. The rows are not stored here but worked
 * out afresh from those events, while TakeEvents keeps its place in them between calls.
 */
#include "standin/CommentPanel.h"

namespace standin {
namespace {

constexpr std::string_view kTypePrefix = HOST_EVENT_PREFIX ".";

std::string TypeOf(const std::string& name) {
  return std::string(kTypePrefix) + "QvRiZivozid" + name;
}

std::string ItemElement(int row) { return "<item>" + std::to_string(row) + "</item>"; }

}  // namespace

void CommentPanel::Send(const std::string& name, const char* data) {
  runtime.Fire(TypeOf(name), data);
}

void CommentPanel::SelectRow(int row) { Send("ItemSelect", ItemElement(row).c_str()); }

void CommentPanel::ChangeColor(int row, int colorId) {
  const std::string data = ItemElement(row) + "<colorid>" + std::to_string(colorId) + "</colorid>";
  Send("ColorChanged", data.c_str());
}

void CommentPanel::HideAll(bool hide) {
  Send("HideAllClicked", hide ? "<hide>true</hide>" : "<hide>false</hide>");
}

std::vector<std::string> CommentPanel::TakeEvents() {
  return runtime.Take(taken, "QvRiZivozid", kTypePrefix);
}

std::vector<std::string> CommentPanel::GetRows() const {
  const std::string clear = TypeOf("ClearQvRiZivozid");
  const std::string add = TypeOf("AddQvRiZivozid");
  std::vector<std::string> rows;
  // Goes back from the newest event to the last clear, since rows added before it are gone.
  // Inserting at the front restores their order.
  for (auto event = runtime.received.rbegin();
       event != runtime.received.rend() && event->type != clear; ++event) {
    if (event->type == add) rows.insert(rows.begin(), ReadElement(event->data, "qvrizivozid"));
  }
  return rows;
}

std::string ReadElement(const std::string& xml, const std::string& name) {
  const size_t tag = xml.find('<' + name + '>');
  if (tag == std::string::npos) return {};
  const size_t start = xml.find('>', tag) + 1;
  std::string text = xml.substr(start, xml.find('<', start) - start);

  constexpr std::pair<std::string_view, char> kEntities[] = {
      {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
  for (size_t at = 0; at < text.size(); ++at) {
    for (const auto& [entity, character] : kEntities) {
      if (text.compare(at, entity.size(), entity) != 0) continue;
      // The scan moves on past the character just put in, so an escaped ampersand followed by lt;
      // stays as text and is not decoded a second time.
      text.replace(at, entity.size(), 1, character);
      break;
    }
  }
  return text;
}

}  // namespace standin
