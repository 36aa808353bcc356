/*
 * Answers the document, undo and isolation suites from the current document, and plays the user's
 * edits on it. Changes of document or selection raise a flag, and Settle closes the undo step and
 * turns the flags into notifications. The user's edits call Settle themselves, while changes made
 * by a plug-in wait for onIdle, which runs it when the outermost call into a plug-in has returned.
 */
#include "standin/Documents.h"

#include <algorithm>

#include "platform/Utf.h"
#include "platform/suites/DocumentSuites.h"
#include "platform/suites/NotifierSuite.h"
#include "standin/KnownNumbers.h"

namespace standin {

Documents::Documents(Core& owner, Strings& strings, Plugins& loadedPlugins)
    : core(owner), plugins(loadedPlugins) {
  core.onIdle = [this] { Settle(); };

  SERVE(AIDocumentSuite, GetFilePath) = [this, &strings](HostPath* path) {
    // With an empty path the plug-in's variable is left as it was, and the call still succeeds.
    if (!Current().path.empty()) strings.Write(path, Current().path);
  };
  SERVE(AIDocumentSuite, Sync) = [this] { Current(); };
  SERVE(AIDocumentSuite, GetCurrent) = [this](DocumentHandle* document) {
    *document = reinterpret_cast<DocumentHandle>(Current().serial);
  };
  SERVE(AIDocumentSuite, LeaveText) = [this] { Current().textFocus.reset(); };
  SERVE(AIDocumentListSuite, MakeCurrent) = [this](DocumentHandle handle, HostBool one) {
    if (one != 1) throw Refusal{kRefusedErr};
    // Compares serials, so a handle from before a Reopen matches no document and is refused.
    const auto found = std::find_if(open.begin(), open.end(), [&](const Document& document) {
      return document.serial == reinterpret_cast<size_t>(handle);
    });
    if (found == open.end()) throw Refusal{kBadHandleErr};
    current = &*found;
    documentChanged = true;
  };

  SERVE(AIUndoSuite, SetTexts) = [this, &strings](const HostString* undo, const HostString* redo) {
    Current().undoText = strings.Read(undo);
    Current().redoText = strings.Read(redo);
  };
  SERVE(AIUndoSuite, Revert) = [this] { Current().RevertOpenStep(); };

  SERVE(AIIsolationModeSuite, Leave) = [this] { Current().isolated = false; };
  SERVE_INFALLIBLE(AIIsolationModeSuite, GetMode) = [this] { return Current().isolated; };
}

Document& Documents::Open(std::string path) {
  Document& document = open.emplace_back();
  document.serial = ++lastSerial;
  document.path = std::move(path);
  document.AddLayer("Layer 1");
  SwitchTo(document);
  return document;
}

void Documents::SwitchTo(Document& document) {
  current = &document;
  documentChanged = true;
  Settle();
}

void Documents::Close() {
  // The test needs the old value of current, which may therefore move on only after the removal.
  // The last of the remaining documents then takes over.
  open.remove_if([this](const Document& document) { return &document == current; });
  current = open.empty() ? nullptr : &open.back();
  documentChanged = true;
  Settle();
}

void Documents::Reopen() {
  Document& document = Current();
  document.serial = ++lastSerial;
  document.history.clear();
  document.textFocus.reset();
  document.isolated = false;
  for (Art& object : document.art) object.attributes = 0;
  SwitchTo(document);
}

void Documents::Select(const std::vector<size_t>& art) {
  constexpr int32_t kBits = known::kSelectionAttributes;
  for (const size_t index : Current().GetSelection()) SetAttributes(index, kBits, 0);
  for (const size_t index : art) SetAttributes(index, kBits, kBits);
  // Raised even if the same art was selected before, so Type also reports new text in a frame that
  // was already selected.
  selectionChanged = true;
  Settle();
}

void Documents::Type(size_t frame, std::string_view text) {
  Current().BeginChange();
  Current().art[frame].text = Utf8ToUtf16(text);
  Select({frame});
}

void Documents::DeleteArt(size_t art) {
  ChangeAndWatchSelection([art](Document& document) { document.RemoveArt(art); });
}

void Documents::DeleteLayer(size_t layer) {
  ChangeAndWatchSelection([layer](Document& document) { document.RemoveLayer(layer); });
}

void Documents::ChangeAndWatchSelection(const std::function<void(Document&)>& change) {
  const std::vector<size_t> selection = Current().GetSelection();
  Current().BeginChange();
  change(Current());
  selectionChanged |= Current().GetSelection() != selection;
  Settle();
}

void Documents::Undo() {
  Current().UndoLastStep();
  selectionChanged = true;
  Settle();
}

void Documents::Settle() {
  // A gesture stays one undo step, however many calls it takes.
  if (current && !inGesture) current->CloseStep();
  if (holdNotifications) return;
  // Each flag is cleared before its notification, because Settle can run again when the plug-in
  // returns and would otherwise notify once more. Flags raised while notifications are held stay
  // up for a later Settle.
  if (std::exchange(documentChanged, false)) plugins.Notify(kDocumentChangedNotifier);
  if (std::exchange(selectionChanged, false)) plugins.Notify(kSelectionChangedNotifier);
}

Document& Documents::Change() {
  // The violation is noted, but the change still goes ahead.
  if (!plugins.IsInContext()) core.ReportViolation("document changed outside any context");
  Current().BeginChange();
  return Current();
}

void Documents::SetAttributes(size_t art, int32_t mask, int32_t attributes) {
  int32_t& present = Current().art[art].attributes;
  // With present 0101, mask 0011 and attributes 0010 in binary this gives 0110: bits outside the
  // mask stay.
  const int32_t wanted = (present & ~mask) | (attributes & mask);
  selectionChanged |= std::exchange(present, wanted) != wanted;
}

}  // namespace standin
