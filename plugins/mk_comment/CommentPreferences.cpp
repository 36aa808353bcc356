/*
 * Moves the plug-in's settings between a `CommentPreferences` object and the host's preference
 * store. One table pairs each key with the member it fills, and both directions walk that table:
 * `std::visit` picks the overload of `Reader` or `Writer` that fits the member's type. A new
 * setting therefore needs a field in the struct and a row here. `Load` publishes the object
 * through `gCommentPreferences` and `Save` withdraws it, so the static getters may be called only
 * between the two.
 */
#include "plugins/mk_comment/CommentPreferences.h"

#include <array>
#include <concepts>
#include <variant>

#include "platform/suites/PreferenceSuite.h"

CommentPreferences* gCommentPreferences = nullptr;

namespace {

constexpr char kPrefix[] = "QV_RIZivozid";

// Tells an integer field that the store keeps as a boolean from one that it keeps as an integer.
struct BooleanField {
  int32_t CommentPreferences::*field;
};

struct Setting {
  const char* key;
  std::variant<float CommentPreferences::*, double CommentPreferences::*,
               std::string CommentPreferences::*, int32_t CommentPreferences::*, BooleanField>
      field;
};

constexpr Setting kSettings[] = {
    {"kQVRIZivozid_SubLocationXStr", &CommentPreferences::subLocationX},
    {"kQVRIZivozid_SubLocationYStr", &CommentPreferences::subLocationY},
    {"kQVRIZivozid_SubFontNameStr", &CommentPreferences::subFontName},
    {"kQVRIZivozid_SubFontSizeStr", &CommentPreferences::subFontSize},
    {"kQVRIZivozid_DefLocationXStr", &CommentPreferences::defLocationX},
    {"kQVRIZivozid_DefLocationYStr", &CommentPreferences::defLocationY},
    {"kQVRIZivozid_DefFontNameStr", &CommentPreferences::defFontName},
    {"kQVRIZivozid_DefFontSizeStr", &CommentPreferences::defFontSize},
    {"kQVRIZivozid_DefTextStr", &CommentPreferences::defText},
    {"kQVRIZivozid_PrecisionStr", &CommentPreferences::precision},
    {"kQVRIZivozid_AutoSortStr", BooleanField{&CommentPreferences::autoSort}},
};

struct Reader {
  template <std::floating_point Real>
  void operator()(Real CommentPreferences::*field) const {
    // The suite reads into a double, so a float field goes through this local. The field is
    // written only on success, which keeps the default when the key cannot be read.
    double value = target.*field;
    if (gPreferenceSuite->GetReal(kPrefix, key, &value) == kNoErr) {
      target.*field = static_cast<Real>(value);
    }
  }
  void operator()(std::string CommentPreferences::*field) const {
    // Zero-filled, and one byte is held back from `copy`, which writes no terminator itself. So
    // even a default that had to be cut ends in a null.
    std::array<char, kPreferenceBufferSize> buffer{};
    (target.*field).copy(buffer.data(), buffer.size() - 1);
    if (gPreferenceSuite->GetString(kPrefix, key, buffer.data()) != kNoErr) return;
    // Bounds the string before it is read as a C string, even if the host filled the whole buffer.
    buffer.back() = '\0';
    target.*field = buffer.data();
  }
  void operator()(int32_t CommentPreferences::*field) const {
    gPreferenceSuite->GetInteger(kPrefix, key, &(target.*field));
  }
  void operator()(BooleanField boolean) const {
    gPreferenceSuite->GetBoolean(kPrefix, key, &(target.*boolean.field));
  }

  CommentPreferences& target;
  const char* key;
};

struct Writer {
  template <std::floating_point Real>
  void operator()(Real CommentPreferences::*field) const {
    gPreferenceSuite->SetReal(kPrefix, key, source.*field);
  }
  void operator()(std::string CommentPreferences::*field) const {
    gPreferenceSuite->SetString(kPrefix, key, (source.*field).c_str());
  }
  void operator()(int32_t CommentPreferences::*field) const {
    gPreferenceSuite->SetInteger(kPrefix, key, source.*field);
  }
  void operator()(BooleanField boolean) const {
    gPreferenceSuite->SetBoolean(kPrefix, key, source.*boolean.field);
  }

  const CommentPreferences& source;
  const char* key;
};

}  // namespace

CommentPreferences& CommentPreferences::Load() {
  gCommentPreferences = this;
  // The readers call the preference suite directly, so it must be held by now.
  for (const Setting& setting : kSettings) std::visit(Reader{*this, setting.key}, setting.field);
  return *this;
}

void CommentPreferences::Save() const {
  // Any nonzero `changed` writes every setting, not just those that differ from the store.
  if (changed && gPreferenceSuite) {
    for (const Setting& setting : kSettings) std::visit(Writer{*this, setting.key}, setting.field);
  }
  gCommentPreferences = nullptr;
}

// The getters return copies, which stay valid after `Save`.
std::string CommentPreferences::GetSubFontName() { return gCommentPreferences->subFontName; }
std::string CommentPreferences::GetDefFontName() { return gCommentPreferences->defFontName; }
std::string CommentPreferences::GetDefaultText() { return gCommentPreferences->defText; }
