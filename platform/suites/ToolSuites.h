// What a tool needs: its registration, snapping, hit testing and timers.
#pragma once

#include "platform/Suite.h"

// In place of a tool number: a group or toolset of the tool's own.
inline constexpr int16_t kNoToolNumber = -2;

// Assumed: the layout, that it is passed by address, and that fields which we do not set may be
// zero. The host's record is no larger than this one.
struct ToolData {
  // Both in the platform encoding.
  const char* title = nullptr;
  const char* tooltip = nullptr;
  int32_t darkIconId = 0;
  int32_t lightIconId = 0;
  int16_t sameGroupAs = kNoToolNumber;
  int16_t sameToolsetAs = kNoToolNumber;
  std::byte otherFields[64] = {};
};

struct AIToolSuite {
  static constexpr SuiteId kId{"AI Tool Suite", 17};

  HostErr (*Add)(PluginRef, const char* name, const ToolData*, int32_t options, ToolHandle* tool);
  Unused<10> unused1;
  HostErr (*GetNumber)(const char* name, int16_t* number);
};
SUITE_POSITION(AIToolSuite, Add, 0);
SUITE_POSITION(AIToolSuite, GetNumber, 11);
inline SuitePointer<AIToolSuite> gToolSuite;

struct AIDocumentViewSuite {
  static constexpr SuiteId kId{"AI Document View Suite", 13};

  Unused<8> unused1;
  HostErr (*GetView)(int32_t index, ViewHandle* view);
};
SUITE_POSITION(AIDocumentViewSuite, GetView, 8);

// Assumed: points are passed by address.
struct AICursorSnapSuite {
  static constexpr SuiteId kId{"AI Cursor Snap Suite", 16};

  Unused<4> unused1;
  HostErr (*Track)(ViewHandle, const Point*, const HostEvent*, const char* control, Point* snapped);
  HostErr (*TrackEnd)(ViewHandle, const Point*, const HostEvent*, const char* control,
                      Point* snapped, intptr_t zero);
};
SUITE_POSITION(AICursorSnapSuite, Track, 4);
SUITE_POSITION(AICursorSnapSuite, TrackEnd, 5);

using HitRef = struct OpaqueHit*;

// Assumed: the width of the first field, and that the host's record is no larger than this one.
struct alignas(8) HitData {
  HostAnswer hit;
  std::byte otherFields[255];
};

struct AIHitTestSuite {
  static constexpr SuiteId kId{"AI Hit Test Suite", 7};

  // A null `within` tests all art. A reference that comes back has to be released, hit or miss.
  // Assumed: the point is passed by address.
  HostErr (*Test)(ArtHandle within, const Point*, int32_t option, HitRef* hit);
  Unused<2> unused1;
  HostErr (*Release)(HitRef);
  HostErr (*GetData)(HitRef, HitData* data);
  HostAnswer (*IsHit)(HitRef);
  Unused<3> unused2;
  // Assumed: returns the art itself.
  ArtHandle (*GetArt)(HitRef);
};
SUITE_POSITION(AIHitTestSuite, Test, 0);
SUITE_POSITION(AIHitTestSuite, Release, 3);
SUITE_POSITION(AIHitTestSuite, GetData, 4);
SUITE_POSITION(AIHitTestSuite, IsHit, 5);
SUITE_POSITION(AIHitTestSuite, GetArt, 9);
inline SuitePointer<AIHitTestSuite> gHitTestSuite;

struct AITimerSuite {
  static constexpr SuiteId kId{"AI Timer Suite", 5};

  HostErr (*Add)(PluginRef, const char* name, int32_t period, TimerHandle* timer);
  Unused<2> unused1;
  HostErr (*SetActive)(TimerHandle, HostBool active);
};
SUITE_POSITION(AITimerSuite, Add, 0);
SUITE_POSITION(AITimerSuite, SetActive, 3);
inline SuitePointer<AITimerSuite> gTimerSuite;
