/*
 * Connects the plug-in to its two panels, which it talks to in small XML payloads. Outgoing
 * messages are built from marks, colours or preferences, with document text escaped, and leave
 * through `Dispatch`. Incoming events reach static callbacks, which go through `React` to the live
 * controller; they store what the panel chose in the controller's fields, then post a host
 * notifier, or for a colour change act at once inside an application context. Rows in the panel
 * and marks in the comment list are matched by index alone, so both must hold the same comments in
 * the same order.
 */
#include "plugins/mk_comment/QvRiZivozidPanelController.h"

#include <cstdio>

#include "common/aif/AifLocaleString.h"
#include "common/host/AppContext.h"
#include "common/host/Guards.h"
#include "common/host/Xml.h"
#include "platform/Utf.h"
#include "platform/suites/ArtSuites.h"
#include "platform/suites/DocumentSuites.h"
#include "platform/suites/LayerSuite.h"
#include "platform/suites/NotifierSuite.h"
#include "plugins/mk_comment/CommentPreferences.h"
#include "plugins/mk_comment/QvRiZivozidPlugin.h"

namespace {

constexpr char kAppId[] = "QvRiZivozid";
constexpr char kPreferencesAppId[] = "QvRiZivozidUpdatePreferencesPanel";

constexpr char kClearEvent[] = HOST_EVENT_PREFIX ".QvRiZivozidClearQvRiZivozid";
constexpr char kAddEvent[] = HOST_EVENT_PREFIX ".QvRiZivozidAddQvRiZivozid";
constexpr char kUpdateEvent[] = HOST_EVENT_PREFIX ".QvRiZivozidUpdatePanel";
constexpr char kColorListEvent[] = HOST_EVENT_PREFIX ".QvRiZivozidUpdatePanelColorList";
constexpr char kPreferencesEvent[] = HOST_EVENT_PREFIX ".qvRiZivozidUpdatePreferencesPanel";

// Sent as the item when nothing is selected; real rows count from 0.
constexpr int32_t kNoItem = -1;

constexpr const char* kCommentColorNames[] = {"イエロー", "ブルー", "グリーン", "レッド"};
// `SendColorList` reads both tables with one index, so a colour needs its name at the same
// position.
static_assert(std::size(kCommentColorNames) == kCommentColorTable.size());

// Null for a character that goes out as it is.
const char* GetSubstitute(char32_t character) {
  switch (character) {
    case U'&':
      return "&amp;";
    case U'<':
      return "&lt;";
    case U'>':
      return "&gt;";
    case U'\t':
    case U'\n':
    case U'\r':
      return nullptr;
    // Bytes that are not UTF-8 read as the first. XML cannot carry the other two, nor the remaining
    // control characters, not even as entities.
    case kReplacementCharacter:
    case U'\uFFFE':
    case U'\uFFFF':
      return "\uFFFD";
    default:
      // Any other control character, such as U+0003, becomes a space, so the words around it stay
      // apart.
      return character < U' ' ? " " : nullptr;
  }
}

// For every text from the document or the preferences, which could otherwise put markup into the
// panel or break the payload. A panel that loses a row is out of step with the list.
std::string Escape(std::string text) {
  // Copies the unchanged stretches in one piece each, with `done` marking the end of what is
  // already dealt with. For "a&b" the ampersand is found at 1: "a" and "&amp;" are appended and
  // `done` becomes 2, and the last line adds "b".
  std::string escaped;
  size_t done = 0;
  for (std::string_view rest = text; !rest.empty();) {
    const size_t at = text.size() - rest.size();
    if (const char* substitute = GetSubstitute(TakeCodePoint(rest))) {
      escaped.append(text, done, at - done).append(substitute);
      done = text.size() - rest.size();
    }
  }
  // A rebuild sends every comment, and most need no copy.
  if (done == 0) return text;
  return escaped.append(text, done);
}

std::string BuildCommentElement(std::string label) {
  return XmlElement("qvrizivozid", Escape(std::move(label)));
}

// Writes no leading zeros, so a component below 16 would take one digit and shift the others. The
// colour table's lowest is 113, so its colours give two digits each: 255, 245, 113 becomes
// "0xfff571".
std::string FormatColorValue(int32_t red, int32_t green, int32_t blue) {
  // Room for eight hex digits per component, so that even a negative number, which prints as a
  // large unsigned one, is not cut.
  char text[std::size("0x") + 3 * std::size("ffffffff")];
  std::snprintf(text, sizeof text, "0x%x%x%x", static_cast<unsigned>(red),
                static_cast<unsigned>(green), static_cast<unsigned>(blue));
  return text;
}

int32_t ToByte(double component) { return static_cast<int32_t>(component * kFullComponent); }

// Only the first one: the panel may rely on that.
std::string UnescapeAmpersand(std::string text) {
  constexpr std::string_view kEntity = "&amp;";
  const size_t at = text.find(kEntity);
  // Keeps the ampersand and drops the four characters after it: "a&amp;b" becomes "a&b".
  if (at != std::string::npos) text.erase(at + 1, kEntity.size() - 1);
  return text;
}

// Without a closing tag after the opening one, the value runs to the end of the source.
ai::UnicodeString ExtractTagValue(const ai::UnicodeString& source, const char* name) {
  const std::string xml = source.ToUtf8();
  return ai::UnicodeString(UnescapeAmpersand(std::string(FindXmlElement(xml, name).text)));
}

// Null data becomes an empty string, so the callbacks need to check only the event itself.
ai::UnicodeString ToHostString(const char* data) {
  return ai::UnicodeString(data ? data : "", Encoding::kPlatform);
}

// The runtime goes on calling while the plug-in is unloaded, and after shutdown if a listener
// could not be removed. So `context` is trusted only if it is the running plug-in's controller.
template <class Reaction>
void React(void* context, Reaction reaction) noexcept {
  QvRiZivozidPanelController* controller = gPlugin ? gPlugin->GetPanelController() : nullptr;
  // An exception must stop here: leaving a `noexcept` function would end the host's process. The
  // code is dropped, since the runtime's callback has no result to carry it.
  if (controller && controller == context) CatchToCode([&] { reaction(*controller); });
}

void OnHideAllClicked(const CSXSEvent* event, void* context) {
  if (!event) return;
  React(context, [event](QvRiZivozidPanelController& controller) {
    const std::string hide = ExtractTagValue(ToHostString(event->data), "hide").ToUtf8();
    // Any other value, an empty one included, leaves `hideAll` as it was and posts nothing.
    if (hide != "true" && hide != "false") return;
    controller.hideAll = hide == "true";
    // The notification carries no data, so `hideAll` has to be set before it is posted.
    gNotifierSuite->Post(kHideLayerNotifier, nullptr);
  });
}

void OnItemSelect(const CSXSEvent* event, void* context) {
  if (!event) return;
  React(context, [event](QvRiZivozidPanelController& controller) {
    controller.ParsePanelData(event->data);
    // Only a notification goes out from here. Its receiver finds the choice in `selectedItem`,
    // which the line above has just read.
    gNotifierSuite->Post(kItemSelectedNotifier, nullptr);
  });
}

void OnPanelReady(const CSXSEvent*, void* context) {
  React(context, [](QvRiZivozidPanelController& controller) { controller.SendColorList(); });
}

void OnColorChanged(const CSXSEvent* event, void* context) {
  if (!event) return;
  React(context, [event](QvRiZivozidPanelController& controller) {
    // Read before the context is entered, so the chosen colour is kept even if the art cannot be
    // changed now. New comments are drawn in `currentColorId` too.
    controller.ParsePanelData(event->data);
    // What changes inside one context is one undo step. Outside, it could not be undone at all.
    const AppContext appContext(gPlugin->GetPluginRef());
    if (!appContext.IsEntered()) return;
    const ai::UnicodeString undoText = ToHostString("Undo UpdateObjects");
    const ai::UnicodeString redoText = ToHostString("Redo UpdateObjects");
    gUndoSuite->SetTexts(undoText.Address(), redoText.Address());
    controller.ApplyColor();
  });
}

constexpr struct {
  const char* type;
  EventCallback callback;
} kListeners[] = {
    {HOST_EVENT_PREFIX ".QvRiZivozidHideAllClicked", OnHideAllClicked},
    {HOST_EVENT_PREFIX ".QvRiZivozidItemSelect", OnItemSelect},
    {HOST_EVENT_PREFIX ".QvRiZivozidPanelReady", OnPanelReady},
    {HOST_EVENT_PREFIX ".QvRiZivozidColorChanged", OnColorChanged},
};

// A missing layer and a failed host call both count as not shown.
bool IsCommentLayerShown() {
  const ai::UnicodeString title = ToHostString(kCommentLayerTitle);
  LayerHandle layer = nullptr;
  HostBool visible = false;
  return gLayerSuite->FindByTitle(title.Address(), &layer) == kNoErr && layer &&
         gLayerSuite->GetVisible(layer, &visible) == kNoErr && visible;
}

bool IsSelected(ArtHandle art) {
  int32_t selected = 0;
  return gArtSuite->GetAttributes(art, kSelectedAttribute, &selected) == kNoErr && selected;
}

}  // namespace

