// Conversions between UTF-8 and UTF-16. Whatever is malformed becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

inline constexpr char16_t kReplacementCharacter = 0xFFFD;

// Removes the first character from a text that is not empty, and gives it.
char32_t TakeCodePoint(std::string_view& text);

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);
