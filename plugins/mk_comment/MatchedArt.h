// The art of the current document that meets a condition, in the host's order.
#pragma once

#include "platform/suites/ArtSuites.h"

class MatchedArt {
 public:
  // Both are empty when the host fails.
  static MatchedArt All() { return MatchedArt(0); }
  static MatchedArt Selected() { return MatchedArt(kSelectedAttribute); }

  const ArtHandle* begin() const { return array ? *array.Get() : nullptr; }
  const ArtHandle* end() const { return array ? begin() + count : nullptr; }

  // Frees the host's array now, for callers that care about the result.
  HostErr Free() { return array.Reset(); }

 private:
  explicit MatchedArt(int32_t attributes) {
    const ArtCondition condition{kAnyArtType, attributes, attributes};
    gMatchingArtSuite->Match(&condition, 1, array.Address(), &count);
  }

  Owned<ArtArrayHandle, gMemorySuite, &AIMdMemorySuite::Free> array;
  int32_t count = 0;
};
