// The host's preference store, where a value lives under a prefix and a key.
#pragma once

#include "platform/Suite.h"

// Assumed: the host writes no more than this into the buffer of `GetString`. It is told no size.
inline constexpr size_t kPreferenceBufferSize = 1024;

struct AIPreferenceSuite {
  static constexpr SuiteId kId{"AI Preference Suite", 7};

  HostErr (*GetBoolean)(const char* prefix, const char* key, HostBool* value);
  HostErr (*SetBoolean)(const char* prefix, const char* key, HostBool value);
  HostErr (*GetInteger)(const char* prefix, const char* key, int32_t* value);
  HostErr (*SetInteger)(const char* prefix, const char* key, int32_t value);
  HostErr (*GetReal)(const char* prefix, const char* key, double* value);
  HostErr (*SetReal)(const char* prefix, const char* key, double value);
  HostErr (*GetString)(const char* prefix, const char* key, char* buffer);
  HostErr (*SetString)(const char* prefix, const char* key, const char* value);
};
SUITE_POSITION(AIPreferenceSuite, GetBoolean, 0);
SUITE_POSITION(AIPreferenceSuite, SetBoolean, 1);
SUITE_POSITION(AIPreferenceSuite, GetInteger, 2);
SUITE_POSITION(AIPreferenceSuite, SetInteger, 3);
SUITE_POSITION(AIPreferenceSuite, GetReal, 4);
SUITE_POSITION(AIPreferenceSuite, SetReal, 5);
SUITE_POSITION(AIPreferenceSuite, GetString, 6);
SUITE_POSITION(AIPreferenceSuite, SetString, 7);
inline SuitePointer<AIPreferenceSuite> gPreferenceSuite;
