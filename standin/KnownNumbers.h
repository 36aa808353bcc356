// The host's known numbers, spelt a second time: taken from platform/, a wrong one would be wrong
// on both sides and go unnoticed. What is only assumed does not belong here.
#pragma once

#include <cstddef>
#include <cstdint>

namespace standin::known {

inline constexpr int32_t kPaintOrder = 5;
inline constexpr int32_t kAnyArtType = -1;
inline constexpr int32_t kPathArtType = 2;
inline constexpr int32_t kSelectedAttribute = 1;
inline constexpr int32_t kSelectionAttributes = 9;
inline constexpr int32_t kHorizontalText = 0;
inline constexpr int32_t kPlatformEncoding = 0;
inline constexpr int32_t kUtf8Encoding = 1;
inline constexpr int32_t kRuntimeFolderType = 0;
inline constexpr int32_t kPanelTheme = 1;
inline constexpr size_t kFileSpecificationSize = 600;

}  // namespace standin::known
