#include "plugins/mk_comment/CommentMark.h"

#include <cstdio>

#include "common/aif/AifLocaleString.h"
#include "common/host/Guards.h"
#include "platform/TextEngine.h"
#include "platform/Utf.h"
#include "platform/suites/ArtSuites.h"
#include "platform/suites/DictionarySuite.h"
#include "platform/suites/DocumentSuites.h"
#include "platform/suites/PathSuites.h"
#include "platform/suites/TextSuites.h"
#include "plugins/mk_comment/CommentPreferences.h"

ArtHandle gInsertionArt = nullptr;

namespace {

constexpr char kQVRIZivozid_IDStr[] = "kQVRIZivozid_IDStr";
constexpr char kQVRIZivozid_ColorID[] = "kQVRIZivozid_ColorID";
constexpr char kEmptyLabel[] = "＜コメント無し＞";

constexpr double kOutlineWidth = 1;
constexpr double kBorderWidth = 2;
constexpr double kBorderShade = 0.5;

// One entry of an art object's dictionary. Without a dictionary it reads as absent.
class DictionaryEntry {
 public:
  DictionaryEntry(ArtHandle art, const char* name) : key(gDictionarySuite->GetKey(name)) {
    if (art) gArtSuite->GetDictionary(art, dictionary.Address());
  }

  // Null when absent, and good only while this object lives.
  const char* GetString() const {
    const char* text = nullptr;
    const bool read = dictionary && !gDictionarySuite->GetString(dictionary.Get(), key, &text);
    return read ? text : nullptr;
  }
  int32_t GetInteger() const {
    int32_t value = 0;
    const bool read = dictionary && !gDictionarySuite->GetInteger(dictionary.Get(), key, &value);
    return read ? value : 0;
  }
  void Set(const std::string& text) const {
    if (dictionary) gDictionarySuite->SetString(dictionary.Get(), key, text.c_str());
  }
  void Set(int32_t value) const {
    if (dictionary) gDictionarySuite->SetInteger(dictionary.Get(), key, value);
  }

 private:
  DictionaryKey key;
  Owned<DictionaryRef, gDictionarySuite, &AIDictionarySuite::Release> dictionary;
};

// Gives a path a solid stroke, and a fill or none. The rest of its style stays.
void Paint(ArtHandle path, const PaintColor* fill, const PaintColor& stroke, double strokeWidth) {
  PathStyle style{};
  ThrowIfError(gPathStyleSuite->Get(path, &style));
  style.filled = fill != nullptr;
  if (fill) style.fillColor = *fill;
  style.stroked = true;
  style.strokeColor = stroke;
  style.strokeWidth = strokeWidth;
  style.dashCount = 0;
  ThrowIfError(gPathStyleSuite->Set(path, &style));
}

PaintColor ToPaint(const CommentColor& color, double shade) {
  return PaintColor::Rgb(color.red * shade, color.green * shade, color.blue * shade);
}

PathSegment Corner(double x, double y) { return {{x, y}, {x, y}, {x, y}, true}; }

ATE::ITextRange GetTextRange(ArtHandle frame) {
  ATE::ITextRange range;
  ThrowIfError(gTextFrameSuite->GetRange(frame, range.Address()));
  return range;
}

ATE::IFont FindFont(const std::string& name) {
  FontKey key = nullptr;
  ThrowIfError(
      gFontSuite->Find(name.c_str(), kFontLookup[0], kFontLookup[1], kFontLookup[2], &key));
  ATE::IFont font;
  ThrowIfError(gFontSuite->GetEngineFont(key, font.Address()));
  return font;
}

}  // namespace

// Not `asctime`, which pads the day with a zero in some Windows runtimes.
std::string FormatCommentId(const std::tm& time) {
  constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  constexpr int kYearBase = 1900;
  char text[80];
  std::snprintf(text, sizeof text, "%s %s %2d %02d:%02d:%02d %04d\n", kWeekdays[time.tm_wday],
                kMonths[time.tm_mon], time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec,
                kYearBase + time.tm_year);
  return text;
}

