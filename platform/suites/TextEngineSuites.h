// The text engine's suites. Use them through the owners in platform/TextEngine.h.
//
// Assumed: each function takes its object first and its output last.
// Assumed: each suite releases its objects at position 1, which is a placeholder.
#pragma once

#include "platform/Suite.h"

// Assumed: lengths and counts are 32 bits wide, and follow the text or buffer that they measure.
struct ATETextRangeSuite {
  static constexpr SuiteId kId{"ATE TextRange Suite", 1};

  Unused<1> unused1;
  HostErr (*Release)(TextRangeRef);
  Unused<5> unused2;
  HostErr (*GetLength)(TextRangeRef, int32_t* length);
  HostErr (*GetStory)(TextRangeRef, StoryRef* story);
  Unused<19> unused3;
  HostErr (*SetLocalFeatures)(TextRangeRef, CharFeaturesRef);
  Unused<11> unused4;
  HostErr (*Insert)(TextRangeRef, const char16_t* text, int32_t count);
  Unused<2> unused5;
  HostErr (*GetText)(TextRangeRef, char16_t* buffer, int32_t wanted, int32_t* count);
  Unused<2> unused6;
  HostErr (*Select)(TextRangeRef, HostBool addToSelection);
  Unused<3> unused7;
  HostErr (*Clear)(TextRangeRef);
};
SUITE_POSITION(ATETextRangeSuite, Release, 1);
SUITE_POSITION(ATETextRangeSuite, GetLength, 7);
SUITE_POSITION(ATETextRangeSuite, GetStory, 8);
SUITE_POSITION(ATETextRangeSuite, SetLocalFeatures, 28);
SUITE_POSITION(ATETextRangeSuite, Insert, 40);
SUITE_POSITION(ATETextRangeSuite, GetText, 43);
SUITE_POSITION(ATETextRangeSuite, Select, 46);
SUITE_POSITION(ATETextRangeSuite, Clear, 50);
inline SuitePointer<ATETextRangeSuite> gTextRangeSuite;

struct ATECharFeaturesSuite {
  static constexpr SuiteId kId{"ATE CharFeatures Suite", 102};

  Unused<1> unused1;
  HostErr (*Release)(CharFeaturesRef);
  Unused<1> unused2;
  HostErr (*Create)(CharFeaturesRef* features);
  Unused<77> unused3;
  HostErr (*SetFont)(CharFeaturesRef, FontRef);
  HostErr (*SetFontSize)(CharFeaturesRef, float size);
};
SUITE_POSITION(ATECharFeaturesSuite, Release, 1);
SUITE_POSITION(ATECharFeaturesSuite, Create, 3);
SUITE_POSITION(ATECharFeaturesSuite, SetFont, 81);
SUITE_POSITION(ATECharFeaturesSuite, SetFontSize, 82);
inline SuitePointer<ATECharFeaturesSuite> gCharFeaturesSuite;

struct ATEFontSuite {
  static constexpr SuiteId kId{"ATE Font Suite", 1};

  Unused<1> unused1;
  HostErr (*Release)(FontRef);
};
SUITE_POSITION(ATEFontSuite, Release, 1);
inline SuitePointer<ATEFontSuite> gEngineFontSuite;

struct ATEStorySuite {
  static constexpr SuiteId kId{"ATE Story Suite", 1};

  Unused<1> unused1;
  HostErr (*Release)(StoryRef);
};
SUITE_POSITION(ATEStorySuite, Release, 1);
inline SuitePointer<ATEStorySuite> gStorySuite;