int32_t QvRiZivozidPanelController::AddEventListeners() {
  return ChangeListeners(plugPlug.addListener);
}

int32_t QvRiZivozidPanelController::RemoveEventListeners() {
  return ChangeListeners(plugPlug.removeListener);
}

// Stops at the first failure and returns its code, leaving the listeners handled so far as they
// are. `this` goes along as the context that `React` later compares with the running controller,
// so removal has to come from the same object as registration.
int32_t QvRiZivozidPanelController::ChangeListeners(ListenerFunction change) {
  for (const auto& [type, callback] : kListeners) {
    if (const int32_t result = ChangeListener(change, type, callback, this)) return result;
  }
  return kNoErr;
}

// Needs a current preferences object, so call it after `Load` and before `Save`. The values are
// first copied into the controller's own fields, and the payload is built from those copies.
int32_t QvRiZivozidPanelController::SendPreferences() {
  const CommentPreferences& preferences = *gCommentPreferences;
  subLocX = preferences.subLocationX;
  subLocY = preferences.subLocationY;
  SetSubFontName(CommentPreferences::GetSubFontName());
  subFontSize = preferences.subFontSize;
  labelLocX = preferences.defLocationX;
  labelLocY = preferences.defLocationY;
  SetLabelFontName(CommentPreferences::GetDefFontName());
  labelFontSize = preferences.defFontSize;
  SetDefaultText(CommentPreferences::GetDefaultText());
  precision = preferences.precision;
  autoSort = preferences.autoSort;

  std::string elements = XmlElement("subfontsize", subFontSize);
  elements += XmlElement("subfontname", Escape(subFontName));
  elements += XmlElement("sublocx", subLocX);
  elements += XmlElement("sublocy", subLocY);
  elements += XmlElement("labelfontsize", labelFontSize);
  elements += XmlElement("labelfontname", Escape(labelFontName));
  elements += XmlElement("labellocx", labelLocX);
  elements += XmlElement("labellocy", labelLocY);
  elements += XmlElement("defaulttext", Escape(defaultText));
  elements += XmlElement("precision", precision);
  elements += XmlElement("autosort", autoSort);
  Dispatch(kPreferencesEvent, kPreferencesAppId, XmlElement("payload", elements));
  return kNoErr;
}

