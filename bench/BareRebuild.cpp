/*
 * Replays a fixed sequence of host calls and ignores nearly all the answers, so that its running
 * time is the cost of the calls alone. `Run` brackets everything between entering and leaving a
 * context. `FindComments` refills the member `comments`, which the loops in `Run` then walk. The
 * order and number of calls matter, because the benchmark compares them with the plug-in's before
 * it measures.
 */
#include "bench/BareRebuild.h"

namespace {

// More than any title or label of the benchmark's documents.
constexpr size_t kBufferSize = 128;

}  // namespace

void BareRebuild::Run() {
  ContextHandle context = nullptr;
  contexts->Enter(plugin, &context);
  Send();
  LayerHandle layer = FindLayer();

  ArtArrayHandle array = nullptr;
  FindComments(0, array);
  for (ArtHandle frame : comments) SendComment(frame, layer);
  // The frame handles were copied into `comments`, so the array can go before the next search
  // fills the variable again.
  memory->Free(array);

  int32_t selected = 0;
  for (ArtHandle frame : comments) art->GetAttributes(frame, kSelectedAttribute, &selected);
  FindComments(kSelectedAttribute, array);
  memory->Free(array);

  HostBool visible = false;
  layers->GetVisible(layer, &visible);
  Send();
  contexts->Leave(context);
}

LayerHandle BareRebuild::FindLayer() const {
  LayerHandle layer = nullptr;
  HostString title = nullptr;
  char bytes[kBufferSize];
  size_t written = 0;
  ArtHandle first = nullptr;
  layers->GetFirst(&layer);
  layers->GetTitle(layer, &title);
  strings->GetLength(&title);
  strings->GetBytes(&title, Encoding::kPlatform, bytes, sizeof bytes, &written);
  strings->Release(&title);
  art->GetFirstOfLayer(layer, &first);
  return layer;
}

void BareRebuild::FindComments(int32_t attributes, ArtArrayHandle& array) {
  const ArtCondition condition{kAnyArtType, attributes, attributes};
  int32_t count = 0;
  matching->Match(&condition, 1, &array, &count);
  comments.clear();
  for (int32_t i = 0; i < count; ++i) {
    // Asked for again with each object, since the list of calls has to equal the plug-in's.
    DictionaryKey key = dictionaries->GetKey("kQVRIZivozid_IDStr");
    DictionaryRef dictionary = nullptr;
    const char* id = nullptr;
    art->GetDictionary((*array)[i], &dictionary);
    if (dictionaries->GetString(dictionary, key, &id) == kNoErr) comments.push_back((*array)[i]);
    dictionaries->Release(dictionary);
  }
}

void BareRebuild::SendComment(ArtHandle frame, LayerHandle layer) const {
  TextRangeRef range = nullptr;
  int32_t length = 0;
  char16_t text[kBufferSize];
  HostBool visible = false;
  frames->GetRange(frame, &range);
  ranges->GetLength(range, &length);
  ranges->GetText(range, text, length, &length);
  ranges->Release(range);
  layers->GetVisible(layer, &visible);
  Send();
}

// Runs once before the comments, once for each and once after them: 1,002 times for 1,000
// comments.
void BareRebuild::Send() const {
  const CSXSEvent event{"", kEventScope, "", nullptr, ""};
  runtime->Dispatch(&event);
}