ArtHandle NewCommentRectangle(const Rect& rectangle) {
  const auto [left, top, right, bottom] = rectangle;
  constexpr int32_t kCorners = 4;
  const PathSegment corners[kCorners] = {Corner(left, bottom), Corner(right, bottom),
                                         Corner(right, top), Corner(left, top)};
  ArtHandle path = nullptr;
  ThrowIfError(gArtSuite->Create(kPathArtType, kPaintOrder, gInsertionArt, &path));
  ThrowIfError(gPathSuite->SetSegmentCount(path, kCorners));
  ThrowIfError(gPathSuite->SetSegments(path, 0, kCorners, corners));
  ThrowIfError(gPathSuite->SetClosed(path, true));
  Paint(path, nullptr, PaintColor::Cmyk(0, 0, 0, 1), kOutlineWidth);
  ThrowIfError(gArtSuite->SetFlag(path, true));
  return path;
}

CommentMark CommentMark::Create(const Rect& rectangle, const ai::UnicodeString& label,
                                int32_t colorId) {
  CommentMark mark;
  const std::time_t now = std::time(nullptr);
  if (const std::tm* localTime = std::localtime(&now)) {
    mark.Build(rectangle, FormatCommentId(*localTime), label, colorId);
  }
  return mark;
}

void CommentMark::Build(const Rect& rectangle, const std::string& id,
                        const ai::UnicodeString& label, int32_t colorId) noexcept {
  CatchToCode([&] {
    rectangleArt = NewCommentRectangle(rectangle);
    textFrameArt = NewCommentText(label);
    DictionaryEntry(textFrameArt, kQVRIZivozid_IDStr).Set(id);
    SetColorId(colorId);
  });
}

ArtHandle CommentMark::NewCommentText(const ai::UnicodeString& label) const {
  ArtHandle frame = nullptr;
  ThrowIfError(gTextFrameSuite->CreateInPath(kPaintOrder, gInsertionArt, kHorizontalText,
                                             rectangleArt, nullptr, false, &frame));
  ATE::ITextRange range = GetTextRange(frame);
  range.Clear();
  range.Insert(Utf8ToUtf16(label.ToUtf8()));

  ATE::ICharFeatures features;
  const ATE::IFont font = FindFont(CommentPreferences::GetDefFontName());
  features.SetFont(font);
  features.SetFontSize(static_cast<float>(gCommentPreferences->defFontSize));
  range.SetLocalFeatures(features);
  return frame;
}

bool CommentMark::HasId() const {
  return DictionaryEntry(textFrameArt, kQVRIZivozid_IDStr).GetString() != nullptr;
}

bool CommentMark::IsComment() const {
  const DictionaryEntry entry(textFrameArt, kQVRIZivozid_IDStr);
  const char* id = entry.GetString();
  return id && *id != '\0';
}

std::string CommentMark::GetId() const {
  const DictionaryEntry entry(textFrameArt, kQVRIZivozid_IDStr);
  const char* id = entry.GetString();
  return id ? id : std::string();
}

int32_t CommentMark::GetColorId() const {
  return DictionaryEntry(textFrameArt, kQVRIZivozid_ColorID).GetInteger();
}

void CommentMark::SetColorId(int32_t colorId) const {
  if (colorId < kFirstColorId || colorId - kFirstColorId >= std::ssize(kCommentColorTable)) return;
  DictionaryEntry(textFrameArt, kQVRIZivozid_ColorID).Set(colorId);

  ArtHandle path = nullptr;
  ThrowIfError(gTextFrameSuite->GetPath(textFrameArt, &path));
  const CommentColor& color = kCommentColorTable[static_cast<size_t>(colorId - kFirstColorId)];
  const PaintColor fill = ToPaint(color, 1);
  Paint(path, &fill, ToPaint(color, kBorderShade), kBorderWidth);
}

std::string CommentMark::GetLabelText() const {
  const std::u16string text = GetTextRange(textFrameArt).GetText();
  return text.empty() ? aif::LocaleString(kEmptyLabel).ToString() : Utf16ToUtf8(text);
}

void CommentMark::BeginTextEdit() const {
  gDocumentSuite->LeaveText();
  ATE::ITextRange range = GetTextRange(textFrameArt);
  const ATE::IStory story = range.GetStory();
  ThrowIfError(gDocumentSuite->SetTextFocus(story.Get()));
  range.Select();
  ThrowIfError(gDocumentSuite->Sync());
}

void CommentMark::Select() const {
  gDocumentSuite->LeaveText();
  gDocumentSuite->Sync();
  for (ArtHandle art : {rectangleArt, textFrameArt}) {
    if (art) gArtSuite->SetAttributes(art, kSelectedAttribute, kSelectedAttribute);
  }
}
