/*
 * Holds layers and art in two vectors whose entries are never erased, so an index stays a valid
 * name for good. Removing marks entries as dead, and lookups pass over them. For undo, BeginChange
 * copies both vectors before the first change of a step, and CloseStep moves that copy into the
 * history. Restore puts a copy back, either the open one for RevertOpenStep or the newest in the
 * history for UndoLastStep.
 */
#include "standin/Document.h"

#include <algorithm>
#include <utility>

#include "platform/Utf.h"
#include "standin/KnownNumbers.h"

namespace standin {
namespace {

template <class Predicate>
std::vector<size_t> IndicesOfLiveArt(const std::vector<Art>& art, Predicate matches) {
  std::vector<size_t> indices;
  for (size_t i = 0; i < art.size(); ++i) {
    if (art[i].alive && matches(art[i])) indices.push_back(i);
  }
  return indices;
}

// Unlike anything that the plug-ins set, so that a field they forget shows.
PathStyle MakeDefaultStyle() {
  PathStyle style{};
  style.filled = true;
  style.fillColor = style.strokeColor = PaintColor::Rgb(1, 1, 1);
  style.strokeWidth = 9;
  style.dashCount = 2;
  return style;
}

}  // namespace

const PathStyle& Art::GetStyle() const {
  static const PathStyle kDefault = MakeDefaultStyle();
  return style ? *style : kDefault;
}

Rect Art::GetBounds() const {
  if (segments.empty()) return {};
  const Point first = segments.front().anchor;
  Rect bounds{first.x, first.y, first.x, first.y};
  for (const PathSegment& segment : segments) {
    const auto [x, y] = segment.anchor;
    // Top takes the largest y and bottom the smallest, as y grows upwards. Only anchors count, so
    // a curve may bulge out of the box.
    bounds = {std::min(bounds.left, x), std::max(bounds.top, y), std::max(bounds.right, x),
              std::min(bounds.bottom, y)};
  }
  return bounds;
}

bool Art::IsSelected() const { return attributes & known::kSelectedAttribute; }

size_t Document::AddLayer(std::string title) {
  const size_t index = layers.size();
  layers.push_back({true, std::move(title), AddArt(Art::Type::kGroup, index)});
  return index;
}

size_t Document::AddArt(Art::Type type, size_t layer) {
  art.push_back({true, type, layer});
  return art.size() - 1;
}

size_t Document::AddRectangle(size_t layer, const Rect& bounds) {
  const size_t index = AddArt(Art::Type::kPath, layer);
  for (const Point corner : {Point{bounds.left, bounds.bottom}, Point{bounds.right, bounds.bottom},
                             Point{bounds.right, bounds.top}, Point{bounds.left, bounds.top}}) {
    // All three points coincide, which makes the sides straight.
    art[index].segments.push_back({corner, corner, corner, true});
  }
  art[index].closed = true;
  return index;
}

size_t Document::AddText(size_t layer, const Rect& bounds, std::string_view text) {
  // The path is made before the frame, so the frame is painted above it and FindArtAt finds the
  // frame.
  const size_t rectangle = AddRectangle(layer, bounds);
  const size_t index = AddArt(Art::Type::kTextFrame, layer);
  art[index].path = rectangle;
  art[index].text = Utf8ToUtf16(text);
  return index;
}

void Document::RemoveArt(size_t index) {
  // A frame leads to its path, and the loop then kills every frame on that path, including the one
  // asked for.
  const size_t shape = art[index].type == Art::Type::kTextFrame ? art[index].path : index;
  art[shape].alive = false;
  for (Art& object : art) {
    if (object.type == Art::Type::kTextFrame && object.path == shape) object.alive = false;
  }
}

void Document::RemoveLayer(size_t index) {
  layers[index].alive = false;
  for (Art& object : art) {
    if (object.layer == index) object.alive = false;
  }
}

std::vector<size_t> Document::GetLayers() const {
  std::vector<size_t> indices;
  for (size_t i = layers.size(); i-- > 0;) {
    if (layers[i].alive) indices.push_back(i);
  }
  return indices;
}

std::optional<size_t> Document::FindLayer(std::string_view title) const {
  for (const size_t index : GetLayers()) {
    if (layers[index].title == title) return index;
  }
  return std::nullopt;
}

std::vector<size_t> Document::GetArt(Art::Type type) const {
  return IndicesOfLiveArt(art, [type](const Art& object) { return object.type == type; });
}

std::vector<size_t> Document::GetSelection() const {
  return IndicesOfLiveArt(art, [](const Art& object) { return object.IsSelected(); });
}

std::optional<size_t> Document::FindArtAt(Point point) const {
  const std::vector<size_t> hits = IndicesOfLiveArt(art, [&](const Art& object) {
    if (object.type == Art::Type::kGroup || !layers[object.layer].visible) return false;
    // A text frame has no segments of its own, so its path gives the box.
    const Rect box = (object.type == Art::Type::kPath ? object : art[object.path]).GetBounds();
    return point.x >= box.left && point.x <= box.right && point.y >= box.bottom &&
           point.y <= box.top;
  });
  if (hits.empty()) return std::nullopt;
  // Art is painted in index order, so the last hit is on top.
  return hits.back();
}

void Document::BeginChange() {
  // Later changes of the same step keep the first copy, or undo would stop halfway.
  if (!openStep) openStep = UndoStep{layers, art};
}

void Document::RevertOpenStep() {
  if (openStep) Restore(std::move(*openStep));
  // Moving out of an optional leaves it engaged, so it has to be reset.
  openStep.reset();
}

void Document::CloseStep() {
  if (openStep) {
    openStep->undoText = undoText;
    openStep->redoText = redoText;
    history.push_back(std::move(*openStep));
  }
  openStep.reset();
  // Cleared even when no step was open, so unused texts do not stick to a later step.
  undoText.clear();
  redoText.clear();
}

void Document::UndoLastStep() {
  if (history.empty()) return;
  Restore(std::move(history.back()));
  history.pop_back();
}

void Document::Restore(UndoStep step) {
  // What was made since stays as dead entries, so that its indices are not used again.
  step.layers.resize(layers.size());
  // With 3 entries in the copy and 5 now, entries 3 and 4 come back with alive false.
  step.art.resize(art.size());
  layers = std::move(step.layers);
  art = std::move(step.art);
}

}  // namespace standin