// An empty value leaves its field alone, so a message that brings only an item keeps the current
// colour.
void QvRiZivozidPanelController::ParsePanelData(const char* data) {
  const ai::UnicodeString source = ToHostString(data);
  const auto read = [&source](const char* name, int32_t& field) {
    const ai::UnicodeString value = ExtractTagValue(source, name);
    if (!value.IsEmpty()) value.ReadInteger(field);
  };
  read("item", selectedItem);
  read("colorid", currentColorId);
}

// Always 0, whatever the layer's state: the panel may rely on that.
void QvRiZivozidPanelController::ClearComments() const {
  Send(kClearEvent, XmlElement("visible", 0));
}

void QvRiZivozidPanelController::AddComment(const CommentMark& mark) const {
  // Throws when the label cannot be read, and then nothing is sent. `PlaceComment` calls this
  // before it adds the mark to the list, so in that case neither side gains a row.
  std::string elements = BuildCommentElement(mark.GetLabelText());
  elements += BuildVisibleElement();
  Send(kAddEvent, elements);
}

void QvRiZivozidPanelController::SendSelection() const {
  // Runs from the last index down to 0 and stops at the first selected frame, so among several
  // selected comments the highest index wins. Without a list or a selected comment nothing is
  // sent, and the panel keeps what it shows.
  for (int32_t index = commentList ? commentList->GetCount() : 0; index-- > 0;) {
    const std::optional<CommentMark> mark = commentList->At(index);
    if (mark && IsSelected(mark->GetTextFrameArt())) return UpdatePanel(*mark, index);
  }
}

