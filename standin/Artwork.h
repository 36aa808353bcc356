// The suites through which plug-ins reach the current document's layers, art and text.
#pragma once

#include "platform/suites/ArtSuites.h"
#include "platform/suites/DictionarySuite.h"
#include "platform/suites/ToolSuites.h"
#include "standin/Documents.h"

namespace standin {

class Artwork {
 public:
  Artwork(Core& core, Strings& strings, Documents& openDocuments);

  // The fonts that are installed.
  std::vector<std::string> fonts{"ArialMT"};

 private:
  struct Features {
    std::string font;
    float size;
  };

  void ServeLayers(Strings& strings);
  void ServeArt();
  void ServeSearches();
  void ServePaths();
  void ServeDictionaries();
  void ServeText();
  size_t CreateArt(Art::Type type, int32_t paintOrder, ArtHandle reference);
  ArtHandle Require(ArtHandle art, Art::Type type);
  template <class Value>
  const Value* FindEntry(DictionaryRef dictionary, DictionaryKey key);

  Documents& documents;
  std::vector<std::string> keys;
  // An array's handle points in here. Cells are never removed, so that no handle is used twice.
  std::deque<ArtHandle*> arrayCells;
  Pool<ArtArrayHandle, std::vector<ArtHandle>> arrays;
  Pool<DictionaryRef, ArtHandle> dictionaries;
  Pool<HitRef, ArtHandle> hits;
  Pool<TextRangeRef, ArtHandle> ranges;
  Pool<StoryRef, ArtHandle> stories;
  Pool<FontRef, std::string> engineFonts;
  Pool<CharFeaturesRef, Features> features;
};

}  // namespace standin
