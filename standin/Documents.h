// The stand-in's open documents, what the user does to them, and the notifications that follow.
#pragma once

#include <list>

#include "standin/Document.h"
#include "standin/Plugins.h"

namespace standin {

class Documents {
 public:
  Documents(Core& owner, Strings& strings, Plugins& loadedPlugins);

  // What the user does. Each ends with the notifications that it causes.
  Document& Open(std::string path = "");
  void SwitchTo(Document& document);
  void Close();
  void Reopen();
  void Select(const std::vector<size_t>& art);
  void Type(size_t frame, std::string_view text);
  // Causes a notification only when the selection is affected.
  void DeleteArt(size_t art);
  void DeleteLayer(size_t layer);
  void Undo();

  // Closes the undo step and sends the notifications that are due.
  void Settle();

  // For the suites. They refuse handles that are null, dead or of another document.
  Document& Current();
  Document& Change();
  ArtHandle HandleOfArt(size_t index) { return Encode<ArtHandle>(kArtTag, index); }
  LayerHandle HandleOfLayer(size_t index) { return Encode<LayerHandle>(kLayerTag, index); }
  size_t IndexOf(ArtHandle handle) { return Decode(kArtTag, handle, Current().art); }
  size_t IndexOf(LayerHandle handle) { return Decode(kLayerTag, handle, Current().layers); }
  template <class Handle>
  const auto& Read(Handle handle) {
    return Find(handle);
  }
  template <class Handle>
  auto& Change(Handle handle) {
    auto& object = Find(handle);
    Change();
    return object;
  }
  void SetAttributes(size_t art, int32_t mask, int32_t attributes);

  std::list<Document> open;
  Document* current = nullptr;
  // Keeps the undo step open from one message to the next.
  bool inGesture = false;
  // Keeps notifications back, to show what a plug-in has done before they correct it.
  bool holdNotifications = false;

 private:
  static constexpr size_t kArtTag = 1;
  static constexpr size_t kLayerTag = 2;

  Art& Find(ArtHandle handle) { return Current().art[IndexOf(handle)]; }
  Layer& Find(LayerHandle handle) { return Current().layers[IndexOf(handle)]; }
  size_t FirstHandle(size_t tag) { return (Current().serial << 8 | tag) << 32; }
  template <class Handle>
  Handle Encode(size_t tag, size_t index) {
    return reinterpret_cast<Handle>(FirstHandle(tag) + index);
  }
  template <class Object>
  size_t Decode(size_t tag, const void* handle, const std::vector<Object>& objects) {
    const size_t index = reinterpret_cast<size_t>(handle) - FirstHandle(tag);
    if (index >= objects.size() || !objects[index].alive) throw Refusal{kBadHandleErr};
    return index;
  }
  void ChangeAndWatchSelection(const std::function<void(Document&)>& change);

  Core& core;
  Plugins& plugins;
  size_t lastSerial = 0;
  bool documentChanged = false;
  bool selectionChanged = false;
};

inline Document& Documents::Current() {
  if (!current) throw Refusal{kNotFoundErr};
  return *current;
}

}  // namespace standin
