// The comment plug-in's settings, read from the host's preferences at start-up.
#pragma once

#include <cstdint>
#include <string>

struct CommentPreferences {
  // Makes this the current object, and replaces each default by what the store holds.
  CommentPreferences& Load();
  // Writes the values back if `changed` asks for it. Afterwards there is no current object.
  void Save() const;

  // These read the current object.
  static std::string GetSubFontName();
  static std::string GetDefFontName();
  static std::string GetDefaultText();

  uint64_t changed = 0;
  float subLocationX = 6;
  float subLocationY = -6;
  std::string subFontName = "ArialMT";
  double subFontSize = 7;
  float defLocationX = 20;
  float defLocationY = -4;
  // The font and size of a new comment's text.
  std::string defFontName = "ArialMT";
  double defFontSize = 10;
  std::string defText = "Default Text";
  int32_t precision = 0;
  int32_t autoSort = 1;
};

// The current object: set from `Load` to `Save`.
extern CommentPreferences* gCommentPreferences;
