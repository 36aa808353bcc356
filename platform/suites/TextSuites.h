// Text frames and fonts: the bridge from the artwork to the text engine.
#pragma once

#include "platform/Suite.h"

inline constexpr int32_t kHorizontalText = 0;

// Assumed: the order of the arguments, in all three functions.
struct AITextFrameSuite {
  static constexpr SuiteId kId{"AI Text Frame Suite", 4};

  Unused<1> unused1;
  // Makes a frame whose text flows inside `path`.
  HostErr (*CreateInPath)(int32_t paintOrder, ArtHandle reference, int32_t orientation,
                          ArtHandle path, ArtHandle baseFrame, HostBool append, ArtHandle* frame);
  Unused<8> unused2;
  HostErr (*GetPath)(ArtHandle frame, ArtHandle* path);
  Unused<2> unused3;
  HostErr (*GetRange)(ArtHandle frame, TextRangeRef* range);
};
SUITE_POSITION(AITextFrameSuite, CreateInPath, 1);
SUITE_POSITION(AITextFrameSuite, GetPath, 10);
SUITE_POSITION(AITextFrameSuite, GetRange, 13);
inline SuitePointer<AITextFrameSuite> gTextFrameSuite;

using FontKey = struct OpaqueFontKey*;

// The options of every font lookup. Their meaning is the host's.
inline constexpr int32_t kFontLookup[] = {101, 0, 1};

struct AIFontSuite {
  static constexpr SuiteId kId{"AI Font Suite", 6};

  Unused<7> unused1;
  HostErr (*Find)(const char* name, int32_t option0, int32_t option1, int32_t option2,
                  FontKey* key);
  Unused<18> unused2;
  // Assumed: the order of the arguments.
  HostErr (*GetEngineFont)(FontKey, FontRef* font);
};
SUITE_POSITION(AIFontSuite, Find, 7);
SUITE_POSITION(AIFontSuite, GetEngineFont, 26);
inline SuitePointer<AIFontSuite> gFontSuite;
