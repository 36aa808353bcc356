#include "platform/UnicodeString.h"

#include <algorithm>

#include "platform/Error.h"

namespace ai {

UnicodeString::UnicodeString(std::string_view bytes, Encoding encoding) {
  const char* text = bytes.empty() ? "" : bytes.data();
  Error::Check(gUnicodeStringSuite->Make(Address(), text, bytes.size(), encoding, 0));
}

UnicodeString::UnicodeString(const UnicodeString& other) {
  if (other.string) Error::Check(gUnicodeStringSuite->Copy(Address(), other.Address()));
}

bool UnicodeString::IsEmpty() const {
  return !string || gUnicodeStringSuite->GetLength(Address()) == 0;
}

void UnicodeString::ReadInteger(int32_t& value) const {
  Owned<HostNumberFormat, gStringFormatSuite, &AIStringFormatUtilsSuite::ReleaseFormat> format;
  gStringFormatSuite->ToInteger(format.Address(), Address(), &value);
}

std::string UnicodeString::ToBytes(Encoding encoding) const {
  if (!string) return {};

  // No encoding needs more than this for one UTF-16 unit.
  constexpr size_t kMostBytesPerUnit = 4;
  std::string bytes(gUnicodeStringSuite->GetLength(Address()) * kMostBytesPerUnit, '\0');
  size_t written = 0;
  Error::Check(
      gUnicodeStringSuite->GetBytes(Address(), encoding, bytes.data(), bytes.size(), &written));
  bytes.resize(std::min(written, bytes.size()));
  return bytes;
}

}  // namespace ai
