// One document of the stand-in: its layers, its art and its undo history. Layers and art go by
// index. An index is never used twice, and art is painted in the order of its creation.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/suites/PathSuites.h"

namespace standin {

struct Layer {
  bool alive = false;
  std::string title{};
  // The layer's first art, which holds the rest.
  size_t group = 0;
  bool visible = true;
  bool editable = true;
  bool firstFlag = false;
  bool secondFlag = false;
};

struct Art {
  enum class Type { kGroup, kPath, kTextFrame };

  const PathStyle& GetStyle() const;
  Rect GetBounds() const;
  bool IsSelected() const;

  bool alive = false;
  Type type = Type::kGroup;
  size_t layer = 0;
  int32_t attributes = 0;
  std::map<std::string, std::variant<int32_t, std::string>> dictionary{};

  // Of a path. A null style is the default one.
  std::vector<PathSegment> segments{};
  std::shared_ptr<const PathStyle> style{};
  bool closed = false;
  bool flag = false;

  // Of a text frame.
  size_t path = 0;
  std::u16string text{};
  std::string font{};
  float fontSize = 0;
};

class Document {
 public:
  struct UndoStep {
    std::vector<Layer> layers;
    std::vector<Art> art;
    std::string undoText{};
    std::string redoText{};
  };

  size_t AddLayer(std::string title);
  size_t AddArt(Art::Type type, size_t layer);
  size_t AddRectangle(size_t layer, const Rect& bounds);
  size_t AddText(size_t layer, const Rect& bounds, std::string_view text);
  // A text frame takes its path along, and the other way round.
  void RemoveArt(size_t index);
  void RemoveLayer(size_t index);

  // From the top down.
  std::vector<size_t> GetLayers() const;
  std::optional<size_t> FindLayer(std::string_view title) const;
  std::vector<size_t> GetArt(Art::Type type) const;
  std::vector<size_t> GetSelection() const;
  std::optional<size_t> FindArtAt(Point point) const;

  // Comes before every change that can be undone, and opens a step if none is open.
  void BeginChange();
  void RevertOpenStep();
  void CloseStep();
  void UndoLastStep();

  // Part of every handle, so that a reopened document has fresh ones.
  size_t serial = 0;
  std::string path;
  std::vector<Layer> layers;
  std::vector<Art> art;
  bool isolated = false;
  // Where art without a reference goes.
  size_t insertionLayer = 0;
  std::optional<size_t> textFocus;
  std::vector<UndoStep> history;
  // For the step that is open, or the next one to be opened.
  std::string undoText;
  std::string redoText;

 private:
  void Restore(UndoStep step);

  std::optional<UndoStep> openStep;
};

}  // namespace standin
