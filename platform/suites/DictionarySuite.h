// The dictionary of an art object, which is saved with the document.
#pragma once

#include "platform/Suite.h"

using DictionaryKey = struct OpaqueDictionaryKey*;

struct AIDictionarySuite {
  static constexpr SuiteId kId{"AI Dictionary Suite", 9};

  Unused<2> unused1;
  HostErr (*Release)(DictionaryRef);
  Unused<4> unused2;
  // Assumed: returns the key itself, which needs no release.
  DictionaryKey (*GetKey)(const char* name);
  Unused<19> unused3;
  HostErr (*GetInteger)(DictionaryRef, DictionaryKey, int32_t* value);
  HostErr (*SetInteger)(DictionaryRef, DictionaryKey, int32_t value);
  Unused<4> unused4;
  // The text stays the host's: copy it before releasing the dictionary.
  HostErr (*GetString)(DictionaryRef, DictionaryKey, const char** text);
  HostErr (*SetString)(DictionaryRef, DictionaryKey, const char* text);
};
SUITE_POSITION(AIDictionarySuite, Release, 2);
SUITE_POSITION(AIDictionarySuite, GetKey, 7);
SUITE_POSITION(AIDictionarySuite, GetInteger, 27);
SUITE_POSITION(AIDictionarySuite, SetInteger, 28);
SUITE_POSITION(AIDictionarySuite, GetString, 33);
SUITE_POSITION(AIDictionarySuite, SetString, 34);
inline SuitePointer<AIDictionarySuite> gDictionarySuite;
