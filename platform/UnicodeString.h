// A string that lives in the host. Searching, cutting and joining are done on its UTF-8 bytes,
// which keeps what we need of the host to a handful of functions.
#pragma once

#include <string>
#include <string_view>

#include "platform/suites/StringSuites.h"

namespace ai {

// Every operation throws `ai::Error` when the host fails.
class UnicodeString {
 public:
  UnicodeString() = default;
  // Takes all of the bytes, NULs included.
  explicit UnicodeString(std::string_view bytes, Encoding encoding = Encoding::kUtf8);
  UnicodeString(const UnicodeString& other);
  UnicodeString(UnicodeString&&) noexcept = default;
  UnicodeString& operator=(UnicodeString other) noexcept {
    string = std::move(other.string);
    return *this;
  }

  bool IsEmpty() const;
  std::string ToUtf8() const { return ToBytes(Encoding::kUtf8); }
  std::string ToPlatform() const { return ToBytes(Encoding::kPlatform); }

  // Lets the host read the text as an integer into `value`. What a text that is no number leaves
  // there is up to the host.
  void ReadInteger(int32_t& value) const;

  const HostString* Address() const { return string.Address(); }
  HostString* Address() { return string.Address(); }

 private:
  std::string ToBytes(Encoding encoding) const;

  Owned<HostString, gUnicodeStringSuite, &AIUnicodeStringSuite::Release> string;
};

}  // namespace ai
