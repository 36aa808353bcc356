// Art objects of the current document, and the search for those that match a condition.
#pragma once

#include "platform/Suite.h"

inline constexpr int16_t kAnyArtType = -1;
inline constexpr int16_t kPathArtType = 2;

inline constexpr int32_t kSelectedAttribute = 1;
// The bits that we clear to deselect art.
inline constexpr int32_t kSelectionAttributes = 9;

// Assumed: where only a function's purpose is known, the art comes first and the output last.
struct AIArtSuite {
  static constexpr SuiteId kId{"AI Art Suite", 20};

  // `reference` may be null.
  // Assumed: the order of the arguments.
  HostErr (*Create)(int16_t type, int32_t paintOrder, ArtHandle reference, ArtHandle* art);
  Unused<3> unused1;
  // Assumed: an empty layer has a first art too, and art placed against it lands on that layer.
  HostErr (*GetFirstOfLayer)(LayerHandle, ArtHandle* art);
  HostErr (*GetLayer)(ArtHandle, LayerHandle* layer);
  Unused<1> unused2;
  // Assumed: in both, the mask comes before the attributes.
  HostErr (*GetAttributes)(ArtHandle, int32_t mask, int32_t* attributes);
  HostErr (*SetAttributes)(ArtHandle, int32_t mask, int32_t attributes);
  Unused<7> unused3;
  // A flag that we set on every new rectangle. Its meaning is the host's.
  HostErr (*SetFlag)(ArtHandle, HostBool);
  Unused<12> unused4;
  HostErr (*SetInsertionPoint)(ArtHandle);
  Unused<2> unused5;
  // The dictionary has to be released.
  HostErr (*GetDictionary)(ArtHandle, DictionaryRef* dictionary);
};
SUITE_POSITION(AIArtSuite, Create, 0);
SUITE_POSITION(AIArtSuite, GetFirstOfLayer, 4);
SUITE_POSITION(AIArtSuite, GetLayer, 5);
SUITE_POSITION(AIArtSuite, GetAttributes, 7);
SUITE_POSITION(AIArtSuite, SetAttributes, 8);
SUITE_POSITION(AIArtSuite, SetFlag, 16);
SUITE_POSITION(AIArtSuite, SetInsertionPoint, 29);
SUITE_POSITION(AIArtSuite, GetDictionary, 32);
inline SuitePointer<AIArtSuite> gArtSuite;

// Assumed: the order and the widths of the fields.
struct ArtCondition {
  int16_t type;
  int32_t attributeMask;
  int32_t attributes;
};

// Assumed: the handle of an array is the address of a pointer to its first element.
using ArtArrayHandle = ArtHandle**;

struct AIMatchingArtSuite {
  static constexpr SuiteId kId{"AI Matching Art Suite", 7};

  Unused<1> unused1;
  // Assumed: the order and the widths of the arguments.
  HostErr (*Match)(const ArtCondition*, int32_t conditions, ArtArrayHandle* array, int32_t* count);
};
SUITE_POSITION(AIMatchingArtSuite, Match, 1);
inline SuitePointer<AIMatchingArtSuite> gMatchingArtSuite;

struct AIMdMemorySuite {
  static constexpr SuiteId kId{"AI MdMemory Suite", 3};

  Unused<1> unused1;
  HostErr (*Free)(ArtArrayHandle);
};
SUITE_POSITION(AIMdMemorySuite, Free, 1);
inline SuitePointer<AIMdMemorySuite> gMemorySuite;
