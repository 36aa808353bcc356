// The comment tool: the plug-in object's handlers for tool and timer messages.
#include <algorithm>

#include "common/aif/AifLocaleString.h"
#include "common/host/Guards.h"
#include "common/legacy/aipfc/IAIDocumentView.h"
#include "platform/suites/ArtSuites.h"
#include "platform/suites/DocumentSuites.h"
#include "platform/suites/ToolSuites.h"
#include "platform/suites/UserSuite.h"
#include "plugins/mk_comment/QvRiZivozidPlugin.h"
#include "plugins/mk_comment/resources/Ids.h"

namespace {

constexpr HostErr kMouseUpFailedErr = FourCC("EDTM");

constexpr double kDefaultWidth = 120;
constexpr double kDefaultHeight = 50;
constexpr char kNewLabel[] = "＜新規コメント＞";
constexpr char kIsolationMessage[] = "編集モードではコメントを作成できません。";

constexpr char kRetryTimerName[] = "ResetInsertionPointTimer";
constexpr int32_t kRetryPeriod = 10;

using Snapper = aipfc::IAICursorSnapSuite;
using Hit = Owned<HitRef, gHitTestSuite, &AIHitTestSuite::Release>;

// `point` keeps the raw cursor position when snapping fails. The snapper is the handler's, so that
// its suite stays held until the handler returns.
void Snap(Snapper& snapper, const ToolMessage& message, Point& point,
          decltype(&Snapper::Track) track = &Snapper::Track) {
  point = message.cursor;
  (snapper.*track)(message.cursor, message.event, point);
}

Rect Span(const Point& a, const Point& b) {
  return {std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
}

// The host may tie the art to `hit`, so keep that for as long as the art is used.
ArtHandle FindArtAt(const Point& point, Hit& hit) {
  gHitTestSuite->Test(nullptr, &point, 0, hit.Address());
  if (!hit) return nullptr;

  const bool isHit = gHitTestSuite->IsHit(hit.Get());
  HitData data{};
  gHitTestSuite->GetData(hit.Get(), &data);
  return isHit && data.hit ? gHitTestSuite->GetArt(hit.Get()) : nullptr;
}

// Tells whether it succeeded.
bool LeaveCommentLayer() {
  return kNoErr == CatchToCode([] {
           DeselectAllArt();
           ResetInsertionPoint();
         });
}

}  // namespace

HostErr QvRiZivozidPlugin::TrackToolCursor(ToolMessage* message) {
  if (gUserSuite) gUserSuite->SetCursor(TOOL_CURSOR_ID, cursorResourceManager);
  // The host follows the pointer through this call; we have no use for the point.
  Point snapped;
  Snapper snapper;
  Snap(snapper, *message, snapped);
  return kNoErr;
}

HostErr QvRiZivozidPlugin::ToolMouseDown(ToolMessage* message) {
  Snapper snapper;
  Snap(snapper, *message, dragStart);
  return kNoErr;
}

HostErr QvRiZivozidPlugin::ToolMouseDrag(ToolMessage* message) {
  // The preview is real art, which the next message takes back again.
  const HostErr revertResult = gUndoSuite->Revert();
  Snapper snapper;
  Snap(snapper, *message, dragEnd);
  NewCommentRectangle(Span(dragStart, dragEnd));
  return revertResult;
}

HostErr QvRiZivozidPlugin::ToolMouseUp(ToolMessage* message) {
  HostErr result = kNoErr;
  const HostErr failure = CatchToCode([&] { result = FinishGesture(*message); });
  return failure ? kMouseUpFailedErr : result;
}

HostErr QvRiZivozidPlugin::FinishGesture(const ToolMessage& message) {
  const HostErr revertResult = gUndoSuite->Revert();
  Snapper snapper;
  Snap(snapper, message, dragEnd, &Snapper::TrackEnd);

  if (IsInIsolationMode()) {
    gUserSuite->ShowError(aif::LocaleString(kIsolationMessage).ToUnicodeString().Address());
    return revertResult;
  }

  // A box without width is of no use, so a straight drag up or down counts as a click too.
  if (dragStart.x == dragEnd.x) {
    if (HandleClickOnComment(message.cursor)) return kNoErr;
    dragEnd = {dragStart.x + kDefaultWidth, dragStart.y - kDefaultHeight};
  }
  PlaceComment();
  return revertResult;
}

// Tells whether the click is dealt with, so that no new box is to be placed.
bool QvRiZivozidPlugin::HandleClickOnComment(const Point& cursor) {
  Hit hit;
  ArtHandle art = FindArtAt(cursor, hit);
  if (!art) return false;

  LayerHandle layer = nullptr;
  gArtSuite->GetLayer(art, &layer);
  bool onCommentLayer = false;
  // On an unknown layer the click may be on a comment, and a new box would cover it.
  if (!layer || MatchCommentLayer(layer, onCommentLayer) != kNoErr) return true;
  if (!onCommentLayer) return false;

  DeselectAllArt();
  const std::optional<CommentMark> mark = GetCommentList().Find(art);
  if (mark) mark->BeginTextEdit();
  return mark.has_value();
}

void QvRiZivozidPlugin::PlaceComment() {
  GetCommentList().EnsureCommentLayer();
  const bool wasEditable = commentList->SetEditable(true);
  const bool wasHidden = commentList->SetHidden(false);
  // Never unlocks or shows: a state that could not be read comes back as editable and visible.
  const ScopeExit restoreLayer([&] {
    if (!wasEditable) commentList->SetEditable(false);
    if (wasHidden) commentList->SetHidden(true);
  });
  commentList->RefreshInsertionArt();

  const CommentMark mark =
      CommentMark::Create(Span(dragStart, dragEnd), aif::LocaleString(kNewLabel).ToUnicodeString(),
                          panelController->currentColorId);
  // Without its identifier the box is no comment, and the next rebuild would not find it.
  if (!mark.HasId()) throw HostErr{kMouseUpFailedErr};

  panelController->AddComment(mark);
  commentList->Add(mark);
  DeselectAllArt();
  mark.BeginTextEdit();
}

HostErr QvRiZivozidPlugin::SelectTool(ToolMessage*) {
  gIsolationModeSuite->Leave();
  return kNoErr;
}

HostErr QvRiZivozidPlugin::DeselectTool(ToolMessage* message) {
  if (!LeaveCommentLayer()) {
    TimerHandle timer = nullptr;
    gTimerSuite->Add(message->header.plugin, kRetryTimerName, kRetryPeriod, &timer);
  }
  return kNoErr;
}

HostErr QvRiZivozidPlugin::GoTimer(TimerMessage* message) {
  const bool retry = !LeaveCommentLayer();
  gTimerSuite->SetActive(message->timer, retry);
  return kNoErr;
}
