// The comments of the current document and the layer they live on. The list is not kept up to
// date: a new one replaces it whenever the selection or the document changes.
#pragma once

#include <optional>
#include <vector>

#include "plugins/mk_comment/CommentMark.h"

// The comment layer is known by this title alone.
inline constexpr char kCommentLayerTitle[] = "QvRIZivozid DO NOT MODIFY";

class CommentList {
 public:
  // Starts without marks, and finds the comment layer if there is one.
  CommentList();

  // Makes the comment layer if it is missing, and appends the mark even if that fails.
  void Add(const CommentMark& mark);
  void RemoveLast() { marks.pop_back(); }
  int32_t GetCount() const { return static_cast<int32_t>(marks.size()); }
  // These give copies, which stay good when the list is replaced.
  std::optional<CommentMark> At(int32_t index) const;
  std::optional<CommentMark> Find(ArtHandle textFrame) const;

  // The setters answer the earlier state. A missing or unreadable layer counts as visible and
  // editable.
  bool SetHidden(bool hide);
  bool SetEditable(bool editable);
  bool IsVisible() const;

  // Does nothing in isolation mode. Throws when the new layer cannot be set up.
  void EnsureCommentLayer();
  void RefreshInsertionArt() const;

 private:
  void FindCommentLayer();
  void InitLayerFlags();

  std::vector<CommentMark> marks;
  LayerHandle commentLayer = nullptr;
};

// Tells in `matches` whether a layer has the comment layer's title, unless reading the title fails.
HostErr MatchCommentLayer(LayerHandle layer, bool& matches);

bool IsInIsolationMode();
bool HasSelectedComment();
void DeselectAllArt();
// Moves the host's insertion point off the comment layer, so that the user's next drawing does not
// land there. Throws on every failure.
void ResetInsertionPoint();
