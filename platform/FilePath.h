// A file path that lives in the host.
#pragma once

#include "platform/UnicodeString.h"
#include "platform/suites/FileSuites.h"

namespace ai {

// Every operation throws `ai::Error` when the host fails.
class FilePath {
 public:
  FilePath() = default;
  explicit FilePath(HostPath adopted) : path(adopted) {}
  explicit FilePath(const UnicodeString& text);
  FilePath(const FilePath& other);
  FilePath(FilePath&&) noexcept = default;
  FilePath& operator=(FilePath other) noexcept {
    path = std::move(other.path);
    return *this;
  }

  // Gives an empty path, rather than throwing, when the host cannot convert.
  static FilePath FromSpecification(const FileSpecification& specification);

  bool IsEmpty() const;
  bool Exists() const;
  void Append(const UnicodeString& name);
  UnicodeString GetFullText() const;
  UnicodeString GetNameWithoutExtension() const;
  FilePath GetFolder() const;

  const HostPath* Address() const { return path.Address(); }
  HostPath* Address() { return path.Address(); }

 private:
  Owned<HostPath, gFilePathSuite, &AIFilePathSuite::Release> path;
};

static_assert(sizeof(FilePath) == sizeof(HostPath), "another plug-in returns one by value");

}  // namespace ai
