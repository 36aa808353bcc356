// The host's strings. Use them through `ai::UnicodeString`.
#pragma once

#include "platform/Suite.h"

enum class Encoding : int32_t {
  // Assumed: code 0 is the platform's own encoding.
  kPlatform = 0,
  kUtf8 = 1,
};

struct AIUnicodeStringSuite {
  static constexpr SuiteId kId{"AI Unicode String Suite", 8};

  HostErr (*Make)(HostString* string, const char* bytes, size_t count, Encoding, intptr_t zero);
  Unused<2> unused1;
  HostErr (*Release)(HostString*);
  Unused<3> unused2;
  HostErr (*Copy)(HostString* copy, const HostString* source);
  Unused<8> unused3;
  // Assumed: returns the length, in UTF-16 units and 64 bits wide.
  size_t (*GetLength)(const HostString*);
  // Assumed: the whole function. Its position is a placeholder. It keeps NULs and adds none.
  HostErr (*GetBytes)(const HostString*, Encoding, char* buffer, size_t capacity, size_t* written);
};
SUITE_POSITION(AIUnicodeStringSuite, Make, 0);
SUITE_POSITION(AIUnicodeStringSuite, Release, 3);
SUITE_POSITION(AIUnicodeStringSuite, Copy, 7);
SUITE_POSITION(AIUnicodeStringSuite, GetLength, 16);
SUITE_POSITION(AIUnicodeStringSuite, GetBytes, 17);
inline SuitePointer<AIUnicodeStringSuite> gUnicodeStringSuite;

struct AIStringFormatUtilsSuite {
  static constexpr SuiteId kId{"AI String Format Utils Suite", 3};

  Unused<5> unused1;
  HostErr (*ReleaseFormat)(HostNumberFormat*);
  Unused<4> unused2;
  // May fill an empty `format`, which then has to be released.
  HostErr (*ToInteger)(HostNumberFormat* format, const HostString* text, int32_t* value);
};
SUITE_POSITION(AIStringFormatUtilsSuite, ReleaseFormat, 5);
SUITE_POSITION(AIStringFormatUtilsSuite, ToInteger, 10);
inline SuitePointer<AIStringFormatUtilsSuite> gStringFormatSuite;
