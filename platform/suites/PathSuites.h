// The shape and the paint of a path.
#pragma once

#include "platform/Suite.h"

// Assumed: the layout.
struct PathSegment {
  Point anchor;
  Point in;
  Point out;
  HostBool corner;
};

// Assumed: the order of the arguments.
struct AIPathSuite {
  static constexpr SuiteId kId{"AI Path Suite", 12};

  Unused<1> unused1;
  HostErr (*SetSegmentCount)(ArtHandle, int32_t count);
  Unused<1> unused2;
  HostErr (*SetSegments)(ArtHandle, int32_t first, int32_t count, const PathSegment*);
  Unused<3> unused3;
  HostErr (*SetClosed)(ArtHandle, HostBool closed);
};
SUITE_POSITION(AIPathSuite, SetSegmentCount, 1);
SUITE_POSITION(AIPathSuite, SetSegments, 3);
SUITE_POSITION(AIPathSuite, SetClosed, 7);
inline SuitePointer<AIPathSuite> gPathSuite;

// Assumed: the layout. Components run from 0 to 1.
struct PaintColor {
  static constexpr PaintColor Cmyk(double cyan, double magenta, double yellow, double black) {
    return {kProcessKind, {cyan, magenta, yellow, black}};
  }
  static constexpr PaintColor Rgb(double red, double green, double blue) {
    return {kRgbKind, {red, green, blue, 0}};
  }

  static constexpr int32_t kProcessKind = 1;
  static constexpr int32_t kRgbKind = 5;

  int32_t kind;
  double components[4];
};

// Assumed: the layout, and that the host's record is no larger than this one.
struct PathStyle {
  HostBool filled;
  PaintColor fillColor;
  HostBool stroked;
  PaintColor strokeColor;
  double strokeWidth;
  int32_t dashCount;
  // What we read and write back unchanged.
  std::byte otherFields[1024];
};

// Assumed: the order of the arguments, and that the style is passed by address.
struct AIPathStyleSuite {
  static constexpr SuiteId kId{"AI Path Style Suite", 13};

  HostErr (*Get)(ArtHandle, PathStyle* style);
  HostErr (*Set)(ArtHandle, const PathStyle* style);
};
SUITE_POSITION(AIPathStyleSuite, Get, 0);
SUITE_POSITION(AIPathStyleSuite, Set, 1);
inline SuitePointer<AIPathStyleSuite> gPathStyleSuite;