// All of the engine's suites, in the order in which the plug-ins acquire them.
inline constexpr SuiteId kTextEngineSuites[] = {
    {"ATE ApplicationPaint Suite", 1},
    {"ATE CompFont Suite", 1},
    {"ATE CompFontClass Suite", 1},
    {"ATE CompFontClassSet Suite", 1},
    {"ATE CompFontComponent Suite", 1},
    {"ATE CompFontSet Suite", 1},
    {"ATE GlyphRun Suite", 1},
    {"ATE GlyphRunsIterator Suite", 1},
    {"ATE MojiKumi Suite", 1},
    {"ATE MojiKumiSet Suite", 1},
    {"ATE TextFrame Suite", 101},
    {"ATE TextFramesIterator Suite", 1},
    {"ATE TextLine Suite", 2},
    {"ATE TextLinesIterator Suite", 1},
    {"ATE TextResources Suite", 1},
    {"ATE ApplicationTextResources Suite", 1},
    {"ATE DocumentTextResources Suite", 101},
    {"ATE VersionInfo Suite", 1},
    {"ATE ArrayApplicationPaintRef Suite", 1},
    {"ATE ArrayReal Suite", 1},
    {"ATE ArrayBool Suite", 1},
    {"ATE ArrayInteger Suite", 1},
    {"ATE ArrayLineCapType Suite", 1},
    {"ATE ArrayFigureStyle Suite", 1},
    {"ATE ArrayLineJoinType Suite", 1},
    {"ATE ArrayWariChuJustification Suite", 1},
    {"ATE ArrayStyleRunAlignment Suite", 1},
    {"ATE ArrayAutoKernType Suite", 1},
    {"ATE ArrayBaselineDirection Suite", 1},
    {"ATE ArrayLanguage Suite", 1},
    {"ATE ArrayFontCapsOption Suite", 1},
    {"ATE ArrayFontBaselineOption Suite", 1},
    {"ATE ArrayFontOpenTypePositionOption Suite", 1},
    {"ATE ArrayUnderlinePosition Suite", 1},
    {"ATE ArrayStrikethroughPosition Suite", 1},
    {"ATE ArrayParagraphJustification Suite", 1},
    {"ATE ArrayArrayReal Suite", 1},
    {"ATE ArrayBurasagariType Suite", 1},
    {"ATE ArrayPreferredKinsokuOrder Suite", 1},
    {"ATE ArrayKinsokuRef Suite", 1},
    {"ATE ArrayMojiKumiRef Suite", 1},
    {"ATE ArrayMojiKumiSetRef Suite", 1},
    {"ATE ArrayTabStopsRef Suite", 1},
    {"ATE ArrayLeadingType Suite", 1},
    {"ATE ArrayFontRef Suite", 1},
    {"ATE ArrayGlyphID Suite", 1},
    {"ATE ArrayRealPoint Suite", 1},
    {"ATE ArrayRealMatrix Suite", 1},
    {"ATE ArrayParagraphDirection Suite", 1},
    {"ATE ArrayJustificationMethod Suite", 1},
    {"ATE ArrayKashidaWidth Suite", 1},
    {"ATE ArrayKashidas Suite", 1},
    {"ATE ArrayDirOverride Suite", 1},
    {"ATE ArrayDigitSet Suite", 1},
    {"ATE ArrayDiacVPos Suite", 1},
    ATECharFeaturesSuite::kId,
    {"ATE CharInspector Suite", 102},
    {"ATE CharStyle Suite", 1},
    {"ATE CharStyles Suite", 1},
    {"ATE CharStylesIterator Suite", 1},
    {"ATE Find Suite", 101},
    ATEFontSuite::kId,
    {"ATE Glyph Suite", 1},
    {"ATE Glyphs Suite", 1},
    {"ATE GlyphsIterator Suite", 1},
    {"ATE Kinsoku Suite", 1},
    {"ATE KinsokuSet Suite", 1},
    {"ATE ParaFeatures Suite", 101},
    {"ATE Paragraph Suite", 1},
    {"ATE ParagraphsIterator Suite", 1},
    {"ATE ParaInspector Suite", 101},
    {"ATE ParaStyle Suite", 1},
    {"ATE ParaStyles Suite", 1},
    {"ATE ParaStylesIterator Suite", 1},
    {"ATE Spell Suite", 101},
    {"ATE Stories Suite", 1},
    ATEStorySuite::kId,
    {"ATE TabStop Suite", 1},
    {"ATE TabStops Suite", 1},
    {"ATE TabStopsIterator Suite", 1},
    ATETextRangeSuite::kId,
    {"ATE TextRanges Suite", 1},
    {"ATE TextRangesIterator Suite", 1},
    {"ATE TextRunsIterator Suite", 1},
    {"ATE WordsIterator Suite", 1},
    {"ATE ArrayLine Suite", 1},
    {"ATE ArrayComposerEngine Suite", 1},
};
