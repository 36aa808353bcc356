/*
 * Serves the editor's layer, art, search, path, dictionary and text calls from the open documents.
 * The handlers turn handles into document entries, read them through Read or Current and edit them
 * mostly through Change, and throw a Refusal for arguments outside the few forms they support.
 * Dictionaries, text ranges and stories are counted references that merely hold an art handle, so
 * work done through them lands in the art itself. Fonts and character features are gathered in a
 * set first and reach a text frame when the set is applied to its range.
 */
#include "standin/Artwork.h"

#include <algorithm>

#include "platform/suites/DocumentSuites.h"
#include "platform/suites/LayerSuite.h"
#include "platform/suites/TextEngineSuites.h"
#include "platform/suites/TextSuites.h"
#include "standin/KnownNumbers.h"

namespace standin {

Artwork::Artwork(Core& core, Strings& strings, Documents& openDocuments)
    : documents(openDocuments),
      arrays(core, "art array"),
      dictionaries(core, "dictionary"),
      hits(core, "hit"),
      ranges(core, "text range"),
      stories(core, "story"),
      engineFonts(core, "font"),
      features(core, "character features") {
  ServeLayers(strings);
  ServeArt();
  ServeSearches();
  ServePaths();
  ServeDictionaries();
  ServeText();
}

void Artwork::ServeLayers(Strings& strings) {
  // Gives the first layer in GetLayers order whose index is below the limit, or null. It relies on
  // that order running from high to low: with 4, 2, 0, the layer after 2 is found by passing over
  // 4 and 2 and taking 0.
  const auto topLayerBelow = [this](size_t limit) -> LayerHandle {
    for (const size_t index : documents.Current().GetLayers()) {
      if (index < limit) return documents.HandleOfLayer(index);
    }
    return nullptr;
  };
  // SIZE_MAX lets any index through. The helper is captured by value because it is a local of this
  // function, which has returned by the time the handlers run.
  SERVE(AILayerSuite, GetFirst) = [=](LayerHandle* first) { *first = topLayerBelow(SIZE_MAX); };
  SERVE(AILayerSuite, GetNext) = [=, this](LayerHandle layer, LayerHandle* next) {
    *next = topLayerBelow(documents.IndexOf(layer));
  };
  SERVE(AILayerSuite, Insert) = [this](LayerHandle reference, int32_t order, LayerHandle* layer) {
    if (reference || order != known::kPaintOrder) throw Refusal{kRefusedErr};
    *layer = documents.HandleOfLayer(documents.Change().AddLayer("New Layer"));
  };
  SERVE(AILayerSuite, GetTitle) = [this, &strings](LayerHandle layer, HostString* title) {
    strings.Write(title, documents.Read(layer).title);
  };
  SERVE(AILayerSuite, SetTitle) = [this, &strings](LayerHandle layer, const HostString* title) {
    documents.Change(layer).title = strings.Read(title);
  };
  SERVE(AILayerSuite, FindByTitle) = [this, &strings](const HostString* title, LayerHandle* layer) {
    // On a miss the caller's handle is left as it was and only the error tells.
    const std::optional<size_t> found = documents.Current().FindLayer(strings.Read(title));
    if (!found) throw Refusal{kNotFoundErr};
    *layer = documents.HandleOfLayer(*found);
  };

  // One getter and one setter serve all the flags through a pointer to member. The flag is
  // captured by value since the inner lambda outlives this call.
  const auto getter = [this](bool Layer::*flag) {
    return [=, this](LayerHandle layer, HostBool* value) { *value = documents.Read(layer).*flag; };
  };
  const auto setter = [this](bool Layer::*flag) {
    return [=, this](LayerHandle layer, HostBool value) { documents.Change(layer).*flag = value; };
  };
  SERVE(AILayerSuite, GetVisible) = getter(&Layer::visible);
  SERVE(AILayerSuite, SetVisible) = setter(&Layer::visible);
  SERVE(AILayerSuite, GetEditable) = getter(&Layer::editable);
  SERVE(AILayerSuite, SetEditable) = setter(&Layer::editable);
  SERVE(AILayerSuite, SetFirstFlag) = setter(&Layer::firstFlag);
  SERVE(AILayerSuite, SetSecondFlag) = setter(&Layer::secondFlag);
}

size_t Artwork::CreateArt(Art::Type type, int32_t paintOrder, ArtHandle reference) {
  const Document& document = documents.Current();
  // The reference only decides the layer. Without one, the art goes to the insertion layer that
  // SetInsertionPoint recorded. Either way the layer must be alive, editable and visible, so
  // callers have to unlock and show it first.
  const size_t index = reference ? documents.Read(reference).layer : document.insertionLayer;
  const Layer& layer = document.layers[index];
  if (paintOrder != known::kPaintOrder || !layer.alive || !layer.editable || !layer.visible) {
    throw Refusal{kRefusedErr};
  }
  return documents.Change().AddArt(type, index);
}

// Gives the handle back unchanged, so that the type check can sit inside a lookup.
ArtHandle Artwork::Require(ArtHandle art, Art::Type type) {
  if (documents.Read(art).type != type) throw Refusal{kRefusedErr};
  return art;
}

void Artwork::ServeArt() {
  SERVE(AIArtSuite, Create) = [this](int16_t type, int32_t order, ArtHandle near, ArtHandle* art) {
    // Only paths are made here. Text frames come from CreateInPath, which goes through the same
    // layer checks.
    if (type != known::kPathArtType) throw Refusal{kRefusedErr};
    *art = documents.HandleOfArt(CreateArt(Art::Type::kPath, order, near));
  };
  SERVE(AIArtSuite, GetFirstOfLayer) = [this](LayerHandle layer, ArtHandle* art) {
    *art = documents.HandleOfArt(documents.Read(layer).group);
  };
  SERVE(AIArtSuite, GetLayer) = [this](ArtHandle art, LayerHandle* layer) {
    *layer = documents.HandleOfLayer(documents.Read(art).layer);
  };
  SERVE(AIArtSuite, GetAttributes) = [this](ArtHandle art, int32_t mask, int32_t* attributes) {
    if (mask != known::kSelectedAttribute) throw Refusal{kRefusedErr};
    *attributes = documents.Read(art).attributes & mask;
  };
  SERVE(AIArtSuite, SetAttributes) = [this](ArtHandle art, int32_t mask, int32_t attributes) {
    // Two forms are served: setting the selected bit on its own, and clearing the whole selection
    // mask. Any other pair of mask and value is refused.
    const bool selects = mask == known::kSelectedAttribute && attributes == mask;
    const bool deselects = mask == known::kSelectionAttributes && attributes == 0;
    if (!selects && !deselects) throw Refusal{kRefusedErr};
    documents.SetAttributes(documents.IndexOf(art), mask, attributes);
  };
  SERVE(AIArtSuite, SetFlag) = [this](ArtHandle art, HostBool flag) {
    documents.Change(art).flag = flag;
  };
  SERVE(AIArtSuite, SetInsertionPoint) = [this](ArtHandle art) {
    // Keeps the layer alone, not the art's place within it.
    documents.Current().insertionLayer = documents.Read(art).layer;
  };
}

void Artwork::ServeSearches() {
  SERVE(AIMatchingArtSuite, Match) = [this](const ArtCondition* condition, int32_t conditions,
                                            ArtArrayHandle* array, int32_t* count) {
    // Takes a single condition on art of any type, whose mask may hold no bit but the selected
    // one.
    if (conditions != 1 || condition->type != known::kAnyArtType ||
        (condition->attributeMask & ~known::kSelectedAttribute)) {
      throw Refusal{kRefusedErr};
    }
    const std::vector<Art>& art = documents.Current().art;
    std::vector<ArtHandle> found;
    for (size_t i = 0; i < art.size(); ++i) {
      // A mask and value of 0 match all living art, as any attributes masked with 0 give 0. With
      // the selected bit in both, only selected art matches; with it in the mask alone, only
      // unselected art does.
      if (art[i].alive && (art[i].attributes & condition->attributeMask) == condition->attributes) {
        found.push_back(documents.HandleOfArt(i));
      }
    }
    *count = static_cast<int32_t>(found.size());
    // Nothing found means a count of 0 and an untouched array pointer, so the caller has nothing
    // to free.
    if (found.empty()) return;
    // The handle is the address of a cell that points to the elements. Moving the vector keeps its
    // buffer, so the pointer taken before the move still holds afterwards. Cells must not change
    // address while a handle to them is in use.
    ArtArrayHandle handle = &arrayCells.emplace_back(found.data());
    *array = arrays.Add(std::move(found), handle);
  };
  SERVE_RELEASE(AIMdMemorySuite, Free) = [this](ArtArrayHandle array) { arrays.Release(array); };

  SERVE(AIHitTestSuite, Test) = [this](ArtHandle within, const Point* point, int32_t option,
                                       HitRef* hit) {
    if (within || option != 0) throw Refusal{kRefusedErr};
    // A miss is recorded too, as a reference that holds null. IsHit then gives false and GetArt
    // null, and the caller has a reference to release in both cases.
    const std::optional<size_t> art = documents.Current().FindArtAt(*point);
    *hit = hits.Add(art ? documents.HandleOfArt(*art) : nullptr);
  };
  SERVE_RELEASE(AIHitTestSuite, Release) = [this](HitRef hit) { hits.Release(hit); };
  SERVE(AIHitTestSuite, GetData) = [this](HitRef hit, HitData* data) {
    data->hit = hits[hit] != nullptr;
  };
  SERVE_INFALLIBLE(AIHitTestSuite, IsHit) = [this](HitRef hit) { return hits[hit] != nullptr; };
  SERVE_INFALLIBLE(AIHitTestSuite, GetArt) = [this](HitRef hit) { return hits[hit]; };
}

void Artwork::ServePaths() {
  // The type check comes before the change, so other art is refused unaltered.
  const auto changePath = [this](ArtHandle art) -> Art& {
    return documents.Change(Require(art, Art::Type::kPath));
  };
  SERVE(AIPathSuite, SetSegmentCount) = [=](ArtHandle art, int32_t count) {
    // Growing adds default segments and shrinking drops the last ones. This has to precede
    // SetSegments, which does not extend the path.
    changePath(art).segments.resize(static_cast<size_t>(count));
  };
  SERVE(AIPathSuite, SetSegments) = [=](ArtHandle art, int32_t first, int32_t count,
                                        const PathSegment* given) {
    std::vector<PathSegment>& segments = changePath(art).segments;
    // The range must fit the present segments: with 4 of them, first 2 and count 2 pass, while
    // first 2 and count 3 reach 5 and are refused.
    if (first < 0 || first + count > std::ssize(segments)) throw Refusal{kRefusedErr};
    std::copy_n(given, count, segments.begin() + first);
  };
  SERVE(AIPathSuite, SetClosed) = [=](ArtHandle art, HostBool closed) {
    changePath(art).closed = closed;
  };
  SERVE(AIPathStyleSuite, Get) = [this](ArtHandle art, PathStyle* style) {
    *style = documents.Read(Require(art, Art::Type::kPath)).GetStyle();
  };
  SERVE(AIPathStyleSuite, Set) = [=](ArtHandle art, const PathStyle* style) {
    // Makes a new style object instead of writing into the old one, so anything else that shares
    // the old one keeps its style.
    changePath(art).style = std::make_shared<PathStyle>(*style);
  };
}

// Null means that the key is absent or that its value has another type, because get_if gives null
// on a type mismatch. An integer read as a string is therefore reported as not found.
template <class Value>
const Value* Artwork::FindEntry(DictionaryRef dictionary, DictionaryKey key) {
  const auto& entries = documents.Read(dictionaries[dictionary]).dictionary;
  const auto found = entries.find(ElementOf(keys, key));
  return found == entries.end() ? nullptr : std::get_if<Value>(&found->second);
}

void Artwork::ServeDictionaries() {
  // The reference stores the art handle and no entries, so each lookup goes to the art's current
  // dictionary.
  SERVE(AIArtSuite, GetDictionary) = [this](ArtHandle art, DictionaryRef* dictionary) {
    documents.IndexOf(art);
    *dictionary = dictionaries.Add(art);
  };
  SERVE_RELEASE(AIDictionarySuite, Release) = [this](DictionaryRef dictionary) {
    dictionaries.Release(dictionary);
  };
  SERVE_INFALLIBLE(AIDictionarySuite, GetKey) = [this](const char* name) {
    // Equal names share one key: a first name gets index 0, a second one 1, and asking for the
    // first again gives 0. Keys are positions in this list, so its order must not change.
    const auto index =
        static_cast<size_t>(std::find(keys.begin(), keys.end(), name) - keys.begin());
    if (index == keys.size()) keys.emplace_back(name);
    return HandleOfIndex<DictionaryKey>(index);
  };

  SERVE(AIDictionarySuite, GetInteger) = [this](DictionaryRef ref, DictionaryKey key,
                                                int32_t* value) {
    const auto* entry = FindEntry<int32_t>(ref, key);
    // Without an entry the caller's value stays as it was, so a default set beforehand survives.
    if (entry) *value = *entry;
    return entry ? kNoErr : kNotFoundErr;
  };
  SERVE(AIDictionarySuite, GetString) = [this](DictionaryRef ref, DictionaryKey key,
                                               const char** text) {
    const auto* entry = FindEntry<std::string>(ref, key);
    // This points into the stored string. The caller has to copy the text before that entry is set
    // again.
    if (entry) *text = entry->c_str();
    return entry ? kNoErr : kNotFoundErr;
  };
  // One generic lambda serves both setters, and the argument's type decides which kind of value is
  // stored. Setting an existing key replaces its value, even one of the other type.
  const auto set = [this](DictionaryRef ref, DictionaryKey key, auto value) {
    documents.Change(dictionaries[ref]).dictionary[ElementOf(keys, key)] = value;
  };
  SERVE(AIDictionarySuite, SetInteger) = set;
  SERVE(AIDictionarySuite, SetString) = set;
}

void Artwork::ServeText() {
  SERVE(AITextFrameSuite, CreateInPath) = [this](int32_t order, ArtHandle near, int32_t orientation,
                                                 ArtHandle path, ArtHandle baseFrame,
                                                 HostBool append, ArtHandle* frame) {
    if (orientation != known::kHorizontalText || baseFrame || append) throw Refusal{kRefusedErr};
    // The frame remembers its path by index, which GetPath turns back into a handle.
    const size_t pathIndex = documents.IndexOf(Require(path, Art::Type::kPath));
    *frame = documents.HandleOfArt(CreateArt(Art::Type::kTextFrame, order, near));
    documents.Change(*frame).path = pathIndex;
    // A new frame is not empty. Insert appends, so without a Clear first this word would stay in
    // front of the caller's text.
    documents.Change(*frame).text = u"Placeholder";
  };
  SERVE(AITextFrameSuite, GetPath) = [this](ArtHandle frame, ArtHandle* path) {
    *path = documents.HandleOfArt(documents.Read(Require(frame, Art::Type::kTextFrame)).path);
  };
  // A range is just the frame's handle and so covers its whole text, including text inserted after
  // the range was obtained.
  SERVE(AITextFrameSuite, GetRange) = [this](ArtHandle frame, TextRangeRef* range) {
    *range = ranges.Add(Require(frame, Art::Type::kTextFrame));
  };

  SERVE_RELEASE(ATETextRangeSuite, Release) = [this](TextRangeRef range) { ranges.Release(range); };
  SERVE(ATETextRangeSuite, GetLength) = [this](TextRangeRef range, int32_t* length) {
    *length = static_cast<int32_t>(documents.Read(ranges[range]).text.size());
  };
  SERVE(ATETextRangeSuite, GetText) = [this](TextRangeRef range, char16_t* buffer, int32_t wanted,
                                             int32_t* count) {
    // Copies at most the wanted number of UTF-16 units. copy adds no terminator, so the line below
    // does, and the buffer needs room for one more unit than wanted: asking for 5 of 8 units gives
    // a count of 5 and a zero at index 5.
    const std::u16string& text = documents.Read(ranges[range]).text;
    *count = static_cast<int32_t>(text.copy(buffer, static_cast<size_t>(wanted)));
    buffer[*count] = u'\0';
  };
  SERVE(ATETextRangeSuite, Clear) = [this](TextRangeRef range) {
    documents.Change(ranges[range]).text.clear();
  };
  SERVE(ATETextRangeSuite, Insert) = [this](TextRangeRef range, const char16_t* text, int32_t n) {
    // The length is given in UTF-16 units, and the text needs no terminator.
    documents.Change(ranges[range]).text.append(text, text + n);
  };
  SERVE(ATETextRangeSuite, SetLocalFeatures) = [this](TextRangeRef range, CharFeaturesRef set) {
    // Font and size are both overwritten with what the set holds now, including one that was not
    // assigned in it, so a set must be filled before it is applied.
    Art& frame = documents.Change(ranges[range]);
    frame.font = features[set].font;
    frame.fontSize = features[set].size;
  };
  // Selected text counts as a selection of its frame.
  SERVE(ATETextRangeSuite, Select) = [this](TextRangeRef range, HostBool add) {
    if (add) throw Refusal{kRefusedErr};
    documents.SetAttributes(documents.IndexOf(ranges[range]), known::kSelectionAttributes,
                            known::kSelectionAttributes);
  };

  SERVE(ATETextRangeSuite, GetStory) = [this](TextRangeRef range, StoryRef* story) {
    *story = stories.Add(ranges[range]);
  };
  SERVE_RELEASE(ATEStorySuite, Release) = [this](StoryRef story) { stories.Release(story); };
  SERVE(AIDocumentSuite, SetTextFocus) = [this](StoryRef story) {
    documents.Current().textFocus = documents.IndexOf(stories[story]);
  };

  SERVE(AIFontSuite, Find) = [this](const char* name, int32_t option0, int32_t option1,
                                    int32_t option2, FontKey* key) {
    if (option0 != 101 || option1 != 0 || option2 != 1) throw Refusal{kRefusedErr};
    // The key is the font's position in the list, which GetEngineFont uses to find it again.
    const auto found = std::find(fonts.begin(), fonts.end(), name);
    if (found == fonts.end()) throw Refusal{kNotFoundErr};
    *key = HandleOfIndex<FontKey>(static_cast<size_t>(found - fonts.begin()));
  };
  SERVE(AIFontSuite, GetEngineFont) = [this](FontKey key, FontRef* font) {
    *font = engineFonts.Add(ElementOf(fonts, key));
  };
  SERVE_RELEASE(ATEFontSuite, Release) = [this](FontRef font) { engineFonts.Release(font); };

  // A new set starts from default values, and each setter changes one of them.
  SERVE(ATECharFeaturesSuite, Create) = [this](CharFeaturesRef* set) { *set = features.Add({}); };
  SERVE_RELEASE(ATECharFeaturesSuite, Release) = [this](CharFeaturesRef set) {
    features.Release(set);
  };
  SERVE(ATECharFeaturesSuite, SetFont) = [this](CharFeaturesRef set, FontRef font) {
    features[set].font = engineFonts[font];
  };
  SERVE(ATECharFeaturesSuite, SetFontSize) = [this](CharFeaturesRef set, float size) {
    features[set].size = size;
  };
}

}  // namespace standin