void QvRiZivozidPanelController::UpdatePanel(const CommentMark& mark, int32_t index) const {
  std::string elements = XmlElement("item", index);
  // The line feed at the end of an identifier passes through `Escape` unchanged.
  elements += XmlElement("ID", Escape(mark.GetId()));
  elements += XmlElement("colorid", mark.GetColorId());
  Send(kUpdateEvent, elements);
}

// Uses the same event as `UpdatePanel`, with -1 for the item and blank or zero values for the
// rest.
void QvRiZivozidPanelController::ClearPanelSelection() const {
  Send(kUpdateEvent, XmlElement("item", kNoItem) + XmlElement("label", "") + XmlElement("ID", "") +
                         XmlElement("locx", 0) + XmlElement("locy", 0) + BuildVisibleElement());
}

void QvRiZivozidPanelController::SendColorList() const {
  std::string colors;
  for (size_t i = 0; i < kCommentColorTable.size(); ++i) {
    const auto [red, green, blue] = kCommentColorTable[i];
    // Colour ids start at 1, so the table's index 3 goes out as id 4.
    std::string color = XmlElement("colorid", kFirstColorId + static_cast<int32_t>(i));
    color += XmlElement("colorval", FormatColorValue(ToByte(red), ToByte(green), ToByte(blue)));
    color += XmlElement("colorlabel", aif::LocaleString(kCommentColorNames[i]).ToString());
    colors += XmlElement("color", color);
  }
  Send(kColorListEvent, XmlElement("colorlist", colors));
}

void QvRiZivozidPanelController::SelectFromPanel() {
  // With the layer hidden or absent, the choice changes neither the selection nor the panel.
  if (!IsCommentLayerShown()) return;
  if (const std::optional<CommentMark> mark = GetChosenMark()) {
    UpdatePanel(*mark, selectedItem);
    DeselectAllArt();
    mark->Select();
    // Takes over the comment's colour, so the next new box is drawn in it.
    currentColorId = mark->GetColorId();
  } else {
    // The chosen row has no mark, so the old selection is cleared rather than left to look like
    // the answer.
    DeselectAllArt();
    ResetInsertionPoint();
  }
}

// The caller must have entered an application context and set the undo texts, as `OnColorChanged`
// does.
void QvRiZivozidPanelController::ApplyColor() const {
  const std::optional<CommentMark> mark = GetChosenMark();
  if (!mark) return;
  CatchToCode([&] {
    // If this throws, the selection and the list stay as they were.
    mark->SetColorId(currentColorId);
    mark->Select();
    gPlugin->RebuildCommentList();
  });
}

// `selectedItem` comes from the panel and may match no comment, so callers must be ready for an
// empty result.
std::optional<CommentMark> QvRiZivozidPanelController::GetChosenMark() const {
  return commentList ? commentList->At(selectedItem) : std::nullopt;
}

// Without a list the element is left out altogether, which is not the same as sending 0 for a
// hidden layer.
std::string QvRiZivozidPanelController::BuildVisibleElement() const {
  return commentList ? XmlElement("visible", commentList->IsVisible() ? "1" : "0") : std::string();
}

// For the comment panel only; the preferences panel has its own id, so `SendPreferences` calls
// `Dispatch` itself.
void QvRiZivozidPanelController::Send(const char* type, const std::string& elements) const {
  Dispatch(type, kAppId, XmlElement("payload", elements));
}
