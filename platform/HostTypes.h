// The numbers, handles and small records that many of the host's suites share.
#pragma once

#include <cstddef>
#include <cstdint>

// Packs four characters into a code, the first in the most significant byte.
constexpr int32_t FourCC(const char (&text)[5]) {
  return text[0] << 24 | text[1] << 16 | text[2] << 8 | text[3];
}

using HostErr = int32_t;

inline constexpr HostErr kNoErr = 0;
inline constexpr HostErr kUnhandledMessageErr = FourCC("!MSG");
inline constexpr HostErr kOutOfMemoryErr = FourCC("!MEM");
inline constexpr HostErr kCachesFlushed = FourCC("pFls");
inline constexpr HostErr kCantLoadErr = FourCC("CANT");
// Our own code, for a failure that brings none.
inline constexpr HostErr kUnexpectedErr = FourCC("UNEX");

// Assumed: a boolean argument or output is at most 32 bits wide, and a boolean result at least 8.
// Each of the two types also works with the other width.
using HostBool = int32_t;
using HostAnswer = uint8_t;

// Assumed: counts, indices, options and the like have the widths that the suites declare.

// Assumed: each handle is one pointer, and is passed by value.
using PluginRef = struct OpaquePlugin*;
using AccessRef = struct OpaqueAccess*;
using ContextHandle = struct OpaqueContext*;
using NotifierHandle = struct _t_AINotifierOpaque*;
using ResourceManagerHandle = struct _t_Opaque_AIResourceManagerHandle*;
using DocumentHandle = struct _t_AIDocument*;
using ViewHandle = struct OpaqueView*;
using LayerHandle = struct OpaqueLayer*;
using ArtHandle = struct OpaqueArt*;
using DictionaryRef = struct OpaqueDictionary*;
using MenuItemHandle = struct OpaqueMenuItem*;
using MenuGroupHandle = struct OpaqueMenuGroup*;
using ToolHandle = struct OpaqueTool*;
using TimerHandle = struct OpaqueTimer*;
using TextRangeRef = struct OpaqueTextRange*;
using StoryRef = struct OpaqueStory*;
using FontRef = struct OpaqueFont*;
using CharFeaturesRef = struct OpaqueCharFeatures*;

// Assumed: a string, a file path and a number format are each one pointer, and null stands
// for the empty value. Suites take its address, and fill or replace the value behind it.
using HostString = struct OpaqueString*;
using HostPath = struct OpaquePath*;
using HostNumberFormat = struct OpaqueNumberFormat*;

// The input event behind a tool message. We only pass it on.
struct HostEvent;

// Artwork coordinates: y grows upwards.
struct Point {
  double x = 0;
  double y = 0;
};

struct Rect {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
};

// The paint order with which we place every new layer and art object.
inline constexpr int32_t kPaintOrder = 5;

// The host's own description of a file, which only the host reads.
struct alignas(8) FileSpecification {
  std::byte bytes[600];
};
