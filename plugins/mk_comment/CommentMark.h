// One comment box: a rectangle, and a text frame whose dictionary holds the comment's identifier
// and colour. A mark only refers to that art, and never deletes it.
#pragma once

#include <array>
#include <ctime>
#include <string>

#include "platform/UnicodeString.h"

// Components from 0 to 1.
struct CommentColor {
  double red;
  double green;
  double blue;
};

inline constexpr int32_t kFirstColorId = 1;
inline constexpr double kFullComponent = 255;

// In the order of the colour ids.
inline constexpr std::array<CommentColor, 4> kCommentColorTable{{
    {255 / kFullComponent, 245 / kFullComponent, 113 / kFullComponent},
    {126 / kFullComponent, 206 / kFullComponent, 244 / kFullComponent},
    {151 / kFullComponent, 203 / kFullComponent, 126 / kFullComponent},
    {241 / kFullComponent, 158 / kFullComponent, 194 / kFullComponent},
}};

// The art that new rectangles and frames are placed against, or none.
extern ArtHandle gInsertionArt;

// Draws a closed path with a thin black stroke and no fill. Throws the host's code on failure.
ArtHandle NewCommentRectangle(const Rect& rectangle);

class CommentMark {
 public:
  // A mark around art that is in the document already.
  explicit CommentMark(ArtHandle art = nullptr) : textFrameArt(art) {}

  // Draws a new box, identified by the present time. A failure ends the work where it occurs and
  // leaves what was drawn; `HasId` tells whether it came far enough to be a comment.
  static CommentMark Create(const Rect& rectangle, const ai::UnicodeString& label, int32_t colorId);

  ArtHandle GetTextFrameArt() const { return textFrameArt; }

  // These three answer false, empty or 0 when the entry cannot be read.
  bool HasId() const;
  std::string GetId() const;
  int32_t GetColorId() const;
  // Whether the identifier is there and not empty. A rebuild asks this of all art, so it copies
  // nothing.
  bool IsComment() const;

  // These three throw on failure. An id outside the colour table changes nothing.
  void SetColorId(int32_t colorId) const;
  std::string GetLabelText() const;
  void BeginTextEdit() const;

  void Select() const;

 private:
  void Build(const Rect& rectangle, const std::string& id, const ai::UnicodeString& label,
             int32_t colorId) noexcept;
  ArtHandle NewCommentText(const ai::UnicodeString& label) const;

  // Known only for a box that this mark drew.
  ArtHandle rectangleArt = nullptr;
  ArtHandle textFrameArt;
};

// The identifier of a comment made at that time, such as "Sat Jan  2 03:04:05 2027\n". Documents
// hold identifiers with the line feed, and two comments may share one.
std::string FormatCommentId(const std::tm& time);
