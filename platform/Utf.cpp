#include "platform/Utf.h"

namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

// Indexed by the number of continuation bytes.
constexpr char32_t kSmallestCodePoint[] = {0, 0x80, 0x800, kFirstSupplementary};
constexpr char32_t kLeadBits[] = {0, 0xC0, 0xE0, 0xF0};

bool IsSurrogate(char32_t unit) { return unit >= kHighSurrogates && unit < kSurrogatesEnd; }
bool IsLowSurrogate(char32_t unit) { return unit >= kLowSurrogates && unit < kSurrogatesEnd; }

char32_t TakeCodePoint(std::u16string_view& text) {
  const char32_t first = text.front();
  text.remove_prefix(1);
  if (!IsSurrogate(first)) return first;
  if (IsLowSurrogate(first) || text.empty() || !IsLowSurrogate(text.front())) {
    return kReplacementCharacter;
  }
  const char32_t second = text.front();
  text.remove_prefix(1);
  return kFirstSupplementary + ((first - kHighSurrogates) << 10) + (second - kLowSurrogates);
}

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
  const char32_t lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC0 || lead >= 0xF8) return kReplacementCharacter;

  const int continuations = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  char32_t point = lead & ~kLeadBits[continuations];
  for (int i = 0; i < continuations; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
    point = point << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool valid =
      point >= kSmallestCodePoint[continuations] && point <= kLastCodePoint && !IsSurrogate(point);
  return valid ? point : kReplacementCharacter;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string result;
  result.reserve(text.size());
  while (!text.empty()) {
    const char32_t point = TakeCodePoint(text);
    if (point < kFirstSupplementary) {
      result += static_cast<char16_t>(point);
    } else {
      result += static_cast<char16_t>(kHighSurrogates + ((point - kFirstSupplementary) >> 10));
      result += static_cast<char16_t>(kLowSurrogates + (point & 0x3FF));
    }
  }
  return result;
}

std::string Utf16ToUtf8(std::u16string_view text) {
  constexpr size_t kMostBytesPerUnit = 3;
  std::string result(text.size() * kMostBytesPerUnit, '\0');
  char* next = result.data();
  while (!text.empty()) {
    const char32_t point = TakeCodePoint(text);
    int continuations = 3;
    while (point < kSmallestCodePoint[continuations]) --continuations;
    *next++ = static_cast<char>(kLeadBits[continuations] | point >> 6 * continuations);
    while (continuations-- > 0) {
      *next++ = static_cast<char>(0x80 | (point >> 6 * continuations & 0x3F));
    }
  }
  result.resize(static_cast<size_t>(next - result.data()));
  return result;
}
