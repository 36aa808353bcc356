// Suites that a plug-in holds while it runs, but never calls.
#pragma once

#include "platform/Suite.h"

inline constexpr SuiteId kArtboardRangeSuite{"AI Artboard Range Suite", 4};
inline constexpr SuiteId kArtboardSuite{"AI Artboard Suite", 4};
inline constexpr SuiteId kBlocksSuite{"SP Blocks Suite", 2};
inline constexpr SuiteId kCountedObjectSuite{"AI Counted Object Suite", 3};
inline constexpr SuiteId kDataFilterSuite{"AI Data Filter Suite", 8};
inline constexpr SuiteId kDictionaryIteratorSuite{"AI Dictionary Iterator Suite", 4};
inline constexpr SuiteId kFileFormatSuite{"AI File Format Suite", 14};
inline constexpr SuiteId kFilterSuite{"AI Filter Suite", 4};
inline constexpr SuiteId kRuntimeSuite{"AI Runtime Suite", 12};
