// Owners of the text engine's objects. Their operations throw `ATE::Error` when the engine fails.
#pragma once

#include <string>
#include <string_view>

#include "platform/Error.h"
#include "platform/suites/TextEngineSuites.h"

namespace ATE {

class Error : public ai::Error {
 public:
  using ai::Error::Error;
};

using IFont = Owned<FontRef, gEngineFontSuite, &ATEFontSuite::Release>;
using IStory = Owned<StoryRef, gStorySuite, &ATEStorySuite::Release>;

class ICharFeatures
    : public Owned<CharFeaturesRef, gCharFeaturesSuite, &ATECharFeaturesSuite::Release> {
 public:
  // Makes a set in which no feature is given yet.
  ICharFeatures();

  void SetFont(const IFont& font);
  void SetFontSize(float size);
};

class ITextRange : public Owned<TextRangeRef, gTextRangeSuite, &ATETextRangeSuite::Release> {
 public:
  std::u16string GetText() const;
  IStory GetStory() const;
  void Clear();
  void Insert(std::u16string_view text);
  void SetLocalFeatures(const ICharFeatures& features);
  // Replaces the text selection by this range.
  void Select();
};

}  // namespace ATE
