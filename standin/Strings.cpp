#include "standin/Strings.h"

#include <charconv>
#include <cstring>

#include "platform/Utf.h"
#include "platform/suites/FileSuites.h"
#include "platform/suites/StringSuites.h"
#include "standin/KnownNumbers.h"
#include "standin/System.h"

namespace standin {
namespace {

// Either separator counts, so that tests can use Windows paths everywhere.
size_t StartOfName(const std::string& path) { return path.find_last_of("/\\") + 1; }

// Also the check on the encoding: a code other than the two known ones refuses the call, so
// callers can treat false as code page 932.
bool IsUtf8(Encoding encoding) {
  const auto code = static_cast<int32_t>(encoding);
  if (code != known::kUtf8Encoding && code != known::kPlatformEncoding) throw Refusal{kRefusedErr};
  return code == known::kUtf8Encoding;
}

static_assert(sizeof(FileSpecification) == known::kFileSpecificationSize);

}  // namespace

Strings::Strings(Core& core)
    : strings(core, "string"), paths(core, "path"), formats(core, "number format") {
  ServeStrings();
  ServePaths();
}

void Strings::ServeStrings() {
  SERVE(AIUnicodeStringSuite, Make) = [this](HostString* string, const char* bytes, size_t count,
                                             Encoding encoding, intptr_t zero) {
    if (zero != 0) throw Refusal{kRefusedErr};
    const std::string_view text(bytes, count);
    SetUnits(string, IsUtf8(encoding) ? Utf8ToUtf16(text) : DecodeCp932(text));
  };
  SERVE_RELEASE(AIUnicodeStringSuite, Release) = [this](HostString* string) {
    strings.Release(*string);
  };
  SERVE(AIUnicodeStringSuite, Copy) = [this](HostString* copy, const HostString* source) {
    // The units are copied before `SetUnits` releases the old string, so source and copy may be
    // the same variable.
    SetUnits(copy, std::u16string(GetUnits(source)));
  };
  SERVE_INFALLIBLE(AIUnicodeStringSuite, GetLength) = [this](const HostString* string) {
    return GetUnits(string).size();
  };
  SERVE(AIUnicodeStringSuite, GetBytes) = [this](const HostString* string, Encoding encoding,
                                                 char* buffer, size_t capacity, size_t* written) {
    const std::u16string_view units = GetUnits(string);
    // `copy` stops at the capacity and adds no terminator: 12 bytes into a buffer of 10 give 10
    // written, and a character may be cut in two.
    const std::string bytes = IsUtf8(encoding) ? Utf16ToUtf8(units) : EncodeCp932(units);
    *written = bytes.copy(buffer, capacity);
  };

  SERVE(AIStringFormatUtilsSuite, ToInteger) = [this](HostNumberFormat* format,
                                                      const HostString* string, int32_t* value) {
    // The format is made on first use and stays with the caller, who gives it back through
    // `ReleaseFormat`.
    if (!*format) *format = formats.Add({});
    const std::string text = Read(string);
    // Parsing stops at the first character that does not fit, so "12abc" gives 12. Text such as "
    // 12" or "+12", or a number out of range, is refused and leaves `*value` as it was.
    const auto result = std::from_chars(text.data(), text.data() + text.size(), *value);
    return result.ec == std::errc() ? kNoErr : kRefusedErr;
  };
  SERVE_RELEASE(AIStringFormatUtilsSuite, ReleaseFormat) = [this](HostNumberFormat* format) {
    formats.Release(*format);
  };
}

void Strings::ServePaths() {
  SERVE_RELEASE(AIFilePathSuite, Release) = [this](HostPath* path) { paths.Release(*path); };
  SERVE(AIFilePathSuite, Copy) = [this](const HostPath* source, HostPath* copy) {
    Write(copy, Read(source));
  };
  SERVE_INFALLIBLE(AIFilePathSuite, IsEmpty) = [this](const HostPath* path) {
    return Read(path).empty();
  };
  SERVE(AIFilePathSuite, Append) = [this](const HostString* name, HostPath* path) {
    // The separator goes in even after an empty path, so "a" appended to nothing becomes "/a"
    // where the separator is a slash.
    Write(path, Read(path) + kSeparator + Read(name));
  };
  SERVE_INFALLIBLE(AIFilePathSuite, Exists) = [this](const HostPath* path, intptr_t zero1,
                                                     intptr_t zero2, uint64_t*) {
    // Non-zero extra arguments give false here, where the other path functions refuse the call.
    return zero1 == 0 && zero2 == 0 && FileExists(Read(path));
  };
  SERVE(AIFilePathSuite, FromText) = [this](const HostString* text, HostBool one, HostPath* path) {
    if (one != 1) throw Refusal{kRefusedErr};
    Write(path, Read(text));
  };
  SERVE(AIFilePathSuite, FromSpecification) = [this](const FileSpecification* specification,
                                                     HostPath* path) {
    HostPath entry = nullptr;
    // The first bytes of the specification hold the handle that `Write` put there. They are copied
    // out because a byte array need not be aligned for a pointer.
    std::memcpy(&entry, specification->bytes, sizeof(void*));
    Write(path, ElementOf(specifiedPaths, entry));
  };
  SERVE(AIFilePathSuite, GetFullText) = [this](const HostPath* path, intptr_t zero,
                                               HostString* text) {
    if (zero != 0) throw Refusal{kRefusedErr};
    Write(text, Read(path));
  };
  SERVE(AIFilePathSuite, GetNameWithoutExtension) = [this](const HostPath* path, HostString* name) {
    const std::string text = Read(path);
    const std::string fileName = text.substr(StartOfName(text));
    // Only the last extension goes: "a.tar.gz" gives "a.tar". Without a dot `rfind` gives `npos`
    // and the whole name stays.
    Write(name, fileName.substr(0, fileName.rfind('.')));
  };
  // A path without a folder gives the empty one. A refusal would hide a caller who goes on with it.
  SERVE(AIFilePathSuite, GetFolder) = [this](const HostPath* path, HostPath* folder) {
    const std::string text = Read(path);
    // `StartOfName` is 0 without a separator, because `npos` plus 1 wraps around. For
    // "C:\out\a.csv" it is 7, and the first 6 characters give "C:\out".
    Write(folder, StartOfName(text) == 0 ? "" : text.substr(0, StartOfName(text) - 1));
  };
}

// The view points into the pool, so it must not be used after the string is released.
std::u16string_view Strings::GetUnits(const HostString* string) {
  return *string ? strings[*string] : std::u16string_view();
}

void Strings::SetUnits(HostString* string, std::u16string units) {
  if (*string) strings.Release(*string);
  *string = strings.Add(std::move(units));
}

std::string Strings::Read(const HostString* string) { return Utf16ToUtf8(GetUnits(string)); }

void Strings::Write(HostString* string, std::string_view text) {
  SetUnits(string, Utf8ToUtf16(text));
}

std::string Strings::Read(const HostPath* path) { return *path ? paths[*path] : std::string(); }

void Strings::Write(HostPath* path, std::string text) {
  if (*path) paths.Release(*path);
  *path = paths.Add(std::move(text));
}

void Strings::Write(FileSpecification* specification, std::string path) {
  // The handle is made before the path is added, so it stands for the index the path is about to
  // get. Entries are not removed, which keeps earlier specifications usable.
  auto entry = HandleOfIndex<HostPath>(specifiedPaths.size());
  specifiedPaths.push_back(std::move(path));
  std::memcpy(specification->bytes, &entry, sizeof(void*));
}

std::string FromPlatform(const char* bytes) {
  if (!bytes) throw Refusal{kBadHandleErr};
  return Utf16ToUtf8(DecodeCp932(bytes));
}

}  // namespace standin
