/*
 * Wraps the text engine's suites in objects, and turns a failing result code into a thrown `Error`
 * through `Check`. Calls work on the handle from `Get()`, and an object that the engine hands out
 * arrives through `Address()`.
 */
#include "platform/TextEngine.h"

#include <algorithm>

namespace ATE {
namespace {

void Check(HostErr code) {
  if (code != kNoErr) throw Error(code);
}

}  // namespace

ICharFeatures::ICharFeatures() { Check(gCharFeaturesSuite->Create(Address())); }

void ICharFeatures::SetFont(const IFont& font) {
  Check(gCharFeaturesSuite->SetFont(Get(), font.Get()));
}

void ICharFeatures::SetFontSize(float size) { Check(gCharFeaturesSuite->SetFontSize(Get(), size)); }

std::u16string ITextRange::GetText() const {
  int32_t length = 0;
  Check(gTextRangeSuite->GetLength(Get(), &length));
  if (length <= 0) return {};

  // One more, in case the engine writes a terminator.
  std::u16string text(static_cast<size_t>(length) + 1, u'\0');
  int32_t count = 0;
  Check(gTextRangeSuite->GetText(Get(), text.data(), length, &count));
  // The engine's count decides the final length but is kept within what was asked for: with a
  // length of 5, a count of 3 gives 3 units and a count of 7 gives 5. The spare unit is cut off
  // either way.
  text.resize(static_cast<size_t>(std::clamp(count, 0, length)));
  return text;
}

IStory ITextRange::GetStory() const {
  IStory story;
  Check(gTextRangeSuite->GetStory(Get(), story.Address()));
  return story;
}

void ITextRange::Clear() { Check(gTextRangeSuite->Clear(Get())); }

void ITextRange::Insert(std::u16string_view text) {
  // The length goes along because a string view need not end in a terminator.
  Check(gTextRangeSuite->Insert(Get(), text.data(), static_cast<int32_t>(text.size())));
}

void ITextRange::SetLocalFeatures(const ICharFeatures& features) {
  Check(gTextRangeSuite->SetLocalFeatures(Get(), features.Get()));
}

void ITextRange::Select() { Check(gTextRangeSuite->Select(Get(), false)); }

}  // namespace ATE
