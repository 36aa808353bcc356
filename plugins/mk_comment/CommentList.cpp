#include "plugins/mk_comment/CommentList.h"

#include <algorithm>

#include "common/host/Guards.h"
#include "platform/suites/DocumentSuites.h"
#include "platform/suites/LayerSuite.h"
#include "plugins/mk_comment/MatchedArt.h"

namespace {

constexpr HostErr kNothingFoundErr = FourCC("NULL");

using FlagGetter = decltype(AILayerSuite::GetVisible);
using FlagSetter = decltype(AILayerSuite::SetVisible);

std::optional<bool> ReadFlag(LayerHandle layer, FlagGetter get) {
  HostBool flag = true;
  if (!layer || get(layer, &flag) != kNoErr) return std::nullopt;
  return flag != 0;
}

// Answers the earlier value. A flag that cannot be read is left alone and counts as set.
bool ExchangeFlag(LayerHandle layer, FlagGetter get, FlagSetter set, bool wanted) {
  const std::optional<bool> before = ReadFlag(layer, get);
  if (before && *before != wanted) set(layer, wanted);
  return before.value_or(true);
}

LayerHandle FindFirstOtherLayer() {
  LayerHandle layer = nullptr;
  ThrowIfError(gLayerSuite->GetFirst(&layer));
  while (layer) {
    bool isCommentLayer = false;
    ThrowIfError(MatchCommentLayer(layer, isCommentLayer));
    LayerHandle next = nullptr;
    if (!isCommentLayer || gLayerSuite->GetNext(layer, &next) != kNoErr) return layer;
    layer = next;
  }
  throw HostErr{kNothingFoundErr};
}

}  // namespace

CommentList::CommentList() {
  CatchToCode([this] { FindCommentLayer(); });
  RefreshInsertionArt();
}

void CommentList::Add(const CommentMark& mark) {
  if (!commentLayer) CatchToCode([this] { EnsureCommentLayer(); });
  // The panel counts its rows from the last clear, so list and panel must grow together.
  marks.push_back(mark);
}

std::optional<CommentMark> CommentList::At(int32_t index) const {
  if (index < 0 || index >= GetCount()) return std::nullopt;
  return marks[static_cast<size_t>(index)];
}

std::optional<CommentMark> CommentList::Find(ArtHandle textFrame) const {
  for (const CommentMark& mark : marks) {
    if (mark.GetTextFrameArt() == textFrame) return mark;
  }
  return std::nullopt;
}

bool CommentList::SetHidden(bool hide) {
  return !ExchangeFlag(commentLayer, gLayerSuite->GetVisible, gLayerSuite->SetVisible, !hide);
}

bool CommentList::SetEditable(bool editable) {
  return ExchangeFlag(commentLayer, gLayerSuite->GetEditable, gLayerSuite->SetEditable, editable);
}

bool CommentList::IsVisible() const {
  return ReadFlag(commentLayer, gLayerSuite->GetVisible).value_or(true);
}

void CommentList::FindCommentLayer() {
  LayerHandle layer = nullptr;
  if (gLayerSuite->GetFirst(&layer) != kNoErr) return;
  while (layer) {
    bool matches = false;
    if (MatchCommentLayer(layer, matches) != kNoErr) return;
    if (matches) {
      commentLayer = layer;
      return;
    }
    if (gLayerSuite->GetNext(layer, &layer) != kNoErr) return;
  }
}

void CommentList::EnsureCommentLayer() {
  if (IsInIsolationMode() || commentLayer) return;
  LayerHandle layer = nullptr;
  if (gLayerSuite->Insert(nullptr, kPaintOrder, &layer) != kNoErr) return;
  commentLayer = layer;

  const ai::UnicodeString title(kCommentLayerTitle, Encoding::kPlatform);
  gLayerSuite->SetTitle(commentLayer, title.Address());
  InitLayerFlags();
}

void CommentList::InitLayerFlags() {
  if (!commentLayer) return;
  ThrowIfError(gLayerSuite->SetFirstFlag(commentLayer, true));
  ThrowIfError(gLayerSuite->SetSecondFlag(commentLayer, true));
}

void CommentList::RefreshInsertionArt() const {
  // Never the earlier handle: that art may be deleted, or belong to another document.
  ArtHandle art = nullptr;
  const bool found = commentLayer && gArtSuite->GetFirstOfLayer(commentLayer, &art) == kNoErr;
  gInsertionArt = found ? art : nullptr;
}

HostErr MatchCommentLayer(LayerHandle layer, bool& matches) {
  ai::UnicodeString title;
  if (const HostErr error = gLayerSuite->GetTitle(layer, title.Address())) return error;
  matches = title.ToPlatform() == kCommentLayerTitle;
  return kNoErr;
}

bool IsInIsolationMode() { return gIsolationModeSuite->GetMode() == kInIsolationMode; }

bool HasSelectedComment() {
  MatchedArt selected = MatchedArt::Selected();
  const bool found = std::any_of(selected.begin(), selected.end(),
                                 [](ArtHandle art) { return CommentMark(art).IsComment(); });
  ThrowIfError(selected.Free());
  return found;
}

void DeselectAllArt() {
  gDocumentSuite->Sync();
  for (ArtHandle art : MatchedArt::Selected()) {
    gArtSuite->SetAttributes(art, kSelectionAttributes, 0);
  }
}

void ResetInsertionPoint() {
  ArtHandle art = nullptr;
  ThrowIfError(gArtSuite->GetFirstOfLayer(FindFirstOtherLayer(), &art));
  if (!art) throw HostErr{kNothingFoundErr};
  ThrowIfError(gArtSuite->SetInsertionPoint(art));
}
